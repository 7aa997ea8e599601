#include "platform/canvas_widget.h"

#include "platform/canvas.h"

#include <QPaintEvent>
#include <QPainter>

namespace hueloom {

CanvasWidget::CanvasWidget(const Canvas& canvas, QWidget* parent)
    : QWidget(parent), m_canvas(canvas) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_StaticContents);
}

void CanvasWidget::Invalidate(const QRect& rect) {
    update(rect);
    emit Invalidated(rect);
}

// Rectangle by rectangle: the region to paint leaves out the opaque controls
// on top, and into a region of holes Qt blends span by span, on a pool of
// threads that the first paint then has to start; into one rectangle it
// copies rows.
void CanvasWidget::paintEvent(QPaintEvent* event) {
    const qreal ratio = m_canvas.image().devicePixelRatio();
    QPainter painter(this);
    for (const QRect& dirty : event->region()) {
        painter.setClipRect(dirty);
        painter.drawImage(dirty, m_canvas.image(),
                          QRectF(QPointF(dirty.topLeft()) * ratio, QSizeF(dirty.size()) * ratio));
    }
    painter.end();
    emit Painted();
}

} // namespace hueloom
