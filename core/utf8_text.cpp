#include "core/utf8_text.h"

#include "core/byte_words.h"

#include <algorithm>
#include <array>
#include <utf8proc.h>

namespace hueloom {

namespace {

// Code points below this take one or two bytes.
constexpr std::size_t kShortLimit = 0x800;

const utf8proc_uint8_t* Bytes(std::string_view text) {
    return reinterpret_cast<const utf8proc_uint8_t*>(text.data());
}

unsigned Byte(std::string_view text, std::size_t offset) {
    return static_cast<unsigned char>(text[offset]);
}

// The short code points that can join or be joined by another: line
// breaks, marks, Prepend characters and the two pictographs that start emoji
// sequences, as utf8proc's grapheme classes have them (every grapheme class
// but Other and Control; a test holds the list to the linked library).
constexpr std::pair<char32_t, char32_t> kJoiningShortCodePoints[] = {
    {0x000A, 0x000A}, {0x000D, 0x000D}, {0x00A9, 0x00A9}, {0x00AE, 0x00AE}, {0x0300, 0x036F},
    {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2}, {0x05C4, 0x05C5},
    {0x05C7, 0x05C7}, {0x0600, 0x0605}, {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670},
    {0x06D6, 0x06DD}, {0x06DF, 0x06E4}, {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x070F, 0x070F},
    {0x0711, 0x0711}, {0x0730, 0x074A}, {0x07A6, 0x07B0}, {0x07EB, 0x07F3}, {0x07FD, 0x07FD}};

// Which short code points always have a character boundary on both sides of
// them when they meet each other. Built by the compiler, so that no run
// spends time on it.
constexpr std::array<bool, kShortLimit> kStandAloneShortCodePoints = [] {
    std::array<bool, kShortLimit> standAlone{};
    standAlone.fill(true);
    for (const auto& [first, last] : kJoiningShortCodePoints) {
        for (char32_t codePoint = first; codePoint <= last; ++codePoint) {
            standAlone[codePoint] = false;
        }
    }
    return standAlone;
}();

// Which bytes lead two-byte code points that all stand alone (most of Latin,
// Greek and Cyrillic), so that a run of them needs no decoding.
constexpr std::array<bool, 256> kStandAloneLeads = [] {
    std::array<bool, 256> leads{};
    for (std::size_t lead = 0xC2; lead <= 0xDF; ++lead) {
        const auto first = kStandAloneShortCodePoints.begin() + ((lead & 0x1F) << 6);
        leads[lead] = std::all_of(first, first + 64, [](bool alone) { return alone; });
    }
    return leads;
}();

// The length of the two-byte code point at `offset` and its value, or 0 when
// none starts there. Decoded here because a library call per code point costs
// more than the rest of the walk.
[[gnu::always_inline]] inline std::size_t
TwoByteCodePointAt(std::string_view text, std::size_t offset, char32_t& codePoint) {
    const unsigned lead = Byte(text, offset);
    if (lead < 0xC2 || lead > 0xDF || offset + 1 == text.size()) {
        return 0;
    }
    const unsigned trail = Byte(text, offset + 1);
    if ((trail & 0xC0) != 0x80) {
        return 0;
    }
    codePoint = ((lead & 0x1F) << 6) | (trail & 0x3F);
    return 2;
}

// The same for any code point below U+0800.
std::size_t ShortCodePointAt(std::string_view text, std::size_t offset, char32_t& codePoint) {
    if (const unsigned lead = Byte(text, offset); lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    return TwoByteCodePointAt(text, offset, codePoint);
}

// The length of the stand-alone short code point at `offset`, or 0 when there
// is none there.
std::size_t StandAloneLength(std::string_view text, std::size_t offset) {
    char32_t codePoint = 0;
    const std::size_t length = ShortCodePointAt(text, offset, codePoint);
    return length != 0 && kStandAloneShortCodePoints[codePoint] ? length : 0;
}

// Whether the eight bytes at `offset` are ASCII and neither CR nor LF, the
// only ASCII code points that do not stand alone.
bool EightStandAloneAsciiAt(std::string_view text, std::size_t offset) {
    const std::uint64_t word = byte_words::WordAt(text.data() + offset);
    return byte_words::IsAscii(word) && !byte_words::HasByte(word, '\r') &&
           !byte_words::HasByte(word, '\n');
}

// How many bytes from `offset` on are ASCII that stands alone, found eight
// at a time: whole words, and the rest of the text where its last eight bytes
// are such ASCII, so that a short end needs no walk byte by byte.
std::size_t StandAloneAsciiWords(std::string_view text, std::size_t offset) {
    const std::size_t size = text.size();
    std::size_t end = offset;
    while (size - end >= 8 && EightStandAloneAsciiAt(text, end)) {
        end += 8;
    }
    if (end < size && size >= 8 && size - end < 8 && EightStandAloneAsciiAt(text, size - 8)) {
        end = size;
    }
    return end - offset;
}

// How many bytes from `offset` on are two-byte code points that stand alone
// by their lead byte, found four at a time.
std::size_t StandAlonePairWords(std::string_view text, std::size_t offset) {
    std::size_t end = offset;
    for (; text.size() - end >= 8; end += 8) {
        const std::uint64_t word = byte_words::WordAt(text.data() + end);
        if (!byte_words::IsFourPairs(word) || !kStandAloneLeads[byte_words::PairLead(word, 0)] ||
            !kStandAloneLeads[byte_words::PairLead(word, 1)] ||
            !kStandAloneLeads[byte_words::PairLead(word, 2)] ||
            !kStandAloneLeads[byte_words::PairLead(word, 3)]) {
            break;
        }
    }
    return end - offset;
}

// Plain ASCII without CR is one character per byte.
bool IsPlainAscii(std::string_view text) {
    bool plain = true;
    for (const char c : text) {
        plain &= static_cast<unsigned char>(c) < 0x80 && c != '\r';
    }
    return plain;
}

} // namespace

bool StandsAlone(char32_t codePoint) {
    return codePoint < kShortLimit && kStandAloneShortCodePoints[codePoint];
}

StandAloneRun StandAloneRunAt(std::string_view text, std::size_t offset) {
    const std::size_t size = text.size();
    // In locals, not in the result, so that they stay in registers; the last
    // code point is decoded once, at the end.
    std::size_t end = offset;
    std::size_t codePoints = 0;
    std::size_t lastStart = offset;
    while (end < size) {
        const unsigned lead = Byte(text, end);
        if (lead < 0x80) {
            if (const std::size_t ascii = StandAloneAsciiWords(text, end); ascii != 0) {
                end += ascii;
                codePoints += ascii;
                lastStart = end - 1;
                continue;
            }
            if (!kStandAloneShortCodePoints[lead]) {
                break;
            }
            lastStart = end++;
            ++codePoints;
            continue;
        }
        if (const std::size_t pairs = StandAlonePairWords(text, end); pairs != 0) {
            end += pairs;
            codePoints += pairs / 2;
            lastStart = end - 2;
            continue;
        }
        char32_t codePoint = 0;
        if (TwoByteCodePointAt(text, end, codePoint) == 0 ||
            !kStandAloneShortCodePoints[codePoint]) {
            break;
        }
        lastStart = end;
        end += 2;
        ++codePoints;
    }
    char32_t last = 0;
    if (codePoints > 0) {
        ShortCodePointAt(text, lastStart, last);
    }
    return {end, codePoints, last};
}

std::size_t DecodeAt(std::string_view text, std::size_t offset, std::int32_t& codePoint) {
    const utf8proc_ssize_t length = utf8proc_iterate(
        Bytes(text) + offset, static_cast<utf8proc_ssize_t>(text.size() - offset), &codePoint);
    return length > 0 ? static_cast<std::size_t>(length) : 1;
}

std::optional<std::size_t> FindInvalidUtf8(std::string_view text) {
    const std::size_t size = text.size();
    std::size_t offset = 0;
    while (offset < size) {
        if (Byte(text, offset) < 0x80) {
            // Plain ASCII goes on for long, so eight bytes at a time.
            ++offset;
            while (size - offset >= 8 &&
                   byte_words::IsAscii(byte_words::WordAt(text.data() + offset))) {
                offset += 8;
            }
            continue;
        }
        // Two-byte letters go on for long too: four at a time.
        if (size - offset >= 8) {
            const std::uint64_t word = byte_words::WordAt(text.data() + offset);
            if (byte_words::IsFourPairs(word) && byte_words::HasNoOverlongPair(word)) {
                offset += 8;
                continue;
            }
        }
        char32_t shortCodePoint = 0;
        if (const std::size_t length = TwoByteCodePointAt(text, offset, shortCodePoint);
            length != 0) {
            offset += length;
            continue;
        }
        utf8proc_int32_t codePoint = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(
            Bytes(text) + offset, static_cast<utf8proc_ssize_t>(size - offset), &codePoint);
        if (length < 0) {
            return offset;
        }
        offset += static_cast<std::size_t>(length);
    }
    return std::nullopt;
}

CharacterCursor::CharacterCursor(std::string_view text) : m_text(text) {}

std::string_view CharacterCursor::Next() {
    const std::size_t start = m_offset;
    const std::size_t size = m_text.size();
    if (start >= size) {
        return {};
    }
    if (const std::size_t length = StandAloneLength(m_text, start); length != 0) {
        const std::size_t after = start + length;
        if (after == size || StandAloneLength(m_text, after) != 0) {
            m_offset = after;
            return m_text.substr(start, length);
        }
    }
    utf8proc_int32_t previous = 0;
    std::size_t end = start + DecodeAt(m_text, start, previous);
    // A fresh state per character is enough: after a break the state only holds
    // the class of the code point that starts the next character.
    utf8proc_int32_t state = 0;
    while (end < size) {
        utf8proc_int32_t next = 0;
        const std::size_t length = DecodeAt(m_text, end, next);
        if (utf8proc_grapheme_break_stateful(previous, next, &state)) {
            break;
        }
        previous = next;
        end += length;
    }
    m_offset = end;
    return m_text.substr(start, end - start);
}

std::size_t CountCharacters(std::string_view text) {
    if (IsPlainAscii(text)) {
        return text.size();
    }
    CharacterCursor cursor(text);
    std::size_t count = 0;
    while (!cursor.Next().empty()) {
        ++count;
    }
    return count;
}

std::string_view LeadingCharacters(std::string_view text, std::size_t count) {
    if (IsPlainAscii(text)) {
        return text.substr(0, count);
    }
    CharacterCursor cursor(text);
    std::size_t length = 0;
    for (std::size_t taken = 0; taken < count; ++taken) {
        const std::string_view character = cursor.Next();
        if (character.empty()) {
            break;
        }
        length += character.size();
    }
    return text.substr(0, length);
}

bool IsControlCharacter(std::string_view character) {
    if (character.size() == 1) {
        const auto byte = static_cast<unsigned char>(character[0]);
        return (byte < 0x20 && byte != '\t') || byte == 0x7F;
    }
    // U+0080 to U+009F are C2 80 to C2 9F.
    return character.size() == 2 && static_cast<unsigned char>(character[0]) == 0xC2 &&
           static_cast<unsigned char>(character[1]) <= 0x9F;
}

} // namespace hueloom
