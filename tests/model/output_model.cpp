/*
 * Turns formatted output back into lines of coloured units and computes the values that such units
 * are compared with. Expand walks the bytes once, using a Grammar as its table of spellings;
 * ReadColor decodes the colour of an opening, and MarkupAt judges only what no earlier rule has
 * consumed. The resulting units feed OneElementPerUnit, which writes them out again from the same
 * grammar, and BrowserVisible and Text, which flatten a line. GradientColor and PlaceOf are plain
 * arithmetic, where the place supplies the k and d of the colour.
 */
#include "model/output_model.h"

#include <algorithm>
#include <set>

namespace hueloom::model {
namespace {

// Accepts letters of one case only, so a digit in the wrong case gives -1 and makes ReadColor
// reject the whole colour.
int HexValue(char c, bool lower) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const char a = lower ? 'a' : 'A';
    if (c >= a && c <= a + 5) {
        return c - a + 10;
    }
    return -1;
}

// Reads "RRGGBB" (or "R;G;B") at the start of `text`; returns the bytes read.
std::size_t ReadColor(std::string_view text, const Grammar& grammar, Color& color) {
    // Channels are stored as they are read, so after a return of 0 the colour may be half filled
    // and must not be used.
    std::uint8_t* channels[] = {&color.red, &color.green, &color.blue};
    std::size_t at = 0;
    for (int c = 0; c < 3; ++c) {
        int value = 0;
        if (grammar.decimal) {
            const std::size_t start = at;
            // Three digits at most keep the value under 1000. In "2555;" the loop stops after 255,
            // and the separator test then fails on the last 5.
            while (at < text.size() && at - start < 3 && text[at] >= '0' && text[at] <= '9') {
                value = value * 10 + (text[at++] - '0');
            }
            // No padding: a leading zero only for zero itself.
            if (at == start || value > 255 || (text[start] == '0' && at - start > 1)) {
                return 0;
            }
            // The test itself steps over the separator, after the first two channels only; what
            // follows the third is left for openEnd.
            if (c < 2 && (at >= text.size() || text[at++] != ';')) {
                return 0;
            }
        } else {
            for (int digit = 0; digit < 2; ++digit, ++at) {
                if (!grammar.digitCode.empty()) {
                    // The offset passes a digit only once that digit was read, so it stays within
                    // the text, as substr requires. With "&" as digit code, "&F&F&0&0&0&0" is read
                    // as FF0000 and takes 12 bytes.
                    if (!text.substr(at).starts_with(grammar.digitCode)) {
                        return 0;
                    }
                    at += grammar.digitCode.size();
                }
                const int v = at < text.size() ? HexValue(text[at], grammar.lowerHex) : -1;
                if (v < 0) {
                    return 0;
                }
                value = value * 16 + v;
            }
        }
        *channels[c] = static_cast<std::uint8_t>(value);
    }
    return at;
}

// Takes the length from the lead byte alone and checks no continuation bytes, so it relies on
// well-formed UTF-8.
std::size_t CodePointSize(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xF0) {
        return 4;
    }
    return lead >= 0xE0 ? 3 : 2;
}

// Stands apart from kEntities because its unit must also record that the space was kept.
constexpr std::string_view kKeptSpace = "&nbsp;";

// What HTML text may spell a character as, besides the character itself.
struct Entity {
    std::string_view spelt;
    std::string_view character;
};
// Each reference is decoded once: "&amp;lt;" gives "&" and then the plain letters "lt;".
constexpr Entity kEntities[] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};

