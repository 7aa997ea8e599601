#include "core/gradient.h"

#include "core/input_rules.h"
#include "core/savings_emitter.h"
#include "core/spelling_traits.h"
#include "core/stop_gradient.h"
#include "core/stops_between.h"
#include "core/utf8_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace hueloom {

namespace {

// Streamed text is handed on at least this often, also inside one long line.
constexpr std::size_t kStreamChunk = 64 * 1024;
// The most colours kept formatted at once; only streamed blocks of huge span reach it.
constexpr std::size_t kMaxCachedColors = 4096;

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

// What comes before each line, at most; nothing for most spellings.
template <typename Spelling> constexpr std::size_t LineStartRoom() {
    if constexpr (kHasLineStart<Spelling>) {
        return Spelling::kLineStartSize;
    } else {
        return 0;
    }
}

// The room of a closing: its fixed text, or the most a varying one takes.
template <typename Spelling> constexpr std::size_t ClosingRoom() {
    if constexpr (kClosingVaries<Spelling>) {
        return Spelling::kClosingSize;
    } else {
        return Spelling::kClosing.size();
    }
}

// The markup around one character, beside the character's own bytes; for a
// spelling whose texts vary, the most it can take.
template <typename Spelling>
constexpr std::size_t kElementMarkup = Spelling::kOpeningSize + ClosingRoom<Spelling>();

// The longest a character can become: "&amp;" for an ampersand.
constexpr std::size_t kLargestGrowth = 4;

// The length of a text that varies; nothing, and no room, for a fixed one.
template <bool Varies> struct TextLength { std::uint8_t size = 0; };
template <> struct TextLength<false> {};

template <typename Spelling> struct ColorEntry {
    int k = -1;
    Rgb color;
    std::array<char, Spelling::kOpeningSize> prefix;
    [[no_unique_address]] TextLength<kOpeningVaries<Spelling>> prefixLength;
    std::array<char, kClosingVaries<Spelling> ? ClosingRoom<Spelling>() : 0> suffix;
    [[no_unique_address]] TextLength<kClosingVaries<Spelling>> suffixLength;
};

// The colour and opening of each place along the gradient, each made once:
// a block has at most d + 1 colours but many more characters. Direct-mapped on
// k, so that streamed blocks of huge span stay within a fixed size.
template <typename Spelling> class ColorTable {
    using ColorEntry = hueloom::ColorEntry<Spelling>;

public:
    // The stops' colours between them are worked out (in any space but rgb,
    // converted) once per place, when a character first needs them.
    ColorTable(const Spelling& spelling, const GradientRequest& request, int span)
        : m_spelling(spelling), m_gradient(request.stops, request.colorSpace, request.mirror, span),
          m_entries(std::bit_ceil(std::min(static_cast<std::size_t>(span) + 1, kMaxCachedColors))),
          m_mask(m_entries.size() - 1), m_readable(request.readable) {
        Fill(m_firstEntry, request.first());
    }

    // Degenerate characters take the first colour without the division.
    const ColorEntry& First() const { return m_firstEntry; }

    const ColorEntry& At(int k) {
        ColorEntry& entry = m_entries[static_cast<std::size_t>(k) & m_mask];
        if (entry.k != k) {
            entry.k = k;
            Fill(entry, m_gradient.At(k));
        }
        return entry;
    }

private:
    void Fill(ColorEntry& entry, Rgb color) const {
        if (m_readable) {
            color = ReadableColor(color, m_readable->background, m_readable->minContrast);
        }
        entry.color = color;
        if constexpr (kOpeningVaries<Spelling>) {
            entry.prefixLength.size =
                static_cast<std::uint8_t>(m_spelling.Opening(color, entry.prefix));
        } else {
            m_spelling.Opening(color, entry.prefix);
        }
        if constexpr (kClosingVaries<Spelling>) {
            entry.suffixLength.size =
                static_cast<std::uint8_t>(m_spelling.Closing(color, entry.suffix));
        }
    }

    const Spelling& m_spelling;
    StopGradient m_gradient;
    ColorEntry m_firstEntry;
    std::vector<ColorEntry> m_entries;
    std::size_t m_mask;
    std::optional<Readability> m_readable;
};

// Writes the output through a pointer into a string it sizes ahead: a
// std::string append per piece costs more than copying the piece.
template <typename Spelling> class OutputWriter {
    static constexpr std::size_t kPrefixSize = Spelling::kOpeningSize;

public:
    OutputWriter(const Spelling& spelling, std::string& out) : m_spelling(spelling), m_out(out) {
        Resume();
    }

    // Makes room for `bytes` more at once, so that writing them never grows the string.
    void Reserve(std::size_t bytes) {
        if (Room() < bytes) {
            Grow(bytes);
        }
    }

    void Element(const ColorEntry<Spelling>& entry, std::string_view character) {
        if constexpr (kShowsOtherwise<Spelling>) {
            character = Spelling::Shown(character);
        }
        const std::size_t bytes = kElementMarkup<Spelling> + character.size();
        if (Room() < bytes) {
            Grow(std::max(bytes, kGrowth));
        }
        // A text that varies is copied with its whole room, a fixed number of
        // moves, and the pointer then moves on by the text's own size.
        m_pos = Copy(m_pos, entry.prefix.data(), kPrefixSize);
        if constexpr (kOpeningVaries<Spelling>) {
            m_pos -= kPrefixSize - entry.prefixLength.size;
        }
        // Most characters are one or two bytes; a memcpy call of unknown size
        // costs more than the element.
        if (character.size() <= 2) {
            m_pos[0] = character[0];
            m_pos[character.size() - 1] = character.back();
            m_pos += character.size();
        } else {
            m_pos = Copy(m_pos, character.data(), character.size());
        }
        if constexpr (kClosingVaries<Spelling>) {
            m_pos = Copy(m_pos, entry.suffix.data(), entry.suffix.size());
            m_pos -= entry.suffix.size() - entry.suffixLength.size;
        } else {
            m_pos = Copy(m_pos, Spelling::kClosing.data(), Spelling::kClosing.size());
        }
    }

    // The pieces of an element, for the savings that write several
    // characters, or none, inside one.
    void Open(const ColorEntry<Spelling>& entry) {
        Reserve(kGrowth);
        m_pos = Copy(m_pos, entry.prefix.data(), kPrefixSize);
        if constexpr (kOpeningVaries<Spelling>) {
            m_pos -= kPrefixSize - entry.prefixLength.size;
        }
    }
    void Text(std::string_view text) {
        Reserve(std::max(text.size(), kGrowth));
        m_pos = Copy(m_pos, text.data(), text.size());
    }
    void Close(const ColorEntry<Spelling>& entry) {
        Reserve(kGrowth);
        if constexpr (kClosingVaries<Spelling>) {
            m_pos = Copy(m_pos, entry.suffix.data(), entry.suffixLength.size);
        } else {
            m_pos = Copy(m_pos, Spelling::kClosing.data(), Spelling::kClosing.size());
        }
    }

    void LineStart(int line) {
        if constexpr (kHasLineStart<Spelling>) {
            Reserve(Spelling::kLineStartSize);
            std::array<char, Spelling::kLineStartSize> start;
            const std::size_t size = Spelling::LineStart(line, start);
            m_pos = Copy(m_pos, start.data(), size);
        }
    }

    // `closers` end what the line's bidirectional controls left open, so that
    // they reach no further than the line.
    void LineEnd(std::string_view closers) {
        const std::string_view lineEnd = LineEndOf(m_spelling);
        if (Room() < closers.size() + lineEnd.size()) {
            Grow(std::max(closers.size() + lineEnd.size(), kGrowth));
        }
        if (!closers.empty()) {
            m_pos = Copy(m_pos, closers.data(), closers.size());
        }
        m_pos = Copy(m_pos, lineEnd.data(), lineEnd.size());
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

    const Spelling& m_spelling;
    std::string& m_out;
    char* m_pos = nullptr;
    char* m_end = nullptr;
};

// Calls `each` with every character of a line of `length` characters, while
// it returns true; a line with as many bytes as characters is one byte per
// character. Returns whether it went through the whole line.
template <typename Each> bool ForEachCharacter(std::string_view line, int length, Each&& each) {
    if (static_cast<std::size_t>(length) == line.size()) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (!each(line.substr(i, 1))) {
                return false;
            }
        }
        return true;
    }
    CharacterCursor cursor(line);
    for (std::string_view character = cursor.Next(); !character.empty();
         character = cursor.Next()) {
        if (!each(character)) {
            return false;
        }
    }
    return true;
}

