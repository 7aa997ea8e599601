#pragma once

// A second, deliberately plain spelling of every output format, written apart
// from the engine's: it builds each format from (character, colour) pairs with
// ordinary string concatenation, so that the engine's cached, pointer-written
// output can be checked against something that shares none of its code.

#include "core/rgb.h"
#include "model/spelling.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom::model {

struct Cell {
    std::string character;
    Rgb color;
};

using CellLine = std::vector<Cell>;

// Bold, italic, underline, strikethrough.
struct Styles {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
};

struct Format {
    Spelling spelling = Spelling::Font;
    std::string pattern; // Template only
    std::string lineEnd; // Template only
    Styles styles;
};

inline std::string Hex(Rgb color, bool upper) {
    char text[8];
    std::snprintf(text, sizeof text, upper ? "%02X%02X%02X" : "%02x%02x%02x", color.red,
                  color.green, color.blue);
    return text;
}

inline std::string Decimal(std::uint8_t value) {
    return std::to_string(value);
}

// A character that is a single C0 control (tab aside), DEL or a C1 control.
inline bool IsControl(std::string_view character) {
    if (character.size() == 1) {
        const auto byte = static_cast<unsigned char>(character[0]);
        return (byte < 0x20 && byte != '\t') || byte == 0x7F;
    }
    return character.size() == 2 && static_cast<unsigned char>(character[0]) == 0xC2 &&
           static_cast<unsigned char>(character[1]) >= 0x80 &&
           static_cast<unsigned char>(character[1]) <= 0x9F;
}

// The pattern with its placeholders filled in; the caller has checked it.
inline std::string FillPattern(std::string_view pattern, const Cell& cell) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.substr(i, 2) == "{{" || pattern.substr(i, 2) == "}}") {
            out += pattern[i];
            ++i;
            continue;
        }
        if (pattern[i] != '{') {
            out += pattern[i];
            continue;
        }
        const std::size_t close = pattern.find('}', i);
        const std::string_view name = pattern.substr(i + 1, close - i - 1);
        if (name == "c") {
            out += cell.character;
        } else if (name == "RRGGBB") {
            out += Hex(cell.color, true);
        } else if (name == "rrggbb") {
            out += Hex(cell.color, false);
        } else if (name == "r") {
            out += Decimal(cell.color.red);
        } else if (name == "g") {
            out += Decimal(cell.color.green);
        } else if (name == "b") {
            out += Decimal(cell.color.blue);
        } else if (name.size() == 2 && (name[0] == 'H' || name[0] == 'h')) {
            out += Hex(cell.color, name[0] == 'H')[static_cast<std::size_t>(name[1] - '1')];
        }
        i = close;
    }
    return out;
}

// "§x" and a code before each digit, as the game's per-digit form writes a colour.
inline std::string PerDigit(std::string_view code, Rgb color, bool upper) {
    std::string out = std::string(code) + "x";
    for (const char digit : Hex(color, upper)) {
        out += std::string(code) + digit;
    }
    return out;
}

// A character as XML text: the three reserved characters as entities, and
// what XML 1.0 cannot hold (the controls as above, U+FFFE, U+FFFF) as U+FFFD.
inline std::string XmlText(std::string_view character) {
    std::string out;
    for (std::size_t i = 0; i < character.size();) {
        const auto lead = static_cast<unsigned char>(character[i]);
        const std::size_t size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string_view unit = character.substr(i, size);
        i += size;
        if (unit == "<") {
            out += "&lt;";
        } else if (unit == "&") {
            out += "&amp;";
        } else if (unit == ">") {
            out += "&gt;";
        } else if (IsControl(unit) || unit == "\xEF\xBF\xBE" || unit == "\xEF\xBF\xBF") {
            out += "\xEF\xBF\xBD";
        } else {
            out += unit;
        }
    }
    return out;
}

inline constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// A typed section sign would start a code in the game: it shows as U+FFFD.
inline std::string NoSection(const std::string& c) {
    return c == "\u00A7" ? std::string(kReplacement) : c;
}

// MiniMessage's escapes for a "<" that opens nothing, marks joined to it or
// not, and a backslash.
inline std::string MiniMessageText(const std::string& c) {
    return c.starts_with('<') || c == "\\" ? "\\" + c : NoSection(c);
}

// The styles chosen, in the order bold, italic, underline, strikethrough.
inline std::array<bool, 4> Chosen(const Styles& styles) {
    return {styles.bold, styles.italic, styles.underline, styles.strike};
}

// What the chat dialects write after every colour code, which ends the
// styles before it: "l" bold, "o" italic, "n" underline, "m" strikethrough.
inline std::string ChatStyles(std::string_view sign, const Styles& styles) {
    constexpr std::array<char, 4> kCodes = {'l', 'o', 'n', 'm'};
    const std::array<bool, 4> on = Chosen(styles);
    std::string out;
    for (std::size_t i = 0; i < on.size(); ++i) {
        out += on[i] ? std::string(sign) + kCodes[i] : "";
    }
    return out;
}

