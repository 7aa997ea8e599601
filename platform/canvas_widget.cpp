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

void CanvasWidget::paintEvent(QPaintEvent* event) {
    const QRect dirty = event->rect();
    const qreal ratio = m_canvas.image().devicePixelRatio();
    QPainter painter(this);
    painter.drawImage(dirty, m_canvas.image(),
                      QRectF(QPointF(dirty.topLeft()) * ratio, QSizeF(dirty.size()) * ratio));
    painter.end();
    emit Painted();
}

} // namespace hueloom