// What a caller's look at one character says: go on, unless it says to stop.
template <typename OnCharacter>
bool GoesOn(OnCharacter& onCharacter, std::string_view character, Rgb color) {
    if constexpr (std::is_void_v<decltype(onCharacter(character, color))>) {
        onCharacter(character, color);
        return true;
    } else {
        return onCharacter(character, color);
    }
}

std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) {
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }
    return count;
}

// Counts what OutputWriter would write, in code points, without writing it.
template <typename Spelling> class LengthCounter {
public:
    explicit LengthCounter(const Spelling& spelling)
        : m_lineEndLength(CodePoints(LineEndOf(spelling))) {}

    void Open(const ColorEntry<Spelling>& entry) {
        std::size_t size = Spelling::kOpeningSize;
        if constexpr (kOpeningVaries<Spelling>) {
            size = entry.prefixLength.size;
        }
        m_length += CodePoints({entry.prefix.data(), size});
        ++m_elements;
    }
    void Text(std::string_view text) { m_length += CodePoints(text); }
    void Close(const ColorEntry<Spelling>& entry) {
        if constexpr (kClosingVaries<Spelling>) {
            m_length += CodePoints({entry.suffix.data(), entry.suffixLength.size});
        } else {
            m_length += kClosingLength;
        }
    }
    void Element(const ColorEntry<Spelling>& entry, std::string_view character) {
        Open(entry);
        Text(ShownAs<Spelling>(character));
        Close(entry);
    }
    void LineStart(int line) {
        if constexpr (kHasLineStart<Spelling>) {
            std::array<char, Spelling::kLineStartSize> start;
            m_length += CodePoints({start.data(), Spelling::LineStart(line, start)});
        }
    }
    void LineEnd(std::string_view closers) { m_length += CodePoints(closers) + m_lineEndLength; }

    std::size_t Length() const { return m_length; }
    std::size_t Elements() const { return m_elements; }

private:
    static std::size_t FixedClosingLength() {
        if constexpr (kClosingVaries<Spelling>) {
            return 0;
        } else {
            return CodePoints(Spelling::kClosing);
        }
    }

    static inline const std::size_t kClosingLength = FixedClosingLength();
    std::size_t m_lineEndLength;
    std::size_t m_length = 0;
    std::size_t m_elements = 0;
};

