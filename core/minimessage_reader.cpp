/*
 * Turns MiniMessage markup into coloured text for a ColoredTextBuilder. WalkMarkup cuts the input
 * into plain text, line breaks and special bytes; a "<" is matched against the colour, gradient,
 * reset and newline tags, and a tag that fits none of these is handed on as unknown. Open colours
 * form a stack whose top colours plain text. While a gradient is open its text is held back
 * instead, so EndGradient must run before anything else reaches the builder or another gradient
 * opens.
 */
#include "core/dialect_readers.h"
#include "core/markup_scan.h"
#include "core/stop_gradient.h"
#include "core/utf8_text.h"

#include <optional>
#include <string>
#include <vector>

namespace hueloom {
namespace {

// A tag's inside, from "<" to the next ">"; a "<" or a line break before it
// means the first "<" was text. MiniMessage's tags are short.
constexpr std::size_t kLongestTag = 512;

// An empty result means that the "<" is plain text. The search starts at 1 to pass that "<"
// itself; "<>" still counts as a tag, with nothing inside.
std::string_view TagAt(std::string_view rest) {
    const std::size_t end = rest.substr(0, kLongestTag).find_first_of("<>\r\n", 1);
    if (end == std::string_view::npos || rest[end] != '>') {
        return {};
    }
    return rest.substr(0, end + 1);
}

// "color:#rrggbb", "colour:…", "c:…" or "#rrggbb" itself.
std::optional<Rgb> ColorTag(std::string_view inside) {
    // At most one prefix is removed, so "c:c:#ff0000" is no colour.
    for (const std::string_view name : {"color:", "colour:", "c:"}) {
        if (StartsWithNoCase(inside, name)) {
            inside.remove_prefix(name.size());
            break;
        }
    }
    // HexColorValue also takes "#rgb" and "rrggbb"; these two checks keep both forms out.
    return inside.starts_with('#') && inside.size() == 7 ? HexColorValue(inside) : std::nullopt;
}

bool ClosesColor(std::string_view inside) {
    return EqualsNoCase(inside, "/color") || EqualsNoCase(inside, "/colour") ||
           EqualsNoCase(inside, "/c") || (inside.starts_with("/#") && ColorTag(inside.substr(1)));
}

// The colours of "gradient:#a:#b…", two to sixteen; a number after them (the
// tag's phase) is not read.
std::optional<std::vector<Rgb>> GradientTag(std::string_view inside) {
    constexpr std::string_view kName = "gradient";
    if (!StartsWithNoCase(inside, kName)) {
        return std::nullopt;
    }
    inside.remove_prefix(kName.size());
    std::vector<Rgb> stops;
    // For "gradient:#ff0000:#0000ff" the first round takes "#ff0000" and leaves ":#0000ff"; the
    // second finds no further colon, takes the rest and leaves nothing.
    while (inside.starts_with(':')) {
        inside.remove_prefix(1);
        const std::string_view item = inside.substr(0, inside.find(':'));
        inside.remove_prefix(item.size());
        const std::optional<Rgb> color = ColorTag(item);
        if (!color) {
            return std::nullopt;
        }
        stops.push_back(*color);
    }
    // Text left over means that the name went on, as in "gradients".
    if (!inside.empty() || stops.size() < kMinStops || stops.size() > kMaxStops) {
        return std::nullopt;
    }
    return stops;
}

class MiniMessageReader {
public:
    explicit MiniMessageReader(ColoredTextBuilder& out) : m_out(out) {}

    void Read(std::string_view input) {
        WalkMarkup(
            input, "<\\\r\n", [this](std::string_view text) { Text(text); }, [this] { LineEnd(); },
            [this](std::string_view rest) -> std::size_t {
                if (rest.front() != '\\') {
                    return Tag(rest);
                }
                // "\<" gives a plain "<" and takes both bytes, so no tag starts there. Before any
                // other byte, or at the end of the input, the backslash stands for itself and
                // takes one byte.
                const bool escape = rest.size() > 1 && (rest[1] == '<' || rest[1] == '\\');
                Text(rest.substr(escape ? 1 : 0, 1));
                return escape ? 2 : 1;
            });
        // A gradient left open at the end of the input still holds its text.
        EndGradient();
    }

private:
    std::optional<Rgb> Color() const {
        return m_open.empty() ? std::nullopt : std::optional<Rgb>(m_open.back());
    }

