#include "core/line_breaker.h"

#include "core/byte_words.h"
#include "core/icu_calls.h"
#include "core/utf8_text.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <utf8proc.h>

namespace hueloom {

namespace {

// Widths in sixteenths of a pixel of the box's font, DejaVu Sans Mono at 13
// pixels: a cell is 7.8125 pixels, the box wraps at 47 cells rounded up to
// whole pixels, and Qt's tab stops stand every 80 pixels.
constexpr int kCell = 125;
constexpr int kLineWidth = 368 * 16;
constexpr int kTabStop = 80 * 16;

constexpr utf8proc_int32_t kLineSeparator = 0x2028;
constexpr utf8proc_int32_t kParagraphSeparator = 0x2029;

using byte_words::HasByte;
using byte_words::kHighBits;
using byte_words::kOnes;
using byte_words::WordAt;

// The first LF, CR or E2 byte from `from` on, or npos: eight bytes at a time,
// since lines are long and these bytes rare. std::string_view::find_first_of
// looks up each byte in the set with a call of its own.
std::size_t FindBreakByte(std::string_view text, std::size_t from) {
    const char* const bytes = text.data();
    const std::size_t size = text.size();
    std::size_t at = from;
    for (; at + 8 <= size; at += 8) {
        const std::uint64_t word = WordAt(bytes + at);
        if (HasByte(word, '\n') || HasByte(word, '\r') || HasByte(word, 0xE2)) {
            break;
        }
    }
    for (; at < size; ++at) {
        const char byte = bytes[at];
        if (byte == '\n' || byte == '\r' || byte == '\xE2') {
            return at;
        }
    }
    return std::string_view::npos;
}

// Whether all eight bytes of `word` are ASCII above space, so none is a
// blank: no high bit, and no byte below 0x21 (the same test as for a zero
// byte, moved by 0x21, exact for bytes below 0x80).
bool NoBlankInAscii(std::uint64_t word) {
    return (word & kHighBits) == 0 && ((word - kOnes * 0x21) & ~word & kHighBits) == 0;
}

[[noreturn]] void FailWith(UErrorCode status) {
    throw std::runtime_error(std::string("ICU line breaking: ") + Icu().errorName(status));
}

struct BreakIteratorCloser {
    void operator()(UBreakIterator* iterator) const { Icu().breakClose(iterator); }
};

// The root locale's line rules, read straight from ICU's data: ubrk_open
// looks up the locale's resources first, which takes longer than the rules.
// They stay mapped for the process, as the iterators that use them require.
UBreakIterator* OpenRootLineRules() {
    const IcuCalls& icu = Icu();
    UErrorCode status = U_ZERO_ERROR;
    static UDataMemory* const data = icu.dataOpen(U_ICUDATA_NAME "-brkitr", "brk", "line", &status);
    if (data == nullptr) {
        return nullptr;
    }
    const auto* rules = static_cast<const std::uint8_t*>(icu.dataMemory(data));
    // The compiled rules give their own length after their signature and format version.
    std::uint32_t length = 0;
    std::memcpy(&length, rules + 8, sizeof length);
    UBreakIterator* opened =
        icu.breakOpenBinaryRules(rules, static_cast<std::int32_t>(length), nullptr, 0, &status);
    return U_SUCCESS(status) ? opened : nullptr;
}

// Opening ICU's line break rules takes far longer than breaking a paragraph,
// so each thread keeps one iterator.
UBreakIterator* LineBreakIterator() {
    thread_local const std::unique_ptr<UBreakIterator, BreakIteratorCloser> iterator = [] {
        if (UBreakIterator* fast = OpenRootLineRules()) {
            return std::unique_ptr<UBreakIterator, BreakIteratorCloser>(fast);
        }
        UErrorCode status = U_ZERO_ERROR;
        UBreakIterator* opened = Icu().breakOpen(UBRK_LINE, "", nullptr, 0, &status);
        if (U_FAILURE(status)) {
            FailWith(status);
        }
        return std::unique_ptr<UBreakIterator, BreakIteratorCloser>(opened);
    }();
    return iterator.get();
}

struct UTextCloser {
    void operator()(UText* text) const { Icu().textClose(text); }
};

utf8proc_int32_t FirstCodePoint(std::string_view bytes) {
    utf8proc_int32_t codePoint = 0;
    utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(bytes.data()),
                     static_cast<utf8proc_ssize_t>(bytes.size()), &codePoint);
    return codePoint;
}

// QChar::isSpace: the separators and the controls from tab to carriage return
// and NEL. Below U+0800 the only separators are space and the no-break space,
// settled without a category lookup.
bool IsBlank(utf8proc_int32_t codePoint) {
    if (codePoint < 0x800) {
        return (codePoint >= 0x09 && codePoint <= 0x0D) || codePoint == ' ' || codePoint == 0x85 ||
               codePoint == 0xA0;
    }
    const utf8proc_category_t category = utf8proc_category(codePoint);
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL ||
           category == UTF8PROC_CATEGORY_ZP;
}

// Code points that take no room of their own: marks sit on the character
// before them, and format controls (joiners, bidi controls, the soft hyphen)
// show nothing.
bool ShowsNothing(utf8proc_int32_t codePoint) {
    const utf8proc_category_t category = utf8proc_category(codePoint);
    return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_ME ||
           category == UTF8PROC_CATEGORY_CF;
}

// One character: where it ends in the paragraph and what it is for layout.
struct Character {
    std::size_t end = 0;
    int cells = 0; // its width in cells, when it is not a tab
    bool tab = false;
    bool blank = false;   // hangs at a line's end
    bool lineEnd = false; // U+2028
};

Character Describe(std::string_view bytes, std::size_t end) {
    Character character;
    character.end = end;
    const utf8proc_int32_t first = FirstCodePoint(bytes);
    character.tab = first == '\t';
    character.blank = IsBlank(first);
    character.lineEnd = first == kLineSeparator;
    character.cells = character.tab || character.lineEnd ? 0 : ColumnsOf(bytes);
    return character;
}

int WidthAt(const Character& character, int x) {
    return character.tab ? (x / kTabStop + 1) * kTabStop - x : character.cells * kCell;
}

// Qt lays out Korean as it is written, with spaces between words: Hangul
// takes the line breaking class of letters, so there is no break inside a
// Hangul word nor between Hangul and letters or digits.
bool IsHangul(int lineBreak) {
    return lineBreak == U_LB_H2 || lineBreak == U_LB_H3 || lineBreak == U_LB_JL ||
           lineBreak == U_LB_JV || lineBreak == U_LB_JT;
}

bool IsLetterOrDigit(int lineBreak) {
    return lineBreak == U_LB_ALPHABETIC || lineBreak == U_LB_HEBREW_LETTER ||
           lineBreak == U_LB_NUMERIC || IsHangul(lineBreak);
}

bool KeptTogetherAsKorean(std::string_view paragraph, std::size_t at) {
    std::size_t before = at - 1;
    while (before > 0 && (static_cast<unsigned char>(paragraph[before]) & 0xC0) == 0x80) {
        --before;
    }
    const auto lineBreakOf = [](std::string_view character) {
        return Icu().intPropertyValue(FirstCodePoint(character), UCHAR_LINE_BREAK);
    };
    const int left = lineBreakOf(paragraph.substr(before, at - before));
    const int right = lineBreakOf(paragraph.substr(at));
    return (IsHangul(left) || IsHangul(right)) && IsLetterOrDigit(left) && IsLetterOrDigit(right);
}

// The places after which a line may end, as byte offsets, the paragraph's end last.
std::vector<std::size_t> BreakOpportunities(std::string_view paragraph, WrapMode mode,
                                            const std::vector<Character>& characters) {
    std::vector<std::size_t> breaks;
    if (mode == WrapMode::Anywhere) {
        // Any character may end a line; blanks still stay with the one before them.
        for (std::size_t i = 0; i < characters.size(); ++i) {
            if (i + 1 == characters.size() || !characters[i + 1].blank) {
                breaks.push_back(characters[i].end);
            }
        }
        return breaks;
    }
    const IcuCalls& icu = Icu();
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UText, UTextCloser> text(icu.textOpenUtf8(
        nullptr, paragraph.data(), static_cast<int64_t>(paragraph.size()), &status));
    UBreakIterator* iterator = LineBreakIterator();
    icu.breakSetUText(iterator, text.get(), &status);
    if (U_FAILURE(status)) {
        FailWith(status);
    }
    for (int32_t at = icu.breakFollowing(iterator, 0); at != UBRK_DONE;
         at = icu.breakNext(iterator)) {
        const auto offset = static_cast<std::size_t>(at);
        if (offset == paragraph.size() || !KeptTogetherAsKorean(paragraph, offset)) {
            breaks.push_back(offset);
        }
    }
    // The iterator must not keep a pointer to the text after it is closed.
    icu.breakSetText(iterator, nullptr, 0, &status);
    return breaks;
}

// Whether a paragraph fits on one line by its code points alone: each takes at
// most one cell, so at most a line's worth of them, with no tab and no U+2028,
// always fit. Most paragraphs are settled here, without describing a character.
bool FitsByCount(std::string_view paragraph) {
    constexpr std::size_t kCellsPerLine = kLineWidth / kCell;
    std::size_t codePoints = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        const auto byte = static_cast<unsigned char>(paragraph[i]);
        if (byte == '\t' || (byte == 0xE2 && paragraph.substr(i, 3) == "\xE2\x80\xA8")) {
            return false;
        }
        codePoints += (byte & 0xC0) != 0x80;
        if (codePoints > kCellsPerLine) {
            return false;
        }
    }
    return true;
}

