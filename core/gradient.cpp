#include "core/gradient.h"

#include "core/utf8_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace hueloom {

namespace {

constexpr int kPenOrigin = 10;
// Streamed text is handed on at least this often, also inside one long line.
constexpr std::size_t kStreamChunk = 64 * 1024;
// The most colours kept formatted at once; only streamed blocks of huge span reach it.
constexpr std::size_t kMaxCachedColors = 4096;
// What the text around a character takes at most to be copied in one fixed
// step; longer patterns, and those with more than one {c}, take the long way.
constexpr std::size_t kPieceRoom = 32;
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

using Kind = TemplatePiece::Kind;

// How a direction places a character along the gradient:
// k = firstK + kPerLine * r + kPerCharacter * i, over a span d.
struct Course {
    int span;
    int firstK;
    int kPerLine;
    int kPerCharacter;
    bool degenerateBlock;            // the degenerate test holds for every character
    bool degenerateOneCharacterLine; // it holds for the characters of one-character lines
};

Course CourseOf(GradientDirection direction, int lineCount, int longestLine) {
    const int n = lineCount;
    const int m = longestLine;
    switch (direction) {
    case GradientDirection::DiagonalUp:
        return {n + m - 2, n - 1, -1, 1, n + m - 2 == 0, false};
    case GradientDirection::DiagonalDown:
        return {n + m - 2, 0, 1, 1, n + m - 2 == 0, false};
    case GradientDirection::LeftToRight:
        return {m - 1, 0, 0, 1, false, true};
    case GradientDirection::TopToBottom:
        return {n - 1, 0, 1, 0, n == 1, false};
    }
    throw std::invalid_argument("unknown gradient direction");
}

// The most bytes a piece can fill in.
std::size_t LargestFill(const TemplatePiece& piece) {
    switch (piece.kind) {
    case Kind::Text:
        return piece.text.size();
    case Kind::HexUpper:
    case Kind::HexLower:
        return 6;
    case Kind::Red:
    case Kind::Green:
    case Kind::Blue:
        return 3;
    case Kind::Character:
        return 0;
    }
    return 0;
}

void AppendDecimal(std::string& out, std::uint8_t value) {
    if (value >= 100) {
        out.push_back(static_cast<char>('0' + value / 100));
    }
    if (value >= 10) {
        out.push_back(static_cast<char>('0' + value / 10 % 10));
    }
    out.push_back(static_cast<char>('0' + value % 10));
}

// The text of one piece for a colour; a character piece gives nothing.
void AppendFill(std::string& out, const TemplatePiece& piece, Rgb color) {
    std::array<char, 8> hex;
    switch (piece.kind) {
    case Kind::Text:
        out += piece.text;
        return;
    case Kind::HexUpper:
    case Kind::HexLower:
        FormatHexColor(color.red, color.green, color.blue, hex);
        if (piece.kind == Kind::HexLower) {
            std::transform(hex.begin(), hex.begin() + 6, hex.begin(), [](char c) {
                return c >= 'A' && c <= 'F' ? static_cast<char>(c - 'A' + 'a') : c;
            });
        }
        out.append(hex.data(), 6);
        return;
    case Kind::Red:
        AppendDecimal(out, color.red);
        return;
    case Kind::Green:
        AppendDecimal(out, color.green);
        return;
    case Kind::Blue:
        AppendDecimal(out, color.blue);
        return;
    case Kind::Character:
        return;
    }
}

// A piece of text of at most kPieceRoom bytes, copied in one fixed step.
struct ShortText {
    std::array<char, kPieceRoom> bytes{};
    std::size_t size = 0;
};

struct ColorEntry {
    int k = -1;
    Rgb color;
    // The cell's text before and after its one character, when both are short.
    ShortText open;
    ShortText close;
    // Otherwise the text between the characters: one more than there are {c}.
    std::vector<std::string> between;
};

// The colour and the spelled text of each place along the gradient, each made
// once: a block has at most d + 1 colours but many more characters.
// Direct-mapped on k, so that streamed blocks of huge span stay within a
// fixed size.
class ColorTable {
public:
    ColorTable(Rgb first, Rgb last, int span, const FormatDescription& format)
        : m_first(first), m_last(last), m_span(span), m_format(format), m_short(IsShort(format)),
          m_entries(std::bit_ceil(std::min(static_cast<std::size_t>(span) + 1, kMaxCachedColors))),
          m_mask(m_entries.size() - 1) {
        Fill(m_firstEntry, first);
    }