// The writer of a spelling that colours whole lines: it holds a line's text
// until its end, then writes the line's tag from the colours of its first and
// last characters and the stops the block's gradient passes between them.
template <> class OutputWriter<MiniMessageGradientSpelling> {
    using Spelling = MiniMessageGradientSpelling;
    using Entry = ColorEntry<Spelling>;

public:
    OutputWriter(const Spelling& spelling, std::string& out)
        : m_out(out), m_lineEnd(spelling.LineEnd()) {}

    // The gradient the lines follow.
    void Follow(const GradientRequest& request, int span) {
        m_stops = request.stops;
        m_mirror = request.mirror;
        m_span = span;
    }

    void Reserve(std::size_t bytes) { m_out.reserve(m_out.size() + bytes); }

    void LineStart(int) {}

    void Element(const Entry& entry, std::string_view character) {
        if (m_line.empty()) {
            m_first = entry;
        }
        m_last = entry;
        m_line += Spelling::Shown(character);
    }

    void LineEnd(std::string_view closers) {
        if (!m_line.empty()) {
            m_out += Spelling::kTagOpen;
            m_out.append(m_first.prefix.data(), m_first.prefix.size());
            // A character of the first colour without the formula (k < 0)
            // means the line has one colour.
            if (m_first.k >= 0) {
                for (const Rgb stop :
                     StopsBetween(m_stops, m_mirror, m_span, m_first.k, m_last.k)) {
                    std::array<char, 6> hex;
                    WriteHexColor(stop, false, hex.data());
                    m_out += ":#";
                    m_out.append(hex.data(), hex.size());
                }
            }
            m_out += ':';
            m_out.append(m_last.prefix.data(), m_last.prefix.size());
            m_out += '>';
            m_out += m_line;
            m_out += closers;
            m_out += Spelling::kTagClose;
            m_line.clear();
        }
        m_out += m_lineEnd;
    }

    std::size_t Used() const { return m_out.size(); }
    std::string& Commit() { return m_out; }
    void Resume() {}

private:
    std::string& m_out;
    std::string_view m_lineEnd;
    std::string m_line; // the line's text so far, as written
    Entry m_first{};
    Entry m_last{};
    std::vector<Rgb> m_stops;
    bool m_mirror = false;
    int m_span = 1;
};