inline std::string SpellCell(const Format& format, const Cell& cell) {
    const std::string& c = cell.character;
    const Styles& styles = format.styles;
    switch (format.spelling) {
    case Spelling::Font:
        return "<font color=" + Hex(cell.color, true) + ">" + c + "</font>";
    case Spelling::Span:
        return "<span style=\"color:#" + Hex(cell.color, false) + "\">" + c + "</span>";
    case Spelling::BBCode:
        return "[color=#" + Hex(cell.color, true) + "]" + c + "[/color]";
    case Spelling::Codes:
        return "&#" + Hex(cell.color, true) + ChatStyles("&", styles) + c;
    case Spelling::Ansi:
        return "\x1b[38;2;" + Decimal(cell.color.red) + ";" + Decimal(cell.color.green) + ";" +
               Decimal(cell.color.blue) + "m" + (IsControl(c) ? "\xEF\xBF\xBD" : c);
    case Spelling::Template:
        return FillPattern(format.pattern, cell);
    case Spelling::Section:
        return PerDigit("\u00A7", cell.color, true) + ChatStyles("\u00A7", styles) + NoSection(c);
    case Spelling::Ampersand:
        return PerDigit("&", cell.color, false) + ChatStyles("&", styles) + NoSection(c);
    case Spelling::MiniMessage:
        return "<#" + Hex(cell.color, false) + ">" + MiniMessageText(c);
    case Spelling::Svg:
        return "<tspan fill=\"#" + Hex(cell.color, false) + "\">" + XmlText(c) + "</tspan>";
    }
    return {};
}

inline std::string LineEnd(const Format& format) {
    switch (format.spelling) {
    case Spelling::Font:
        return "<BR>";
    case Spelling::Span:
        return "<br>";
    case Spelling::BBCode:
    case Spelling::Codes:
    case Spelling::Section:
    case Spelling::Ampersand:
    case Spelling::MiniMessage:
        return "\n";
    case Spelling::Ansi:
        return "\x1b[0m\n";
    case Spelling::Template:
        return format.lineEnd;
    case Spelling::Svg:
        return "</text>\n";
    }
    return {};
}

// `closers`, when given, holds for each line what ends its open bidirectional
// controls, written before the line's end (a rule of its own, not of a format).
// What comes before line r: in SVG its own text element, its baseline 15
// pixels below the last one's and the first 16 pixels from the top.
inline std::string LineStart(const Format& format, std::size_t r) {
    if (format.spelling != Spelling::Svg) {
        return {};
    }
    return "<text x=\"4\" y=\"" + std::to_string(16 + 15 * r) + "\" xml:space=\"preserve\">";
}

// A line's styles, opened and closed around its content where the format
// writes them so; nothing for the chat dialects (SpellCell has them).
struct StyleWrap {
    std::string open;
    std::string close;
};

// What opens and closes each style around a line, in the order bold, italic,
// underline, strikethrough.
struct StyleTags {
    std::array<std::string_view, 4> open;
    std::array<std::string_view, 4> close;
};

inline constexpr StyleTags kHtmlTags{{"<b>", "<i>", "<u>", "<s>"},
                                     {"</b>", "</i>", "</u>", "</s>"}};
inline constexpr StyleTags kBBCodeTags{{"[b]", "[i]", "[u]", "[s]"},
                                       {"[/b]", "[/i]", "[/u]", "[/s]"}};
inline constexpr StyleTags kMiniMessageTags{
    {"<bold>", "<italic>", "<underlined>", "<strikethrough>"},
    {"</bold>", "</italic>", "</underlined>", "</strikethrough>"}};
// The reset at the line's end ends them.
inline constexpr StyleTags kAnsiTags{{"\x1b[1m", "\x1b[3m", "\x1b[4m", "\x1b[9m"}, {}};
inline constexpr StyleTags kSvgTags{
    {"<tspan font-weight=\"bold\">", "<tspan font-style=\"italic\">",
     "<tspan text-decoration=\"underline\">", "<tspan text-decoration=\"line-through\">"},
    {"</tspan>", "</tspan>", "</tspan>", "</tspan>"}};

// The tags of the formats that style whole lines; none for the others.
inline const StyleTags* LineStyleTags(Spelling spelling) {
    switch (spelling) {
    case Spelling::Font:
    case Spelling::Span:
        return &kHtmlTags;
    case Spelling::BBCode:
        return &kBBCodeTags;
    case Spelling::MiniMessage:
        return &kMiniMessageTags;
    case Spelling::Ansi:
        return &kAnsiTags;
    case Spelling::Svg:
        return &kSvgTags;
    case Spelling::Codes:
    case Spelling::Section:
    case Spelling::Ampersand:
    case Spelling::Template:
        break;
    }
    return nullptr;
}

inline StyleWrap Wrap(const Format& format) {
    const std::array<bool, 4> on = Chosen(format.styles);
    StyleWrap wrap;
    const StyleTags* tags = LineStyleTags(format.spelling);
    for (std::size_t i = 0; tags != nullptr && i < on.size(); ++i) {
        if (on[i]) {
            wrap.open += tags->open[i];
            wrap.close = std::string(tags->close[i]) + wrap.close;
        }
    }
    return wrap;
}

inline std::string Spell(const Format& format, const std::vector<CellLine>& lines,
                         const std::vector<std::string>& closers = {}) {
    const StyleWrap wrap = Wrap(format);
    std::string out;
    for (std::size_t r = 0; r < lines.size(); ++r) {
        out += LineStart(format, r);
        const bool styled = !lines[r].empty();
        out += styled ? wrap.open : std::string();
        for (const Cell& cell : lines[r]) {
            out += SpellCell(format, cell);
        }
        out += r < closers.size() ? closers[r] : std::string();
        out += styled ? wrap.close : std::string();
        out += LineEnd(format);
    }
    return out;
}

} // namespace hueloom::model