    // Whether every entry has its text in `open` and `close`.
    bool IsShort() const { return m_short; }

    // Degenerate characters take the first colour without the division.
    const ColorEntry& First() const { return m_firstEntry; }

    const ColorEntry& At(int k) {
        ColorEntry& entry = m_entries[static_cast<std::size_t>(k) & m_mask];
        if (entry.k != k) {
            entry.k = k;
            Fill(entry, GradientColor(m_first, m_last, k, m_span));
        }
        return entry;
    }

private:
    static bool IsShort(const FormatDescription& format) {
        std::size_t characters = 0;
        std::size_t room[2] = {0, 0};
        for (const TemplatePiece& piece : format.cell) {
            characters += piece.kind == Kind::Character ? 1 : 0;
            room[std::min<std::size_t>(characters, 1)] += LargestFill(piece);
        }
        return characters == 1 && room[0] <= kPieceRoom && room[1] <= kPieceRoom;
    }

    void Fill(ColorEntry& entry, Rgb color) const {
        entry.color = color;
        entry.between.assign(1, std::string());
        for (const TemplatePiece& piece : m_format.cell) {
            if (piece.kind == Kind::Character) {
                entry.between.emplace_back();
            } else {
                AppendFill(entry.between.back(), piece, color);
            }
        }
        if (m_short) {
            for (auto [text, piece] : {std::pair{&entry.open, &entry.between[0]},
                                       std::pair{&entry.close, &entry.between[1]}}) {
                text->size = piece->size();
                std::copy(piece->begin(), piece->end(), text->bytes.begin());
            }
            entry.between.clear();
        }
    }

    Rgb m_first;
    Rgb m_last;
    int m_span;
    const FormatDescription& m_format;
    bool m_short;
    ColorEntry m_firstEntry;
    std::vector<ColorEntry> m_entries;
    std::size_t m_mask;
};

// Writes the output through a pointer into a string it sizes ahead: a
// std::string append per piece costs more than copying the piece.
class OutputWriter {
public:
    OutputWriter(std::string& out, const FormatDescription& format, bool shortCells)
        : m_out(out), m_lineEnd(format.lineEnd), m_controlsReplaced(format.controlsReplaced),
          m_shortCells(shortCells) {
        Resume();
    }

    // Makes room for `bytes` more at once, so that writing them never grows the string.
    void Reserve(std::size_t bytes) {
        if (Room() < bytes) {
            Grow(bytes);
        }
    }

    void Cell(const ColorEntry& entry, std::string_view character) {
        if (m_controlsReplaced && IsControlCharacter(character)) {
            character = kReplacementCharacter;
        }
        if (!m_shortCells) {
            LongCell(entry, character);
            return;
        }
        // The text around the character is copied in steps of a fixed size,
        // which the compiler turns into a few moves, and the pointer then
        // advances by its real size; near the end of the room it is exact.
        const std::size_t bytes = entry.open.size + character.size() + entry.close.size;
        if (Room() < bytes + 2 * kPieceRoom) {
            if (Room() < bytes) {
                Grow(std::max(bytes, kGrowth));
            }
            m_pos = Copy(m_pos, entry.open.bytes.data(), entry.open.size);
            m_pos = Copy(m_pos, character.data(), character.size());
            m_pos = Copy(m_pos, entry.close.bytes.data(), entry.close.size);
            return;
        }
        std::memcpy(m_pos, entry.open.bytes.data(), kPieceRoom);
        m_pos += entry.open.size;
        // Most characters are one or two bytes; a memcpy call of unknown size
        // costs more than the cell.
        if (character.size() <= 2) {
            m_pos[0] = character[0];
            m_pos[character.size() - 1] = character.back();
            m_pos += character.size();
        } else {
            m_pos = Copy(m_pos, character.data(), character.size());
        }
        std::memcpy(m_pos, entry.close.bytes.data(), kPieceRoom);
        m_pos += entry.close.size;
    }