// Counts the whole-line spelling by writing each line and dropping it.
template <> class LengthCounter<MiniMessageGradientSpelling> {
    using Spelling = MiniMessageGradientSpelling;

public:
    explicit LengthCounter(const Spelling& spelling) : m_writer(spelling, m_line) {}

    void Follow(const GradientRequest& request, int span) { m_writer.Follow(request, span); }
    void LineStart(int) {}
    void Element(const ColorEntry<Spelling>& entry, std::string_view character) {
        m_writer.Element(entry, character);
    }
    void LineEnd(std::string_view closers) {
        m_writer.LineEnd(closers);
        m_length += CodePoints(m_line);
        m_line.clear();
    }
    std::size_t Length() const { return m_length; }

private:
    std::string m_line;
    OutputWriter<Spelling> m_writer;
    std::size_t m_length = 0;
};

// The one procedure behind every direction, format and caller: reports each
// line's start with its index, each character with the cached entry of its
// colour and its line's text, then each line's end with the line's text;
// stops early when a character or the line end says so. `lineAt(r)` gives
// line r and its length in characters. With a colour step n, the character
// at position k takes the colour of position n * (k / n).
template <typename Spelling, typename LineAt, typename OnLineStart, typename OnCharacter,
          typename OnLineEnd>
void WalkLines(const GradientRequest& request, const Spelling& spelling, BlockShape shape,
               LineAt&& lineAt, OnLineStart&& onLineStart, OnCharacter&& onCharacter,
               OnLineEnd&& onLineEnd) {
    const int lineCount = shape.lineCount;
    if (lineCount == 0) {
        return;
    }
    const Course course = CourseOf(request.direction, lineCount, shape.longestLine);
    ColorTable<Spelling> colors(spelling, request, course.span);
    const int step = request.colorStep;
    for (int r = 0; r < lineCount; ++r) {
        // Named, not bound: a lambda below takes the text.
        const std::pair<std::string_view, int> line = lineAt(r);
        const std::string_view text = line.first;
        const int length = line.second;
        const bool degenerate =
            course.degenerateBlock || (course.degenerateOneCharacterLine && length == 1);
        int k = course.firstK + course.kPerLine * r;
        onLineStart(r);
        const bool whole = ForEachCharacter(text, length, [&](std::string_view character) {
            const ColorEntry<Spelling>& entry =
                degenerate ? colors.First() : colors.At(step == 1 ? k : k - k % step);
            k += course.kPerCharacter;
            return onCharacter(entry, character, text);
        });
        if (!whole || !onLineEnd(text)) {
            return;
        }
    }
}

