#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace hueloom {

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
    // `out`, and returns how many characters they start. The text may be
    // handed over in pieces cut between code points: a character that a
    // piece goes on with counts once, in the piece it starts in.
    std::size_t Append(std::string_view text, std::string& out);

private:
    std::int32_t m_previous = 0; // the last code point kept
    std::int32_t m_state = 0;    // the character breaking rules' state after it
    std::size_t m_length = 0;    // the code points of the character it ends
};

} // namespace hueloom
