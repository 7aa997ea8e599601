#include "platform/canvas.h"

#include "platform/colors.h"
#include "platform/text_advances.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <algorithm>

namespace hueloom {

namespace {

// Laid out once per distinct text: shaping a glyph costs more than drawing it,
// and a preview draws the same few characters hundreds of times.
const QStaticText& Shaped(QHash<QString, QStaticText>& known, const QString& text,
                          const QFont& font) {
    auto shaped = known.find(text);
    if (shaped == known.end()) {
        QStaticText prepared(text);
        prepared.setTextFormat(Qt::PlainText);
        prepared.prepare(QTransform(), font);
        shaped = known.insert(text, prepared);
    }
    return *shaped;
}

} // namespace

Canvas::Canvas(int width, int height, const QColor& fill, qreal devicePixelRatio)
    : m_image(QSize(width, height) * devicePixelRatio,
              fill.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied),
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

// One painter for all the cells: beginning to paint costs more than a glyph.
void Canvas::TextCells(std::span<const TextCell> cells, const QFont& font,
                       std::optional<COLORREF> background) {
    const int cellHeight = QFontMetrics(font).height();
    const QColor cellColor = ToQColor(background.value_or(0));
    TextAdvances advances(font);
    QHash<QString, QStaticText> shaped;
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    for (const TextCell& cell : cells) {
        if (background) {
            painter.fillRect(cell.x, cell.y, advances.Of(cell.text), cellHeight, cellColor);
        }
        painter.setPen(ToQColor(cell.color));
        // A static text is placed by the top of its line, where drawText()
        // takes the baseline; both put the glyph on the same pixels.
        painter.drawStaticText(cell.x, cell.y, Shaped(shaped, cell.text, font));
    }
}

void Canvas::TextCells(int x, int y, const QString& text, const QFont& font, COLORREF color,
                       COLORREF background) {
    const TextCell cell{x, y, text, color};
    TextCells(std::span(&cell, 1), font, background);
}

} // namespace hueloom
