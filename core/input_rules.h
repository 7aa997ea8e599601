#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace hueloom {

// Rules that the window and hueloom-html both apply to the user's text, so
// that the same text gives the same HTML in both.

// The text without the UTF-8 byte-order mark it may start with: the mark
// tells editors the encoding and is no character of the text.
std::string_view WithoutByteOrderMark(std::string_view text);

// At most this many code points make one character (a grapheme cluster): a
// letter and 30 marks, as in Unicode's stream-safe text format, and three
// times the longest emoji sequence. Joiners, Prepend characters and Hangul jamo join
// any number of code points into one character otherwise, and laying out a
// character of a hundred thousand of them freezes a text field.
inline constexpr std::size_t kMostCodePointsInCharacter = 31;

// Decides, one code point at a time, which code points of a text to keep so
// that no character holds more than kMostCodePointsInCharacter of them: those
// that would join a full character are dropped. A code point that lets any
// letter join it (a Prepend character, a leading jamo, a joiner, the first
// half of a flag) is kept only where one more still fits, so that the letter
// after the dropped ones is not dropped too. The kept code points break into
// characters where the whole text would, and bounding them again keeps all.
class CharacterBound {
public:
    // Whether `codePoint`, the text's next one, is kept.
    bool Keep(char32_t codePoint);

    // Appends the code points of well-formed UTF-8 `text` that are kept to
    // `out`. The text may be handed over in pieces cut between code points.
    void Append(std::string_view text, std::string& out);

private:
    std::int32_t m_previous = 0; // the last code point kept
    std::int32_t m_state = 0;    // the character breaking rules' state after it
    std::size_t m_length = 0;    // the code points of the character it ends
};

// A NUL cuts the HTML short for most programs that paste it, so it becomes
// U+FFFD, the usual stand-in for a character that cannot be carried.
void ReplaceNuls(std::string& text);

// The bidirectional controls that close what a line of well-formed UTF-8
// leaves open at its end: U+202C for each embedding or override (U+202A,
// U+202B, U+202D, U+202E) and U+2069 for each isolate (U+2066 to U+2068), the
// innermost first. Without them a pasted line can reverse the rest of the
// paragraph of the page it is pasted into.
std::string BidiClosers(std::string_view line);

} // namespace hueloom
