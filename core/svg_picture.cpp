#include "core/svg_picture.h"

#include "core/line_breaker.h"
#include "core/output_format.h"
#include "core/picture_grid.h"
#include "core/utf8_text.h"
#include "core/xml_text.h"

#include <algorithm>
#include <array>

namespace hueloom {
namespace {

// The browser's own advance of DejaVu Sans Mono (1233 of 2048 units an em)
// spaced out to the preview's hinted 8-pixel cells, so that every character
// stands where the preview draws it.
constexpr std::string_view kFontAttributes =
    " font-family=\"'DejaVu Sans Mono', monospace\" font-size=\"13\" letter-spacing=\"0.1733\"";

int LineWidth(std::string_view line) {
    int columns = 0;
    CharacterCursor cursor(line);
    for (std::string_view character = cursor.Next(); !character.empty();
         character = cursor.Next()) {
        // A tab is drawn as one blank, as the preview draws it.
        const int width = ColumnsOf(character);
        columns += width < 0 ? 1 : width;
    }
    return columns * kCellWidth;
}

} // namespace

std::string SvgPictureStart(const TextBlock& block, const PictureLook& look) {
    int textWidth = 0;
    std::string title;
    for (const std::string& line : block.lines()) {
        textWidth = std::max(textWidth, LineWidth(line));
        if (&line != &block.lines().front()) {
            title += '\n';
        }
        AppendXmlText(title, line);
    }
    const std::string width = std::to_string(textWidth + 2 * kPictureMargin);
    const std::string height =
        std::to_string(block.lineCount() * kLineAdvance + 2 * kPictureMargin);
    std::string start = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                        width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " +
                        height + "\"";
    start += kFontAttributes;
    start += ">\n<title>" + title + "</title>\n";
    if (!look.transparent) {
        std::array<char, 6> hex;
        WriteHexColor(look.background, false, hex.data());
        start += "<rect width=\"" + width + "\" height=\"" + height + "\" fill=\"#" +
                 std::string(hex.data(), hex.size()) + "\"/>\n";
    }
    return start;
}

std::string_view SvgPictureEnd() {
    return "</svg>\n";
}

} // namespace hueloom
