/*
 * Writes coloured text in an output format, appending to the caller's string. WithSpelling
 * supplies the spelling for the format, and WriteLines goes through the lines in order: Colors
 * gives each character a colour, and the savings emitter passes them on to TextWriter, which
 * spells the openings, text and closings. The MiniMessage gradient has its own overload with one
 * tag for a line. The picture format and a text without a colour are refused by an exception
 * before anything is appended.
 */
#include "core/colored_text_writer.h"

#include "core/input_rules.h"
#include "core/savings_emitter.h"
#include "core/spelling_traits.h"
#include "core/utf8_text.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <vector>

namespace hueloom {
namespace {

using namespace detail;

struct Entry {
    Rgb color;
};

// The emitter's way to the output. It holds references, so the spelling and the string must
// outlive it.
template <typename Spelling> class TextWriter {
public:
    TextWriter(const Spelling& spelling, std::string& out) : m_spelling(spelling), m_out(out) {}

    void Open(const Entry& entry) {
        std::array<char, Spelling::kOpeningSize> opening;
        // An opening of varying length reports how much of the array it used; a fixed one fills
        // the array, so the array's size is its length.
        if constexpr (kOpeningVaries<Spelling>) {
            m_out.append(opening.data(), m_spelling.Opening(entry.color, opening));
        } else {
            m_spelling.Opening(entry.color, opening);
            m_out.append(opening.data(), opening.size());
        }
    }
    void Text(std::string_view text) { m_out += text; }
    void Close(const Entry& entry) {
        // A closing that varies is spelled from the colour, which is why Close is given the entry;
        // otherwise it is a constant.
        if constexpr (kClosingVaries<Spelling>) {
            std::array<char, Spelling::kClosingSize> closing;
            m_out.append(closing.data(), m_spelling.Closing(entry.color, closing));
        } else {
            m_out += Spelling::kClosing;
        }
    }
    void LineEnd(std::string_view closers) {
        // The closers go before the line end, so that bidirectional controls are closed within
        // their own line.
        m_out += closers;
        m_out += LineEndOf(m_spelling);
    }

private:
    const Spelling& m_spelling;
    std::string& m_out;
};

// One character of a line with the colour it is written in.
struct Placed {
    std::string_view character;
    Rgb color;
};

// The characters of each line, each with a colour (see WriteColoredText).
class Colors {
public:
    // Starts with the first colour in the whole text, so that uncoloured lines before it have one
    // to take.
    explicit Colors(const ColoredText& text) {
        for (const ColoredLine& line : text.lines) {
            for (const ColoredRun& run : line) {
                if (run.color) {
                    m_carried = *run.color;
                    return;
                }
            }
        }
        throw std::invalid_argument("the text has no colour");
    }

    // Text without a colour takes the one before it, or at the start of a line the line's first.
    // Uncoloured "a", red "b", uncoloured "c" and blue "d" become red, red, red and blue, and an
    // uncoloured next line is blue. Lines must therefore come in order. The result views the text
    // in `line`, which has to outlive it.
    std::vector<Placed> Line(const ColoredLine& line) {
        std::optional<Rgb> color;
        for (const ColoredRun& run : line) {
            if (run.color) {
                color = run.color;
                break;
            }
        }
        // From here on `color` has a value, which the dereferences below need.
        color = color.value_or(m_carried);
        std::vector<Placed> placed;
        for (const ColoredRun& run : line) {
            color = run.color.value_or(*color);
            CharacterCursor cursor(run.text);
            for (std::string_view c = cursor.Next(); !c.empty(); c = cursor.Next()) {
                placed.push_back({c, *color});
            }
        }
        // An empty line arrives here with the carried colour unchanged.
        m_carried = *color;
        return placed;
    }

private:
    Rgb m_carried;
};

template <typename Spelling>
void WriteLines(const Spelling& spelling, const ColoredText& text, const Savings& savings,
                bool html, std::string& out) {
    TextWriter<Spelling> writer(spelling, out);
    Colors colors(text);
    // Keeping spaces is passed on for HTML formats alone.
    const detail::SavingsChoice choice{savings.merge, savings.plainBlanks,
                                       savings.keepSpaces && html};
    detail::SavingsEmitter<TextWriter<Spelling>, Entry> emitter(writer, choice, Spelling::kInRun);
    for (std::size_t r = 0; r < text.lines.size(); ++r) {
        if constexpr (kHasLineStart<Spelling>) {
            std::array<char, Spelling::kLineStartSize> start;
            // This goes straight to the string the emitter also writes to, so it has to come
            // before the line's first character.
            out.append(start.data(), Spelling::LineStart(static_cast<int>(r), start));
        }
        const std::vector<Placed> line = colors.Line(text.lines[r]);
        // An empty line sends no characters but still gets its line end below.
        for (std::size_t i = 0; i < line.size(); ++i) {
            emitter.Character({line[i].color}, ShownAs<Spelling>(line[i].character),
                              i + 1 == line.size());
        }
        // The closers are worked out afresh from the line's text, since
        // ColoredTextBuilder::LineEnd takes away those that an earlier writing put there.
        emitter.LineEnd(BidiClosers(LineText(text.lines[r])));
    }
}

// A line is one tag from its first character's colour to its last's.
void WriteLines(const MiniMessageGradientSpelling& spelling, const ColoredText& text,
                const Savings&, bool, std::string& out) {
    using Spelling = MiniMessageGradientSpelling;
    // Colours between the two ends are not written: a line of red, green and blue becomes a
    // gradient from red to blue. The savings do not apply, as there is one tag for the line.
    Colors colors(text);
    for (const ColoredLine& colored : text.lines) {
        const std::vector<Placed> line = colors.Line(colored);
        // An empty line has no first or last character to take a colour from, so it gets its line
        // end and no tag.
        if (!line.empty()) {
            std::array<char, Spelling::kOpeningSize> first;
            std::array<char, Spelling::kOpeningSize> last;
            spelling.Opening(line.front().color, first);
            spelling.Opening(line.back().color, last);
            out += Spelling::kTagOpen;
            out.append(first.data(), first.size());
            out += ':';
            out.append(last.data(), last.size());
            out += '>';
            for (const Placed& placed : line) {
                out += Spelling::Shown(placed.character);
            }
            // The closers belong inside the tag, after the text whose controls they close.
            out += BidiClosers(LineText(colored));
            out += Spelling::kTagClose;
        }
        out += spelling.LineEnd();
    }
}

} // namespace

void WriteColoredText(const ColoredText& text, OutputFormatId format, const UserTemplate& user,
                      const Savings& savings, std::string& out) {
    // Refused here, before a spelling is chosen, because this writer has only the text and not the
    // block the picture needs.
    if (format == OutputFormatId::Svg) {
        throw std::invalid_argument("the picture is drawn from the window's block");
    }
    // The lambda is compiled once for each spelling type; overload resolution prefers the plain
    // WriteLines for the gradient's spelling and takes the template for the others.
    WithSpelling(format, user, [&]<typename Spelling>(Spelling spelling) {
        WriteLines(spelling, text, savings, InfoOf(format).html, out);
    });
}

} // namespace hueloom
