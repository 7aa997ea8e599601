/*
 * Gathers coloured pieces into lines and answers questions about the finished text. Pieces collect
 * in the current line, where neighbours of one colour are joined; LineEnd takes the writer's own
 * closers off that line and moves it into the result. Finish comes last, because it moves the
 * result out of the builder. Questions about characters look at a line's joined text, so that a
 * character lying across two runs counts once.
 */
#include "core/colored_text.h"

#include "core/markup_scan.h"
#include "core/utf8_text.h"

#include <algorithm>
#include <iterator>

namespace hueloom {
namespace {

// What BidiClosers writes: U+202C and U+2069, three bytes each.
constexpr std::string_view kPopDirectional = "\u202C";
constexpr std::string_view kPopIsolate = "\u2069";

bool EndsInCloser(std::string_view text) {
    return text.ends_with(kPopDirectional) || text.ends_with(kPopIsolate);
}

} // namespace

bool ColoredText::HasColor() const {
    return std::any_of(lines.begin(), lines.end(), [](const ColoredLine& line) {
        return std::any_of(line.begin(), line.end(),
                           [](const ColoredRun& run) { return run.color.has_value(); });
    });
}

std::string ColoredText::PlainText() const {
    std::string text;
    for (const ColoredLine& line : lines) {
        text += LineText(line);
        text += '\n';
    }
    return text;
}

std::string LineText(const ColoredLine& line) {
    std::string text;
    for (const ColoredRun& run : line) {
        text += run.text;
    }
    return text;
}

std::size_t ColoredText::Characters() const {
    std::size_t characters = 0;
    for (const ColoredLine& line : lines) {
        characters += CountCharacters(LineText(line));
    }
    return characters;
}

std::optional<ColorEnds> ColoredText::EndsOfFirst(std::size_t characters) const {
    std::optional<ColorEnds> ends;
    std::size_t counted = 0;
    for (auto line = lines.begin(); line != lines.end() && counted < characters; ++line) {
        const std::string text = LineText(*line);
        CharacterCursor cursor(text);
        auto run = line->begin();
        std::size_t runEnd = 0;
        std::size_t at = 0;
        for (std::string_view c = cursor.Next(); !c.empty() && counted < characters;
             c = cursor.Next(), ++counted) {
            // `run` stands one past the run that holds `at`, hence the prev below. With runs "ab"
            // and "c", place 0 moves it on and sets runEnd to 2, place 1 leaves it, and place 2
            // moves it on again.
            for (; at >= runEnd; ++run) {
                runEnd += run->text.size();
            }
            if (const std::optional<Rgb> color = std::prev(run)->color) {
                // The first coloured character sets both ends; later ones replace the last alone.
                ends = ColorEnds{ends ? ends->first : *color, *color};
            }
            at += c.size();
        }
    }
    return ends;
}

void ColoredTextBuilder::Text(std::string_view text, std::optional<Rgb> color) {
    if (text.empty()) {
        return;
    }
    // Two pieces without a colour compare equal and are joined as well.
    if (!m_line.empty() && m_line.back().color == color) {
        m_line.back().text += text;
    } else {
        m_line.push_back({std::string(text), color});
    }
}

void ColoredTextBuilder::Unknown(std::string_view markup, std::optional<Rgb> color) {
    UnknownMarkup& unknown = m_text.unknown;
    if (unknown.count++ == 0) {
        unknown.first = markup;
        // `lines` holds the finished lines, so the current one is one more, counted from 1.
        unknown.line = m_text.lines.size() + 1;
    }
    Text(markup, color);
}

void ColoredTextBuilder::DropWritersClosers(bool closersMayBeColored) {
    // A line that ends in neither closer is left before its runs are joined.
    if (m_line.empty() || !EndsInCloser(m_line.back().text)) {
        return;
    }
    // The closers stand at the end of the line, in the runs they may be in.
    std::size_t eligible = 0;
    std::string line;
    for (const ColoredRun& run : m_line) {
        // Counts the bytes at the end of the line that may be closers. Where closers are bare
        // text, a coloured run sets the count back to 0: a red "ab" and then three uncoloured
        // bytes leave 3.
        eligible = run.color && !closersMayBeColored ? 0 : eligible + run.text.size();
        line += run.text;
    }
    std::size_t tail = WritersClosersAtEnd(line, eligible);
    while (tail > 0) {
        ColoredRun& last = m_line.back();
        // The closers can be spread over runs: a tail of 6 after a last run of 3 bytes takes that
        // run whole, then 3 bytes of the one before.
        const std::size_t cut = std::min(tail, last.text.size());
        last.text.resize(last.text.size() - cut);
        tail -= cut;
        if (last.text.empty()) {
            m_line.pop_back();
        }
    }
}

void ColoredTextBuilder::LineEnd(bool closersMayBeColored) {
    DropWritersClosers(closersMayBeColored);
    m_text.lines.push_back(std::move(m_line));
    // A moved-from vector has no promised content, so it is cleared before the next line uses it.
    m_line.clear();
}

ColoredText ColoredTextBuilder::Finish() {
    if (!m_line.empty()) {
        m_text.lines.push_back(std::move(m_line));
        m_line.clear();
    }
    // A member is not moved by a plain return; without std::move the whole text would be copied.
    return std::move(m_text);
}

} // namespace hueloom