constexpr std::string_view kSection = "\u00A7";

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether a reader of the format would act on `rest`, which stands where
// text is read: an HTML tag, comment or character reference; a BBCode tag;
// a chat colour or style code. Each reader's rule, as its format publishes it.
std::string_view MarkupAt(std::string_view rest, Spelling spelling) {
    // The rules below look at a second byte, so a single byte left at the end counts as text.
    if (rest.size() < 2) {
        return {};
    }
    const char next = rest[1];
    switch (spelling) {
    case Spelling::Font:
    case Spelling::Span:
        // A "<" before a space or a digit, as in "a < b", opens nothing and stays text.
        if (rest[0] == '<' && (IsAsciiLetter(next) || next == '/' || next == '!' || next == '?')) {
            return "a tag in the text";
        }
        // Expand takes the references it decodes before it asks here, so only other ones, such as
        // "&copy", are reported.
        if (rest[0] == '&' && (IsAsciiLetter(next) || IsAsciiDigit(next) || next == '#')) {
            return "a character reference in the text";
        }
        return {};
    case Spelling::BBCode:
        if (rest[0] == '[' && (IsAsciiLetter(next) || next == '/' || next == '*')) {
            return "a code in the text";
        }
        return {};
    case Spelling::Codes: {
        // "&" codes, and the "§" codes that servers turn them into.
        const std::string_view code = rest.starts_with(kSection) ? rest.substr(kSection.size() - 1)
                                      : rest[0] == '&'           ? rest
                                                                 : std::string_view();
        // The section sign is two bytes in UTF-8. Dropping its first byte puts the character after
        // the sign at index 1, just as it is after "&".
        if (code.size() >= 2 &&
            (IsAsciiLetter(code[1]) || IsAsciiDigit(code[1]) || code[1] == '#')) {
            return "a colour code in the text";
        }
        return {};
    }
    case Spelling::Ansi:
    case Spelling::Template:
    case Spelling::Svg:
        // Nothing is reported for these, so an opening that Expand cannot read comes out as
        // ordinary units, not as an error.
        return {};
    // The game's client reads every "§" as a code, whatever the dialect.
    case Spelling::Section:
        return rest.starts_with(kSection) ? "a code in the text" : "";
    case Spelling::Ampersand: {
        // An "&" before a character outside this list, as in "&z", is text.
        constexpr std::string_view kCodeCharacters = "0123456789abcdefklmnorxABCDEFKLMNORX";
        if (rest.starts_with(kSection) ||
            (rest[0] == '&' && kCodeCharacters.find(next) != std::string_view::npos)) {
            return "a code in the text";
        }
        return {};
    }
    case Spelling::MiniMessage:
        if (rest.starts_with(kSection) || rest[0] == '<') {
            return "a code or tag in the text";
        }
        return {};
    }
    return {};
}

} // namespace

// Counts distinct indices, so an element that holds no unit is not counted. A line index past the
// end throws from at().
int Expanded::Elements(std::size_t line) const {
    std::set<int> elements;
    for (const Unit& unit : lines.at(line)) {
        if (unit.element >= 0) {
            elements.insert(unit.element);
        }
    }
    return static_cast<int>(elements.size());
}

// The values are positional, in the order of Grammar's fields. An empty close makes Expand let a
// colour hold until the next one or the line end.
Grammar GrammarOf(Spelling spelling) {
    switch (spelling) {
    case Spelling::Font:
        return {"<font color=", ">", "</font>", "<BR>", false, false, true};
    case Spelling::Span:
        return {"<span style=\"color:#", "\">", "</span>", "<br>", true, false, true};
    case Spelling::BBCode:
        return {"[color=#", "]", "[/color]", "\n"};
    case Spelling::Codes:
        return {"&#", "", "", "\n"};
    case Spelling::Ansi:
        // The reset belongs to the line end, so a bare line feed is read as a character of the
        // line.
        return {"\x1b[38;2;", "m", "", "\x1b[0m\n", false, true};
    case Spelling::Template:
        return {"{", ":", "}", kTestLineEnd};
    case Spelling::Section:
        return {"\u00A7x", "", "", "\n", false, false, false, "\u00A7"};
    case Spelling::Ampersand:
        return {"&x", "", "", "\n", true, false, false, "&"};
    case Spelling::MiniMessage:
        return {"<#", ">", "", "\n", true, false, false, {}, true};
    case Spelling::Svg:
        break;
    }
    return {};
}

