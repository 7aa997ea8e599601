#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom {

// How much of the text one run takes: the window shows and colours at most
// 14 lines of at most 47 characters.
struct BlockLimits {
    std::size_t maxLines = 14;
    std::size_t maxCharacters = 47;

    static BlockLimits Unlimited();
};

// The lines of one run, from the top. Lines are well-formed UTF-8 without line
// breaks; a character is a grapheme cluster. The block ends with its last
// non-empty line; empty lines before it belong to it.
class TextBlock {
public:
    TextBlock() = default;

    const std::vector<std::string>& lines() const { return m_lines; }
    int lineCount() const { return static_cast<int>(m_lines.size()); }
    // Length of the longest line, in characters.
    int longestLine() const { return m_longestLine; }
    // Length of each line, in characters.
    const std::vector<int>& lineLengths() const { return m_lineLengths; }

    // What a block built from text had to leave out to stay within its limits.
    struct Trimmed {
        std::size_t lines = 0;      // whole lines after the last one allowed
        std::size_t characters = 0; // characters past the limit in the lines kept
    };

    friend bool operator==(const TextBlock&, const TextBlock&) = default;

    // Builds a block from lines of well-formed UTF-8 (no line breaks in them):
    // takes at most limits.maxLines lines and the first limits.maxCharacters
    // characters of each, then drops trailing empty lines. Non-empty lines left
    // out count in `trimmed`; characters are counted only in the lines kept.
    static TextBlock FromLines(const std::vector<std::string_view>& lines, BlockLimits limits = {},
                               Trimmed* trimmed = nullptr);

private:
    std::vector<std::string> m_lines;
    std::vector<int> m_lineLengths;
    int m_longestLine = 0;
};

} // namespace hueloom
