#pragma once

#include "core/gradient.h"
#include "platform/canvas.h"

#include <QPoint>
#include <optional>
#include <vector>

namespace hueloom {

// A run of the engine in the fixed font, as the preview and every picture of
// it draw it: the result, with each glyph's cell measured by the font's own
// advances, and the extent of all the cells from the first pen position.
struct FixedFontRun {
    GradientResult result;
    int width = 0;  // of the widest line of cells
    int height = 0; // of all the lines
};

FixedFontRun RunInFixedFont(const GradientRequest& request);

// Draws the glyphs of a run into `canvas`, moved by `shift`, each in its
// colour and the text's styles over its cell painted in `background`, or
// over what is there. The cells stay where the plain font puts them.
void DrawGlyphs(Canvas& canvas, const std::vector<PreviewGlyph>& glyphs, QPoint shift,
                std::optional<COLORREF> background, const TextStyles& styles);

} // namespace hueloom