bool AnySaving(const Savings& savings) {
    return savings.merge || savings.plainBlanks || savings.keepSpaces;
}

detail::SavingsChoice ChoiceOf(const GradientRequest& request) {
    const Savings& savings = request.savings;
    return {savings.merge, savings.plainBlanks, savings.keepSpaces && InfoOf(request.format).html};
}

// Walks the lines into `writer`: one element a character, or through the
// savings; `onCharacter` and `onLineEnd` see each character and line end after
// it is written, and the line end (or a character, where it returns a bool)
// says whether to go on.
template <typename Spelling, typename Writer, typename LineAt, typename OnCharacter,
          typename OnLineEnd>
void WriteLines(const GradientRequest& request, const Spelling& spelling, BlockShape shape,
                LineAt&& lineAt, Writer& writer, OnCharacter&& onCharacter, OnLineEnd&& onLineEnd) {
    if constexpr (kWholeLine<Spelling>) {
        if (shape.lineCount > 0) {
            writer.Follow(request,
                          CourseOf(request.direction, shape.lineCount, shape.longestLine).span);
        }
    }
    const auto onLineStart = [&writer](int r) { writer.LineStart(r); };
    const auto oneByOne = [&] {
        WalkLines(
            request, spelling, shape, lineAt, onLineStart,
            [&](const ColorEntry<Spelling>& entry, std::string_view character, std::string_view) {
                writer.Element(entry, character);
                return GoesOn(onCharacter, character, entry.color);
            },
            [&](std::string_view text) {
                writer.LineEnd(BidiClosers(text));
                return onLineEnd();
            });
    };
    // A spelling of whole lines has nothing to save: a line is one element.
    if constexpr (kWholeLine<Spelling>) {
        oneByOne();
    } else if (!AnySaving(request.savings)) {
        oneByOne();
    } else {
        detail::SavingsEmitter<Writer, ColorEntry<Spelling>> emitter(writer, ChoiceOf(request),
                                                                     Spelling::kInRun);
        WalkLines(
            request, spelling, shape, lineAt, onLineStart,
            [&](const ColorEntry<Spelling>& entry, std::string_view character,
                std::string_view line) {
                emitter.Character(entry, ShownAs<Spelling>(character),
                                  character.end() == line.end());
                return GoesOn(onCharacter, character, entry.color);
            },
            [&](std::string_view text) {
                emitter.LineEnd(BidiClosers(text));
                return onLineEnd();
            });
    }
}

BlockShape ShapeOf(const TextBlock& block) {
    return {block.lineCount(), block.longestLine()};
}

// Line r of a block held whole, and its length in characters.
auto LinesOf(const TextBlock& block) {
    return [&block](int r) {
        const auto line = static_cast<std::size_t>(r);
        return std::pair<std::string_view, int>(block.lines()[line], block.lineLengths()[line]);
    };
}

template <typename Spelling, typename Writer, typename OnCharacter, typename OnLineEnd>
void WriteBlock(const GradientRequest& request, const Spelling& spelling, Writer& writer,
                OnCharacter&& onCharacter, OnLineEnd&& onLineEnd) {
    const TextBlock& block = request.text;
    WriteLines(request, spelling, ShapeOf(block), LinesOf(block), writer, onCharacter, onLineEnd);
}

// Hands the output on to `flush` after each line and whenever it reaches a chunk.
template <typename Spelling, typename Walk>
void Stream(OutputWriter<Spelling>& writer, const std::function<void(std::string&)>& flush,
            Walk&& walk) {
    const auto handOn = [&] {
        if (flush) {
            flush(writer.Commit());
            writer.Resume();
        }
    };
    walk(
        [&](std::string_view, Rgb) {
            if (writer.Used() >= kStreamChunk) {
                handOn();
            }
        },
        [&] {
            handOn();
            return true;
        });
    writer.Commit();
}

