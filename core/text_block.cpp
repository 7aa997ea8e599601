/*
 * Cuts lines to the limits and measures them in characters, keeping m_lines and m_lineLengths in
 * step, index by index.
 */
#include "core/text_block.h"

#include "core/utf8_text.h"

#include <algorithm>
#include <cstdint>

namespace hueloom {

BlockLimits BlockLimits::Unlimited() {
    // No size is greater than SIZE_MAX, so neither limit cuts.
    return BlockLimits{SIZE_MAX, SIZE_MAX};
}

TextBlock TextBlock::FromLines(const std::vector<std::string_view>& lines, BlockLimits limits,
                               Trimmed* trimmed) {
    const std::size_t taken = std::min(lines.size(), limits.maxLines);
    Trimmed leftOut;
    // Empty lines past the limit hold no text, so they are not reported as left out.
    leftOut.lines = static_cast<std::size_t>(
        std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(taken), lines.end(),
                      [](std::string_view line) { return !line.empty(); }));

    TextBlock block;
    block.m_lines.reserve(taken);
    block.m_lineLengths.reserve(taken);
    for (std::size_t index = 0; index < taken; ++index) {
        std::string_view line = lines[index];
        // One walk over the whole line in the usual case that it fits.
        std::size_t length = CountCharacters(line);
        if (length > limits.maxCharacters) {
            // A line of 60 characters under a limit of 47 adds 13.
            leftOut.characters += length - limits.maxCharacters;
            length = limits.maxCharacters;
            line = LeadingCharacters(line, length);
        }
        block.m_lines.emplace_back(line);
        block.m_lineLengths.push_back(static_cast<int>(length));
    }
    // Runs after the cutting, so a block of only empty lines ends up with none and m_longestLine
    // stays 0.
    while (!block.m_lines.empty() && block.m_lines.back().empty()) {
        block.m_lines.pop_back();
        block.m_lineLengths.pop_back();
    }
    if (!block.m_lineLengths.empty()) {
        block.m_longestLine =
            *std::max_element(block.m_lineLengths.begin(), block.m_lineLengths.end());
    }
    if (trimmed != nullptr) {
        *trimmed = leftOut;
    }
    return block;
}

} // namespace hueloom
