#include "platform/canvas.h"

#include "platform/colors.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace hueloom {

Canvas::Canvas(int width, int height, const QColor& fill, qreal devicePixelRatio)
    : m_image(QSize(width, height) * devicePixelRatio, QImage::Format_RGB32),
      m_ratio(devicePixelRatio) {
    m_image.setDevicePixelRatio(devicePixelRatio);
    m_image.fill(fill);
}

// Writes straight into the pixels: a ramp is a few hundred small lines per
// slider step, and a painter per call would cost more than the pixels. The
// buffer is taken once per fill, since every non-const scanLine() call checks
// whether the image must be detached, which costs more than a ramp's pixel.
void Canvas::FillClipped(int left, int top, int right, int bottom, QRgb color) {
    left = std::max(qRound(left * m_ratio), 0);
    top = std::max(qRound(top * m_ratio), 0);
    right = std::min(qRound(right * m_ratio), m_image.width());
    bottom = std::min(qRound(bottom * m_ratio), m_image.height());
    if (right <= left || bottom <= top) {
        return;
    }
    const qsizetype stride = m_image.bytesPerLine();
    uchar* row = m_image.bits() + top * stride;
    for (int y = top; y < bottom; ++y, row += stride) {
        auto* pixels = reinterpret_cast<QRgb*>(row);
        std::fill(pixels + left, pixels + right, color);
    }
}

void Canvas::Rectangle(int left, int top, int right, int bottom, COLORREF pen, COLORREF brush) {
    if (right <= left || bottom <= top) {
        return;
    }
    const QRgb outline = ToQColor(pen).rgb();
    FillClipped(left, top, right, top + 1, outline);
    FillClipped(left, bottom - 1, right, bottom, outline);
    FillClipped(left, top, left + 1, bottom, outline);
    FillClipped(right - 1, top, right, bottom, outline);
    FillClipped(left + 1, top + 1, right - 1, bottom - 1, ToQColor(brush).rgb());
}

void Canvas::Line(int x0, int y0, int x1, int y1, COLORREF pen) {
    const QRgb color = ToQColor(pen).rgb();
    if (x0 == x1 && y0 == y1) {
        return;
    }
    if (x0 == x1) {
        FillClipped(x0, std::min(y0, y1 + 1), x0 + 1, std::max(y0 + 1, y1), color);
    } else if (y0 == y1) {
        FillClipped(std::min(x0, x1 + 1), y0, std::max(x0 + 1, x1), y0 + 1, color);
    }
}

void Canvas::TextCells(int x, int y, const QString& text, const QFont& font, COLORREF color,
                       COLORREF background) {
    const QFontMetrics metrics(font);
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.fillRect(x, y, metrics.horizontalAdvance(text), metrics.height(),
                     ToQColor(background));
    painter.setFont(font);
    painter.setPen(ToQColor(color));
    painter.drawText(x, y + metrics.ascent(), text);
}

} // namespace hueloom