Expanded Expand(std::string_view output, Spelling spelling) {
    return Expand(output, spelling, GrammarOf(spelling));
}

// The order of the tests matters: close, line end and opening come first, since MarkupAt would
// report many of them as markup. Escapes and references follow, then markup, and what remains is
// one code point of text.
Expanded Expand(std::string_view output, Spelling spelling, const Grammar& grammar) {
    Expanded expanded;
    // Every text starts with an empty string, so an empty opening could not tell a colour from
    // text.
    if (grammar.open.empty()) {
        expanded.error = "no grammar to read the output with";
        return expanded;
    }
    const bool closes = !grammar.close.empty();
    Line line;
    std::optional<Color> color; // the colour in force
    int element = -1;
    bool emptyElement = false;
    std::size_t at = 0;
    // Captures the position by reference, so the message names the byte reached at the time of
    // failure. Lines already finished stay in the result.
    const auto fail = [&](const std::string& what) {
        expanded.error = what + " at byte " + std::to_string(at);
        return expanded;
    };
    while (at < output.size()) {
        const std::string_view rest = output.substr(at);
        // Within an element that must be closed, line ends and openings are not recognised.
        // Formats without a close are never inside, so a new colour simply replaces the old one.
        const bool inside = closes && color.has_value();
        if (inside && rest.starts_with(grammar.close)) {
            if (emptyElement) {
                return fail("empty element");
            }
            color.reset();
            at += grammar.close.size();
            continue;
        }
        if (!inside && rest.starts_with(grammar.lineEnd)) {
            expanded.lines.push_back(std::move(line));
            line.clear();
            color.reset();
            element = -1;
            at += grammar.lineEnd.size();
            continue;
        }
        if (!inside && rest.starts_with(grammar.open)) {
            Color read;
            const std::size_t digits = ReadColor(rest.substr(grammar.open.size()), grammar, read);
            const std::size_t end = grammar.open.size() + digits;
            // For "<font color=FF0000>" the opening takes 12 bytes and the digits 6, so ">" is
            // expected at 18. If anything is missing, the bytes fall through to the text rules
            // below.
            if (digits > 0 && rest.substr(end).starts_with(grammar.openEnd)) {
                // The flag survives a line end while the index goes back to -1, so this compares
                // only colours of the same line.
                if (!closes && emptyElement && element >= 0) {
                    return fail("a colour that colours nothing");
                }
                color = read;
                ++element;
                emptyElement = true;
                at += end + grammar.openEnd.size();
                continue;
            }
        }
        Unit unit;
        const auto entity =
            std::find_if(std::begin(kEntities), std::end(kEntities),
                         [&](const Entity& e) { return rest.starts_with(e.spelt); });
        if (grammar.backslashEscapes && (rest.starts_with("\\<") || rest.starts_with("\\\\"))) {
            unit.text = std::string(1, rest[1]);
            at += 2;
        } else if (grammar.html && rest.starts_with(kKeptSpace)) {
            unit.text = " ";
            unit.keptSpace = true;
            at += kKeptSpace.size();
        } else if (grammar.html && entity != std::end(kEntities)) {
            unit.text = std::string(entity->character);
            at += entity->spelt.size();
        } else if (const std::string_view markup = MarkupAt(rest, spelling); !markup.empty()) {
            return fail(std::string(markup));
        } else {
            const std::size_t size = CodePointSize(static_cast<unsigned char>(rest[0]));
            unit.text = std::string(rest.substr(0, size));
            at += size;
        }
        unit.color = color;
        // The counter itself keeps its value after a close, so the next element of the line gets
        // the next index.
        unit.element = color ? element : -1;
        emptyElement = false;
        line.push_back(std::move(unit));
    }
    // Empty output passes, with no lines.
    if (!line.empty() || (closes && color)) {
        return fail("output that does not end with a line end");
    }
    return expanded;
}

