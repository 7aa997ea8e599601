#pragma once

#include <QWidget>

namespace hueloom {

class Canvas;

// A window's client area: painting copies the dirty rectangle of its canvas
// and draws nothing else. Child controls sit on top of it.
class CanvasWidget : public QWidget {
    Q_OBJECT

public:
    CanvasWidget(const Canvas& canvas, QWidget* parent);

    // Asks for `rect` to be repainted from the canvas; the one way drawing
    // code tells the window what it changed.
    void Invalidate(const QRect& rect);

signals:
    void Invalidated(const QRect& rect);
    // After every paint, so that a window can react to its first one.
    void Painted();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Canvas& m_canvas;
};

} // namespace hueloom