// Decodes the code point that starts `bytes`, of at most `size` bytes, and
// returns its length (1 for a byte that starts none). ASCII and two-byte
// sequences (Latin, Greek, Cyrillic and more), most of any text, are read
// inline.
std::size_t DecodeAtMost(const utf8proc_uint8_t* bytes, std::size_t size,
                         utf8proc_int32_t& codePoint) {
    const utf8proc_uint8_t lead = bytes[0];
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead < 0xE0 && size >= 2 && (bytes[1] & 0xC0) == 0x80) {
        codePoint = ((lead & 0x1F) << 6) | (bytes[1] & 0x3F);
        return 2;
    }
    const utf8proc_ssize_t length =
        utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(size), &codePoint);
    return length > 0 ? static_cast<std::size_t>(length) : 1;
}

// The UTF-16 units after the last blank of a text, and whether it has one.
struct Tail {
    std::size_t units = 0;
    bool afterBlank = false;
};

// Read from the end, a code point at a time.
Tail TailAfterLastBlank(std::string_view text) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    Tail tail;
    for (std::size_t end = text.size(); end > 0;) {
        if (const utf8proc_uint8_t last = bytes[end - 1]; last < 0x80) {
            std::uint64_t word = 0;
            if (end >= 8) {
                std::memcpy(&word, bytes + end - 8, 8);
            }
            if (end >= 8 && NoBlankInAscii(word)) {
                tail.units += 8;
                end -= 8;
                continue;
            }
            if (IsBlank(last)) {
                tail.afterBlank = true;
                return tail;
            }
            ++tail.units;
            --end;
            continue;
        }
        std::size_t start = end - 1;
        while (start > 0 && (bytes[start] & 0xC0) == 0x80) {
            --start;
        }
        utf8proc_int32_t codePoint = 0;
        DecodeAtMost(bytes + start, end - start, codePoint);
        if (IsBlank(codePoint)) {
            tail.afterBlank = true;
            return tail;
        }
        tail.units += codePoint > 0xFFFF ? 2 : 1;
        end = start;
    }
    return tail;
}

} // namespace