std::string OneElementPerUnit(const Expanded& expanded, Spelling spelling) {
    const Grammar grammar = GrammarOf(spelling);
    std::string out;
    for (const Line& line : expanded.lines) {
        for (const Unit& unit : line) {
            std::string text = unit.keptSpace ? std::string(kKeptSpace) : unit.text;
            // Puts back the backslash that Expand removed, or the text would read as a tag or an
            // escape.
            if (grammar.backslashEscapes && (text == "<" || text == "\\")) {
                text.insert(0, 1, '\\');
            }
            if (!unit.color) {
                out += text;
                continue;
            }
            static const char* const kUpper = "0123456789ABCDEF";
            static const char* const kLower = "0123456789abcdef";
            const char* digits = grammar.lowerHex ? kLower : kUpper;
            out += grammar.open;
            const std::uint8_t channels[] = {unit.color->red, unit.color->green, unit.color->blue};
            for (std::size_t c = 0; c < 3; ++c) {
                if (grammar.decimal) {
                    out += std::to_string(channels[c]) + (c < 2 ? ";" : "");
                } else {
                    out += grammar.digitCode;
                    // The high four bits come first: 192 gives 12 and 0, written "C0".
                    out += digits[channels[c] >> 4];
                    out += grammar.digitCode;
                    out += digits[channels[c] & 15];
                }
            }
            out += grammar.openEnd;
            out += text;
            out += grammar.close;
        }
        out += grammar.lineEnd;
    }
    return out;
}

std::string BrowserVisible(const Line& line) {
    const auto collapsible = [](const Unit& unit) {
        return !unit.keptSpace && (unit.text == " " || unit.text == "\t");
    };
    std::string visible;
    bool pendingSpace = false;
    for (const Unit& unit : line) {
        if (collapsible(unit)) {
            // A space is only remembered here and written before the next visible unit. Leading
            // ones are dropped because nothing is visible yet, trailing ones because no unit
            // follows: " a  b " gives "a b".
            pendingSpace = !visible.empty();
            continue;
        }
        if (pendingSpace) {
            visible += ' ';
            pendingSpace = false;
        }
        visible += unit.text;
    }
    return visible;
}

std::string Text(const Line& line) {
    std::string text;
    for (const Unit& unit : line) {
        text += unit.text;
    }
    return text;
}

// Needs d other than 0, and k from 0 to d to stay within a channel. From 255 to 0 with k 1 and d
// 4, -255 / 4 is -63 and gives 192; from 0 to 255 the same step gives 63.
Color GradientColor(Color first, Color last, long long k, long long d) {
    const auto channel = [k, d](int from, int to) {
        return static_cast<std::uint8_t>(from + (to - from) * k / d);
    };
    return {channel(first.red, last.red), channel(first.green, last.green),
            channel(first.blue, last.blue)};
}

// Returns nothing wherever the span would be 0, so GradientColor never divides by zero with a
// place from here. With N 3 and M 5 the diagonal span is 6: direction 0 runs from the bottom left
// (r 2, i 0, k 0) to the top right (r 0, i 4, k 6).
std::optional<Place> PlaceOf(int direction, long long r, long long i, long long lineLength,
                             long long N, long long M) {
    switch (direction) {
    case 0:
        return N + M - 2 == 0 ? std::nullopt : std::optional<Place>({i + N - 1 - r, N + M - 2});
    case 1:
        return N + M - 2 == 0 ? std::nullopt : std::optional<Place>({r + i, N + M - 2});
    case 2:
        // Tests the line's own length, yet the span comes from the longest line. A single
        // character takes the first colour even in a wider block.
        return lineLength == 1 ? std::nullopt : std::optional<Place>({i, M - 1});
    default:
        return N == 1 ? std::nullopt : std::optional<Place>({r, N - 1});
    }
}

// Counts the bytes that are not continuation bytes (binary 10xxxxxx), so a two-byte character
// counts once. The text is not validated.
std::size_t CodePoints(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace hueloom::model