    void LineEnd() {
        if (Room() < m_lineEnd.size()) {
            Grow(std::max(m_lineEnd.size(), kGrowth));
        }
        m_pos = Copy(m_pos, m_lineEnd.data(), m_lineEnd.size());
    }

    std::size_t Used() const { return static_cast<std::size_t>(m_pos - m_out.data()); }

    // Cuts the string to what has been written, for whoever reads it next.
    std::string& Commit() {
        m_out.resize(Used());
        return m_out;
    }

    // Carries on at the end of the string, which someone else may have changed.
    void Resume() {
        m_pos = m_out.data() + m_out.size();
        m_end = m_pos;
    }

private:
    // The step in which the string grows when its size was not reserved ahead.
    static constexpr std::size_t kGrowth = 4096;

    void LongCell(const ColorEntry& entry, std::string_view character) {
        std::size_t bytes = 0;
        for (const std::string& text : entry.between) {
            bytes += text.size() + character.size();
        }
        if (Room() < bytes) {
            Grow(std::max(bytes, kGrowth));
        }
        for (std::size_t piece = 0; piece < entry.between.size(); ++piece) {
            if (piece > 0) {
                m_pos = Copy(m_pos, character.data(), character.size());
            }
            m_pos = Copy(m_pos, entry.between[piece].data(), entry.between[piece].size());
        }
    }

    std::size_t Room() const { return static_cast<std::size_t>(m_end - m_pos); }

    void Grow(std::size_t bytes) {
        const std::size_t used = Used();
        m_out.resize(used + bytes);
        m_pos = m_out.data() + used;
        m_end = m_out.data() + m_out.size();
    }

    static char* Copy(char* to, const char* from, std::size_t bytes) {
        std::memcpy(to, from, bytes);
        return to + bytes;
    }

    std::string& m_out;
    std::string_view m_lineEnd;
    bool m_controlsReplaced;
    bool m_shortCells;
    char* m_pos = nullptr;
    char* m_end = nullptr;
};

// Calls `each` with every character of a line of `length` characters; a line
// with as many bytes as characters is one byte per character.
template <typename Each> void ForEachCharacter(std::string_view line, int length, Each&& each) {
    if (static_cast<std::size_t>(length) == line.size()) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            each(line.substr(i, 1));
        }
        return;
    }
    CharacterCursor cursor(line);
    for (std::string_view character = cursor.Next(); !character.empty();
         character = cursor.Next()) {
        each(character);
    }
}

// The one procedure behind every direction, every format and both callers:
// writes each line and reports each character with its colour, then each
// line's end.
template <typename OnCharacter, typename OnLineEnd>
void WalkBlock(const TextBlock& block, const Course& course, ColorTable& colors,
               OutputWriter& output, OnCharacter&& onCharacter, OnLineEnd&& onLineEnd) {
    for (int r = 0; r < block.lineCount(); ++r) {
        const auto line = static_cast<std::size_t>(r);
        const int length = block.lineLengths()[line];
        const bool degenerate =
            course.degenerateBlock || (course.degenerateOneCharacterLine && length == 1);
        int k = course.firstK + course.kPerLine * r;
        ForEachCharacter(block.lines()[line], length, [&](std::string_view character) {
            const ColorEntry& entry = degenerate ? colors.First() : colors.At(k);
            output.Cell(entry, character);
            onCharacter(character, entry.color);
            k += course.kPerCharacter;
        });
        output.LineEnd();
        onLineEnd();
    }
}

std::size_t CharacterCount(const TextBlock& block) {
    std::size_t count = 0;
    for (int length : block.lineLengths()) {
        count += static_cast<std::size_t>(length);
    }
    return count;
}