std::size_t CharacterCount(const TextBlock& block) {
    std::size_t count = 0;
    for (int length : block.lineLengths()) {
        count += static_cast<std::size_t>(length);
    }
    return count;
}

// What the output takes, bidirectional closers aside: exactly, for spellings
// of fixed texts (font among them); at most, for the others.
template <typename Spelling>
std::size_t OutputSize(const TextBlock& block, const Spelling& spelling) {
    const std::size_t growth = kShowsOtherwise<Spelling> ? kLargestGrowth : 0;
    std::size_t size = CharacterCount(block) * (kElementMarkup<Spelling> + growth);
    for (const std::string& line : block.lines()) {
        size += LineStartRoom<Spelling>() + line.size() + LineEndOf(spelling).size();
    }
    return size;
}

// The pens move by widths from a call that the compiler cannot see into, so
// they are placed after the walk, which then keeps its state in registers.
void PlacePens(std::vector<PreviewGlyph>& glyphs, const std::vector<int>& lineLengths,
               const PreviewMetrics& metrics) {
    auto glyph = glyphs.begin();
    int y = kPreviewPenOrigin;
    for (const int length : lineLengths) {
        int x = kPreviewPenOrigin;
        for (int i = 0; i < length; ++i, ++glyph) {
            glyph->x = x;
            glyph->y = y;
            x += metrics.charWidth(glyph->character);
        }
        y += metrics.lineAdvance;
    }
}

// Counts the request's output, stopping as soon as it is longer than `cap`.
template <typename Spelling>
LengthCounter<Spelling> Count(const GradientRequest& request, const Spelling& spelling,
                              std::size_t cap) {
    LengthCounter<Spelling> counter(spelling);
    const auto within = [&counter, cap] { return counter.Length() <= cap; };
    WriteBlock(
        request, spelling, counter, [&](std::string_view, Rgb) { return within(); }, within);
    return counter;
}

// The markup of one element, in code points.
template <typename Spelling>
std::size_t MarkupLength(const Spelling& spelling, const ColorEntry<Spelling>& entry) {
    LengthCounter<Spelling> counter(spelling);
    counter.Open(entry);
    counter.Close(entry);
    return counter.Length();
}

// A length that no colour step of the merged request goes below, from its
// one-colour count `oneColor`: every step writes the same text and line ends,
// and at least the elements of one colour (which only line ends and the
// ends of runs divide), each with at least the shortest markup of any colour
// of the gradient. Where every colour's markup is as long, that is the
// one-colour length itself.
template <typename Spelling>
std::size_t ShortestLength(const GradientRequest& merged, const Spelling& spelling,
                           const LengthCounter<Spelling>& oneColor) {
    if constexpr (!kOpeningVaries<Spelling> && !kClosingVaries<Spelling>) {
        return oneColor.Length();
    } else {
        const int span = merged.colorStep - 1;
        ColorTable<Spelling> colors(spelling, merged, span);
        const std::size_t first = MarkupLength(spelling, colors.First());
        std::size_t fewest = first;
        // A span of 0 has no gradient: every character takes the first colour.
        for (int k = 0; span > 0 && k <= span; ++k) {
            fewest = std::min(fewest, MarkupLength(spelling, colors.At(k)));
        }
        return oneColor.Length() - oneColor.Elements() * (first - fewest);
    }
}

} // namespace

GradientResult GenerateGradient(const GradientRequest& request, const PreviewMetrics& metrics) {
    GradientResult result;
    WithSpelling(request.format, request.userTemplate, [&]<typename Spelling>(Spelling spelling) {
        OutputWriter<Spelling> writer(spelling, result.output);
        writer.Reserve(OutputSize(request.text, spelling));
        result.glyphs.reserve(CharacterCount(request.text));
        WriteBlock(
            request, spelling, writer,
            [&result](std::string_view character, Rgb color) {
                result.glyphs.push_back(PreviewGlyph{character, color, 0, 0});
            },
            [] { return true; });
        writer.Commit();
    });
    PlacePens(result.glyphs, request.text.lineLengths(), metrics);
    return result;
}

