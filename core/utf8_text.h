#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace hueloom {

// The length of the code point at `offset` and its value; a byte that starts no
// well-formed sequence stands alone, as the code point -1, so a walk over bad
// text still moves on.
std::size_t DecodeAt(std::string_view text, std::size_t offset, std::int32_t& codePoint);

// Calls `each(codePoint, bytes)` with every code point of a UTF-8 text and
// its bytes. A byte that is not well-formed UTF-8 comes on its own, as the
// code point -1.
template <typename Each> void ForEachCodePoint(std::string_view text, Each&& each) {
    std::size_t offset = 0;
    while (offset < text.size()) {
        std::int32_t codePoint = 0;
        const std::size_t size = DecodeAt(text, offset, codePoint);
        each(codePoint, text.substr(offset, size));
        offset += size;
    }
}

// The byte offset of the first byte that does not belong to well-formed UTF-8
// (overlong forms, surrogates and code points above U+10FFFF are not
// well-formed), or nothing when the whole text is well-formed.
std::optional<std::size_t> FindInvalidUtf8(std::string_view text);

// Whether a code point is one of the common ones below U+0800 (most of ASCII,
// Latin, Greek, Cyrillic) that neither join nor get joined by one another:
// between two of them characters always break.
bool StandsAlone(char32_t codePoint);

// A run of code points that stand alone, each one a character of its own.
struct StandAloneRun {
    std::size_t end = 0;        // the byte offset just past it
    std::size_t codePoints = 0; // 0 when no such code point starts the run
    char32_t last = 0;          // its last code point, when it has one
};

// The run of code points that stand alone from `offset` of a UTF-8 text on:
// the walk that most text takes, ASCII eight bytes at a time.
StandAloneRun StandAloneRunAt(std::string_view text, std::size_t offset);

// Walks a well-formed UTF-8 text one user-perceived character (an extended
// grapheme cluster) at a time. Code points of one or two bytes that neither
// join nor get joined (most of ASCII, Latin, Greek, Cyrillic) take a fast path.
// A byte that is not well-formed UTF-8 counts as a character of its own.
class CharacterCursor {
public:
    explicit CharacterCursor(std::string_view text);

    // The next character's bytes, or an empty view at the end of the text.
    std::string_view Next();

private:
    std::string_view m_text;
    std::size_t m_offset = 0;
};

// Whether a character is one control code point that could drive a terminal:
// C0 but tab, DEL, or C1.
bool IsControlCharacter(std::string_view character);

// The number of code points in a well-formed UTF-8 text, as forums count a
// length: every byte that does not continue a sequence.
inline std::size_t CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) {
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }
    return count;
}

// The number of characters in a well-formed UTF-8 text.
std::size_t CountCharacters(std::string_view text);

// The first `count` characters of a well-formed UTF-8 text, whole.
std::string_view LeadingCharacters(std::string_view text, std::size_t count);

} // namespace hueloom