// The most that the block's output can take: for the formats of fixed-size
// cells (font among them) exactly what it takes.
std::size_t LargestOutput(const TextBlock& block, const FormatDescription& format) {
    std::size_t markup = 0;
    std::size_t characters = 0;
    for (const TemplatePiece& piece : format.cell) {
        markup += LargestFill(piece);
        characters += piece.kind == Kind::Character ? 1 : 0;
    }
    // A replaced control takes the three bytes of U+FFFD instead of one or two.
    const std::size_t largestGrowth = format.controlsReplaced ? 2 : 0;
    std::size_t size = CharacterCount(block) * (markup + characters * largestGrowth);
    for (const std::string& line : block.lines()) {
        size += line.size() * characters + format.lineEnd.size();
    }
    return size;
}

// The pens move by widths from a call that the compiler cannot see into, so
// they are placed after the walk, which then keeps its state in registers.
void PlacePens(std::vector<PreviewGlyph>& glyphs, const std::vector<int>& lineLengths,
               const PreviewMetrics& metrics) {
    auto glyph = glyphs.begin();
    int y = kPenOrigin;
    for (const int length : lineLengths) {
        int x = kPenOrigin;
        for (int i = 0; i < length; ++i, ++glyph) {
            glyph->x = x;
            glyph->y = y;
            x += metrics.charWidth(glyph->character);
        }
        y += metrics.lineAdvance;
    }
}

} // namespace

Rgb GradientColor(Rgb first, Rgb last, int k, int d) {
    // 64-bit products: a streamed block's span can be far above what 32 bits
    // can multiply by 255. `/` truncates toward zero, as the colours require.
    const auto channel = [k, d](std::uint8_t from, std::uint8_t to) {
        const std::int64_t step = (static_cast<std::int64_t>(to) - from) * k / d;
        return static_cast<std::uint8_t>(from + step);
    };
    return Rgb{channel(first.red, last.red), channel(first.green, last.green),
               channel(first.blue, last.blue)};
}

GradientResult GenerateGradient(const TextBlock& block, Rgb first, Rgb last,
                                GradientDirection direction, const PreviewMetrics& metrics,
                                const FormatDescription& format) {
    GradientResult result;
    if (block.lineCount() == 0) {
        return result;
    }
    const Course course = CourseOf(direction, block.lineCount(), block.longestLine());
    ColorTable colors(first, last, course.span, format);
    OutputWriter output(result.html, format, colors.IsShort());
    output.Reserve(LargestOutput(block, format));
    result.glyphs.reserve(CharacterCount(block));
    WalkBlock(
        block, course, colors, output,
        [&result](std::string_view character, Rgb color) {
            result.glyphs.push_back(PreviewGlyph{character, color, 0, 0});
        },
        [] {});
    output.Commit();
    PlacePens(result.glyphs, block.lineLengths(), metrics);
    return result;
}

GradientResult GenerateGradient(const TextBlock& block, Rgb first, Rgb last,
                                GradientDirection direction, const PreviewMetrics& metrics) {
    return GenerateGradient(block, first, last, direction, metrics,
                            DescribeFormat(OutputFormat::Font));
}

void WriteGradient(const TextBlock& block, Rgb first, Rgb last, GradientDirection direction,
                   const FormatDescription& format, std::string& out,
                   const std::function<void(std::string&)>& flush) {
    if (block.lineCount() == 0) {
        return;
    }
    const Course course = CourseOf(direction, block.lineCount(), block.longestLine());
    ColorTable colors(first, last, course.span, format);
    OutputWriter output(out, format, colors.IsShort());
    const auto handOn = [&] {
        if (flush) {
            flush(output.Commit());
            output.Resume();
        }
    };
    WalkBlock(
        block, course, colors, output,
        [&](std::string_view, Rgb) {
            if (output.Used() >= kStreamChunk) {
                handOn();
            }
        },
        handOn);
    output.Commit();
}

void WriteGradientHtml(const TextBlock& block, Rgb first, Rgb last, GradientDirection direction,
                       std::string& out, const std::function<void(std::string&)>& flush) {
    WriteGradient(block, first, last, direction, DescribeFormat(OutputFormat::Font), out, flush);
}

} // namespace hueloom
