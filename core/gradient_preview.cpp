/*
 * Turns a gradient request into written output plus the coloured, positioned glyphs of its
 * preview, or hands the colours alone to a callback. GenerateGradient fills the output and the
 * glyph list in one walk, so both come from the same colours, and sets the pen positions in a
 * second pass. Both entry points run inside WithSpelling, whose spelling type selects the
 * instantiation of the walk.
 */
#include "core/gradient.h"
#include "core/line_walk.h"
#include "core/output_format.h"
#include "core/output_writer.h"

#include <functional>
#include <string_view>
#include <vector>

namespace hueloom {

namespace {

using namespace detail;

// The pens move by widths from a call that the compiler cannot see into, so
// they are placed after the walk, which then keeps its state in registers.
void PlacePens(std::vector<PreviewGlyph>& glyphs, const std::vector<int>& lineLengths,
               const PreviewMetrics& metrics) {
    auto glyph = glyphs.begin();
    int y = kPreviewPenOrigin;
    for (const int length : lineLengths) {
        int x = kPreviewPenOrigin;
        // The glyph iterator runs on across lines with no bounds check, so the lengths must not
        // add up to more than the number of glyphs.
        for (int i = 0; i < length; ++i, ++glyph) {
            glyph->x = x;
            glyph->y = y;
            x += metrics.charWidth(glyph->character);
        }
        // An empty line advances y too: with lengths 2, 0, 1 the third glyph lands two line
        // advances below the origin.
        y += metrics.lineAdvance;
    }
}

} // namespace

GradientResult GenerateGradient(const GradientRequest& request, const PreviewMetrics& metrics) {
    GradientResult result;
    WithSpelling(request.format, request.userTemplate, [&]<typename Spelling>(Spelling spelling) {
        const StyleTexts styles = StyleTextsFor<Spelling>(request);
        OutputWriter<Spelling> writer(spelling, result.output, styles);
        writer.Reserve(OutputSize(request.text, spelling, styles));
        result.glyphs.reserve(CharacterCount(request.text));
        WriteBlock(
            request, spelling, writer,
            [&result](std::string_view character, Rgb color) {
                // The zeros hold the place of x and y until PlacePens overwrites them.
                result.glyphs.push_back(PreviewGlyph{character, color, 0, 0});
            },
            [] { return true; });
        writer.Commit();
    });
    PlacePens(result.glyphs, request.text.lineLengths(), metrics);
    return result;
}

void ForEachColor(const GradientRequest& request,
                  const std::function<void(std::string_view character, Rgb color)>& each) {
    WithSpelling(request.format, request.userTemplate, [&]<typename Spelling>(Spelling spelling) {
        WalkLines(
            request, spelling, ShapeOf(request.text), LinesOf(request.text),
            [](int, std::string_view) {},
            [&each](const ColorEntry<Spelling>& entry, std::string_view character,
                    std::string_view) {
                // The callback returns nothing, so it has no way to end the walk early.
                each(character, entry.color);
                return true;
            },
            [](std::string_view) { return true; });
    });
}

} // namespace hueloom