int ColumnsOf(std::string_view character) {
    const utf8proc_int32_t first = FirstCodePoint(character);
    if (first == '\t' || first == '\n' || first == '\r' || first == kLineSeparator ||
        first == kParagraphSeparator) {
        return -1;
    }
    int columns = 0;
    ForEachCodePoint(character, [&columns](utf8proc_int32_t codePoint, std::string_view) {
        columns += ShowsNothing(codePoint) ? 0 : 1;
    });
    return columns;
}

bool HasLongWord(std::string_view paragraph) {
    std::size_t run = 0;
    return HasLongWord(paragraph, run);
}

bool HasLongWord(std::string_view paragraph, std::size_t& run) {
    // A code point takes at least as many bytes as UTF-16 units, so no run
    // passes the limit in a piece this short: only where the last run starts
    // is needed, which is near the piece's end in any text with blanks.
    if (run + paragraph.size() <= kLongWord) {
        const Tail tail = TailAfterLastBlank(paragraph);
        run = tail.afterBlank ? tail.units : run + tail.units;
        return false;
    }
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(paragraph.data());
    const std::size_t size = paragraph.size();
    // The run in a local: the compiler could not keep it in a register
    // through the reference.
    std::size_t units = run;
    bool found = false;
    for (std::size_t offset = 0; offset < size;) {
        utf8proc_int32_t codePoint = 0;
        offset += DecodeAtMost(bytes + offset, size - offset, codePoint);
        units = IsBlank(codePoint) ? 0 : units + (codePoint > 0xFFFF ? 2 : 1);
        found |= units > kLongWord;
    }
    run = units;
    return found;
}

