#include "core/colored_text.h"

#include "core/markup_scan.h"

#include <algorithm>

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
        for (const ColoredRun& run : line) {
            text += run.text;
        }
        text += '\n';
    }
    return text;
}

void ColoredTextBuilder::Text(std::string_view text, std::optional<Rgb> color) {
    if (text.empty()) {
        return;
    }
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
        unknown.line = m_text.lines.size() + 1;
    }
    Text(markup, color);
}

void ColoredTextBuilder::DropWritersClosers(bool closersMayBeColored) {
    if (m_line.empty() || !EndsInCloser(m_line.back().text)) {
        return;
    }
    // The closers stand at the end of the line, in the runs they may be in.
    std::size_t eligible = 0;
    std::string line;
    for (const ColoredRun& run : m_line) {
        eligible = run.color && !closersMayBeColored ? 0 : eligible + run.text.size();
        line += run.text;
    }
    std::size_t tail = WritersClosersAtEnd(line, eligible);
    while (tail > 0) {
        ColoredRun& last = m_line.back();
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
    m_line.clear();
}

ColoredText ColoredTextBuilder::Finish() {
    if (!m_line.empty()) {
        m_text.lines.push_back(std::move(m_line));
        m_line.clear();
    }
    return std::move(m_text);
}

} // namespace hueloom