void ForEachColor(const GradientRequest& request,
                  const std::function<void(std::string_view character, Rgb color)>& each) {
    WithSpelling(request.format, request.userTemplate, [&]<typename Spelling>(Spelling spelling) {
        WalkLines(
            request, spelling, ShapeOf(request.text), LinesOf(request.text), [](int) {},
            [&each](const ColorEntry<Spelling>& entry, std::string_view character,
                    std::string_view) {
                each(character, entry.color);
                return true;
            },
            [](std::string_view) { return true; });
    });
}

void WriteGradient(const GradientRequest& request, std::string& out,
                   const std::function<void(std::string&)>& flush) {
    WithSpelling(request.format, request.userTemplate, [&]<typename Spelling>(Spelling spelling) {
        OutputWriter<Spelling> writer(spelling, out);
        Stream(writer, flush, [&](auto&& onCharacter, auto&& onLineEnd) {
            WriteBlock(request, spelling, writer, onCharacter, onLineEnd);
        });
    });
}

void WriteGradient(const GradientRequest& request, BlockShape shape,
                   const std::function<StreamedLine(int)>& lineAt, std::string& out,
                   const std::function<void(std::string&)>& flush) {
    const auto pairAt = [&lineAt](int r) {
        const StreamedLine line = lineAt(r);
        return std::pair<std::string_view, int>(line.text, line.length);
    };
    WithSpelling(request.format, request.userTemplate, [&]<typename Spelling>(Spelling spelling) {
        OutputWriter<Spelling> writer(spelling, out);
        Stream(writer, flush, [&](auto&& onCharacter, auto&& onLineEnd) {
            WriteLines(request, spelling, shape, pairAt, writer, onCharacter, onLineEnd);
        });
    });
}

std::size_t OutputLength(const GradientRequest& request, std::size_t cap) {
    return WithSpelling(request.format, request.userTemplate,
                        [&]<typename Spelling>(Spelling spelling) {
                            return Count(request, spelling, cap).Length();
                        });
}

Fitting FitToLimit(const GradientRequest& request, std::size_t limit) {
    const TextBlock& block = request.text;
    // From a step above the span on, every position takes the first colour.
    const int span = block.lineCount() == 0
                         ? 0
                         : CourseOf(request.direction, block.lineCount(), block.longestLine()).span;
    GradientRequest merged = request;
    merged.savings.merge = true;
    const int oneColorStep = std::max(span, 0) + 1;
    merged.colorStep = oneColorStep;
    const auto [oneColorLength, shortest] = WithSpelling(
        request.format, request.userTemplate, [&]<typename Spelling>(Spelling spelling) {
            const LengthCounter<Spelling> oneColor = Count(merged, spelling, SIZE_MAX);
            return std::pair(oneColor.Length(), ShortestLength(merged, spelling, oneColor));
        });
    return FitIntoLimit(oneColorStep, limit, oneColorLength, shortest,
                        [&](int step, std::size_t cap) {
                            merged.colorStep = step;
                            return OutputLength(merged, cap);
                        });
}

LengthPlan PlanLength(GradientRequest request, const Around& written) {
    LengthPlan plan;
    plan.request = std::move(request);
    const std::size_t around = written.Length();
    plan.around = around;
    const std::optional<std::size_t> limit = plan.request.savings.limit;
    plan.fitted = plan.request.savings.fit && limit.has_value();
    if (!plan.fitted) {
        plan.length = OutputLength(plan.request) + around;
        return plan;
    }
    // What goes around takes its share of the limit first.
    plan.fitting = FitToLimit(plan.request, *limit - std::min(*limit, around));
    plan.fitting.fits = plan.fitting.fits && around <= *limit;
    plan.request.savings.merge = true;
    plan.request.colorStep = plan.fitting.step;
    plan.length = (plan.fitting.fits ? plan.fitting.length : plan.fitting.oneColorLength) + around;
    return plan;
}

} // namespace hueloom