std::vector<std::string_view> BreakParagraph(std::string_view paragraph, WrapMode mode,
                                             std::size_t maxLines) {
    if (FitsByCount(paragraph)) {
        return {paragraph};
    }
    std::vector<Character> characters;
    CharacterCursor cursor(paragraph);
    std::size_t offset = 0;
    for (std::string_view bytes = cursor.Next(); !bytes.empty(); bytes = cursor.Next()) {
        offset += bytes.size();
        characters.push_back(Describe(bytes, offset));
    }
    // A paragraph that fits is one line, and needs no line breaking rules.
    int paragraphWidth = 0;
    bool separator = false;
    std::size_t paragraphEnd = characters.size(); // without the blanks that hang
    while (paragraphEnd > 0 && characters[paragraphEnd - 1].blank) {
        --paragraphEnd;
    }
    for (std::size_t i = 0; i < characters.size(); ++i) {
        separator = separator || characters[i].lineEnd;
        if (i < paragraphEnd) {
            paragraphWidth += WidthAt(characters[i], paragraphWidth);
        }
    }
    if (!separator && paragraphWidth <= kLineWidth) {
        return {paragraph};
    }
    const std::vector<std::size_t> breaks = BreakOpportunities(paragraph, mode, characters);

    std::vector<std::string_view> lines;
    std::size_t lineStart = 0; // byte offset
    std::size_t next = 0;      // index of the next character to place
    std::size_t nextBreak = 0; // index into breaks
    int x = 0;
    bool lineShowsSomething = false; // blanks alone leave a line free for a long word
    const auto endLine = [&](std::size_t end, std::size_t resume) {
        lines.push_back(paragraph.substr(lineStart, end - lineStart));
        lineStart = resume;
        x = 0;
        lineShowsSomething = false;
    };
    while (next < characters.size() && lines.size() < maxLines) {
        // The segment up to the next break opportunity: its characters, and
        // the width of what does not hang.
        while (breaks[nextBreak] <= (next == 0 ? 0 : characters[next - 1].end)) {
            ++nextBreak;
        }
        const std::size_t segmentEnd = breaks[nextBreak];
        std::size_t last = next;
        while (characters[last].end < segmentEnd) {
            ++last;
        }
        // [next, last] is the segment; find the width of its non-blank part.
        std::size_t contentEnd = last + 1;
        while (contentEnd > next && characters[contentEnd - 1].blank) {
            --contentEnd;
        }
        int width = 0;
        for (std::size_t i = next; i < contentEnd; ++i) {
            width += WidthAt(characters[i], x + width);
        }
        const std::size_t segmentStart = next == 0 ? 0 : characters[next - 1].end;
        if (x + width <= kLineWidth) {
            lineShowsSomething = lineShowsSomething || contentEnd > next;
            for (std::size_t i = next; i <= last; ++i) {
                x += WidthAt(characters[i], x);
                if (characters[i].lineEnd) {
                    const std::size_t start = i == 0 ? 0 : characters[i - 1].end;
                    endLine(start, characters[i].end);
                }
            }
            next = last + 1;
        } else if (lineShowsSomething) {
            endLine(segmentStart, segmentStart);
        } else {
            // A word longer than a line: as many of its characters as fit, at
            // least one.
            std::size_t i = next;
            do {
                x += WidthAt(characters[i], x);
                ++i;
            } while (i < contentEnd && x + WidthAt(characters[i], x) <= kLineWidth);
            endLine(characters[i - 1].end, characters[i - 1].end);
            next = i;
        }
    }
    if (lines.size() < maxLines && (lineStart < paragraph.size() || lines.empty() ||
                                    (!characters.empty() && characters.back().lineEnd))) {
        lines.push_back(paragraph.substr(lineStart));
    }
    return lines;
}

ParagraphBreak FindParagraphBreak(std::string_view text) {
    // U+2029 is E2 80 A9 in UTF-8; every character from U+2000 to U+2FFF
    // starts with E2 too, so the search goes on past the others.
    for (std::size_t from = 0;;) {
        const std::size_t end = FindBreakByte(text, from);
        if (end == std::string_view::npos) {
            return {text.size(), 0};
        }
        if (text[end] == '\n') {
            return {end, 1};
        }
        if (text[end] == '\r') {
            return {end, end + 1 < text.size() && text[end + 1] == '\n' ? std::size_t{2} : 1};
        }
        if (text.substr(end, 3) == "\xE2\x80\xA9") {
            return {end, 3};
        }
        from = end + 1;
    }
}

std::vector<std::string_view> LayOutParagraphs(std::span<const std::string> paragraphs,
                                               WrapMode mode, std::size_t maxLines) {
    std::vector<std::string_view> lines;
    for (const std::string& paragraph : paragraphs) {
        if (lines.size() >= maxLines) {
            break;
        }
        const std::vector<std::string_view> more =
            BreakParagraph(paragraph, mode, maxLines - lines.size());
        lines.insert(lines.end(), more.begin(), more.end());
    }
    return lines;
}

} // namespace hueloom
