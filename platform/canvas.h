#pragma once

#include "core/rgb.h"
#include "platform/color_ref.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <optional>
#include <span>

namespace hueloom {

// An off-screen picture that windows draw into and copy from when painted.
// Every call takes its colours as arguments, so no drawing state outlives it.
// The pixel rules are those of the classic Windows drawing calls, which the
// fixed pixel positions of the windows are laid out for. Coordinates are
// logical pixels; on a high-density screen the picture holds as many device
// pixels as the screen shows for them, so text stays sharp.
class Canvas {
public:
    // A fill that is not opaque gives a picture with an alpha channel.
    Canvas(int width, int height, const QColor& fill, qreal devicePixelRatio = 1);

    // Device pixels; at a ratio of 1 they are the logical ones.
    const QImage& image() const { return m_image; }

    // Outlines x = left and right - 1, y = top and bottom - 1 in `pen` and
    // fills the inside with `brush`.
    void Rectangle(int left, int top, int right, int bottom, COLORREF pen, COLORREF brush);

    // A one-pixel line from (x0, y0) to (x1, y1), the end point excluded. Only
    // vertical and horizontal lines are drawn; that is all the windows need.
    void Line(int x0, int y0, int x1, int y1, COLORREF pen);

    // One text to draw: the top-left corner of its cell, the text, its colour.
    struct TextCell {
        int x;
        int y;
        QString text;
        COLORREF color;
    };

    // Draws each text in turn with the top-left corner of its cell at (x, y),
    // painting the cell (advance by height) in `background` first, as opaque
    // text does; without a background, over what is there.
    void TextCells(std::span<const TextCell> cells, const QFont& font,
                   std::optional<COLORREF> background);
    void TextCells(int x, int y, const QString& text, const QFont& font, COLORREF color,
                   COLORREF background);

private:
    void FillClipped(int left, int top, int right, int bottom, QRgb color);

    QImage m_image;
    qreal m_ratio;
};

} // namespace hueloom