    void Text(std::string_view text) {
        if (m_gradient) {
            m_gradientText += text;
        } else {
            m_out.Text(text, Color());
        }
    }

    // A line is a message of its own: it starts without colour.
    void LineEnd() {
        // Held text belongs to the line that ends here, so it goes out before the break.
        EndGradient();
        m_out.LineEnd(true);
        m_open.clear();
    }

    std::size_t Tag(std::string_view rest) {
        const std::string_view tag = TagAt(rest);
        if (tag.empty()) {
            Text("<");
            return 1;
        }
        const std::string_view inside = tag.substr(1, tag.size() - 2);
        if (const std::optional<Rgb> color = ColorTag(inside)) {
            EndGradient();
            // The colour stays open beneath later ones and returns when they are closed.
            m_open.push_back(*color);
        } else if (ClosesColor(inside) && !m_open.empty()) {
            EndGradient();
            m_open.pop_back();
        } else if (std::optional<std::vector<Rgb>> stops = GradientTag(inside)) {
            EndGradient();
            m_gradient = std::move(stops);
        } else if (EqualsNoCase(inside, "/gradient") && m_gradient) {
            // The text that follows takes the innermost open colour again. Without an open
            // gradient this closer is an unknown tag.
            EndGradient();
        } else if (EqualsNoCase(inside, "reset")) {
            EndGradient();
            m_open.clear();
        } else if (EqualsNoCase(inside, "newline") || EqualsNoCase(inside, "br")) {
            LineEnd();
        } else {
            EndGradient();
            m_out.Unknown(tag, Color());
        }
        return tag.size();
    }

    // The text of a gradient takes its colours once its length is known: the
    // stops spread evenly from its first character to its last, mixed as
    // Hueloom mixes them. Closers that its writer put at its end are no
    // characters of it.
    void EndGradient() {
        if (!m_gradient) {
            return;
        }
        const std::vector<Rgb> stops = std::move(*m_gradient);
        // Moving the stops out leaves the optional engaged, and Text would go on holding text
        // back.
        m_gradient.reset();
        const std::string text = std::move(m_gradientText);
        m_gradientText.clear();
        const std::size_t closers = WritersClosersAtEnd(text);
        const std::string_view characters = std::string_view(text).substr(0, text.size() - closers);
        const std::size_t count = CountCharacters(characters);
        // Steps from the first character to the last: five characters give 4, so k runs from 0 to
        // 4. One character gives 0 and takes the first stop; none gives -1 and the loop writes
        // nothing.
        const int span = static_cast<int>(std::min<std::size_t>(count, 1u << 30)) - 1;
        const StopGradient gradient(stops, ColorSpace::Rgb, false, std::max(span, 1));
        CharacterCursor cursor(characters);
        int k = 0;
        Rgb last = stops.front();
        for (std::string_view character = cursor.Next(); !character.empty();
             character = cursor.Next(), ++k) {
            last = span <= 0 ? stops.front() : gradient.At(std::min(k, span));
            m_out.Text(character, last);
        }
        // The closers are still written, in the colour of the last character, or the first stop if
        // there was none.
        m_out.Text(std::string_view(text).substr(characters.size()), last);
    }

    ColoredTextBuilder& m_out;
    // Innermost colour last; empty means no colour.
    std::vector<Rgb> m_open;
    // Holds a value just while a gradient is open, which is how Text knows to collect.
    std::optional<std::vector<Rgb>> m_gradient;
    std::string m_gradientText;
};

} // namespace

void ReadMiniMessageColors(std::string_view input, ColoredTextBuilder& out) {
    MiniMessageReader(out).Read(input);
}

} // namespace hueloom
