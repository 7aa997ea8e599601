#pragma once

// What the core's tests run the engine on: a block taken whole and a preview
// of fixed advances, whatever fonts there are; and the glyphs of a run as the
// lines of (character, colour) cells that the plain model of format_model.h
// spells.

#include "core/gradient.h"
#include "core/text_block.h"
#include "tests/support/format_model.h"

#include <string>
#include <string_view>
#include <vector>

namespace hueloom::fixture {

// The lines as they are, however many and however long.
inline TextBlock Block(const std::vector<std::string_view>& lines) {
    return TextBlock::FromLines(lines, BlockLimits::Unlimited());
}

// Every character 8 pixels wide, every line 16 high.
inline PreviewMetrics FixedMetrics() {
    return PreviewMetrics{16, [](std::string_view) { return 8; }};
}

// The lines of (character, colour) cells that a run's glyphs give, one line
// of the block each.
inline std::vector<model::CellLine> Cells(const TextBlock& block,
                                          const std::vector<PreviewGlyph>& glyphs) {
    std::vector<model::CellLine> lines;
    auto glyph = glyphs.begin();
    for (const int length : block.lineLengths()) {
        model::CellLine& line = lines.emplace_back();
        for (int i = 0; i < length; ++i, ++glyph) {
            line.push_back({std::string(glyph->character), glyph->color});
        }
    }
    return lines;
}

} // namespace hueloom::fixture
