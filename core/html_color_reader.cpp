#include "core/dialect_readers.h"
#include "core/markup_scan.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace hueloom {
namespace {

// What a byte is to a tag: looked up, as a page has a tag every few bytes.
enum ByteClass : std::uint8_t {
    kNameByte = 1,    // in a tag's or an attribute's name: letter, digit, "-"
    kBlankByte = 2,   // between attributes
    kTagStopByte = 4, // "<", ">" or a quote: where reading a tag looks again
};

constexpr std::array<std::uint8_t, 256> kByteClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (unsigned c = 0; c < 256; ++c) {
        const bool name =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
        const bool stop = c == '<' || c == '>' || c == '"' || c == '\'';
        classes[c] = static_cast<std::uint8_t>((name ? kNameByte : 0) | (blank ? kBlankByte : 0) |
                                               (stop ? kTagStopByte : 0));
    }
    return classes;
}();

bool Is(char c, ByteClass byteClass) {
    return (kByteClasses[static_cast<unsigned char>(c)] & byteClass) != 0;
}

bool IsNameCharacter(char c) {
    return Is(c, kNameByte);
}

bool IsBlank(char c) {
    return Is(c, kBlankByte);
}

// A tag as it stands: "<", an optional "/", a name, attributes, ">".
struct Tag {
    std::size_t length = 0; // 0: what stands here is no tag
    bool closing = false;
    std::string_view name;
    std::string_view attributes;
};

// A tag ends at the first ">" outside quotes; a "<" before it means the
// first "<" was text.
Tag TagAt(std::string_view text) {
    Tag tag;
    std::size_t i = 1;
    tag.closing = text.size() > i && text[i] == '/';
    i += tag.closing ? 1 : 0;
    const std::size_t nameStart = i;
    while (i < text.size() && IsNameCharacter(text[i])) {
        ++i;
    }
    if (i == nameStart || !((text[nameStart] >= 'a' && text[nameStart] <= 'z') ||
                            (text[nameStart] >= 'A' && text[nameStart] <= 'Z'))) {
        return tag;
    }
    tag.name = text.substr(nameStart, i - nameStart);
    const std::size_t attributesStart = i;
    char quote = 0;
    for (; i < text.size(); ++i) {
        // A "<" even inside quotes: no reading looks at a byte more than twice.
        const char c = text[i];
        if (!Is(c, kTagStopByte)) {
            continue;
        }
        if (c == '<') {
            return {};
        }
        if (quote != 0) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            tag.attributes = text.substr(attributesStart, i - attributesStart);
            tag.length = i + 1;
            return tag;
        }
    }
    return {};
}

// The value of attribute `name`, quoted or not, or nothing.
std::optional<std::string_view> Attribute(std::string_view attributes, std::string_view name) {
    std::size_t i = 0;
    while (i < attributes.size()) {
        while (i < attributes.size() && (IsBlank(attributes[i]) || attributes[i] == '/')) {
            ++i;
        }
        const std::size_t nameStart = i;
        while (i < attributes.size() && !IsBlank(attributes[i]) && attributes[i] != '=') {
            ++i;
        }
        const std::string_view found = attributes.substr(nameStart, i - nameStart);
        while (i < attributes.size() && IsBlank(attributes[i])) {
            ++i;
        }
        std::string_view value;
        if (i < attributes.size() && attributes[i] == '=') {
            ++i;
            while (i < attributes.size() && IsBlank(attributes[i])) {
                ++i;
            }
            if (i < attributes.size() && (attributes[i] == '"' || attributes[i] == '\'')) {
                const std::size_t end = attributes.find(attributes[i], i + 1);
                const std::size_t stop = end == std::string_view::npos ? attributes.size() : end;
                value = attributes.substr(i + 1, stop - i - 1);
                i = stop + 1;
            } else {
                const std::size_t start = i;
                while (i < attributes.size() && !IsBlank(attributes[i])) {
                    ++i;
                }
                value = attributes.substr(start, i - start);
            }
        }
        if (!found.empty() && EqualsNoCase(found, name)) {
            return value;
        }
        if (found.empty() && i == nameStart) {
            ++i;
        }
    }
    return std::nullopt;
}

// The "color" declaration of a style attribute.
std::optional<std::string_view> StyleColor(std::string_view style) {
    std::optional<std::string_view> color;
    while (!style.empty()) {
        const std::size_t semicolon = style.find(';');
        std::string_view declaration = style.substr(0, semicolon);
        style.remove_prefix(semicolon == std::string_view::npos ? style.size() : semicolon + 1);
        const std::size_t colon = declaration.find(':');
        if (colon == std::string_view::npos) {
            continue;
        }
        std::string_view property = declaration.substr(0, colon);
        while (!property.empty() && IsBlank(property.front())) {
            property.remove_prefix(1);
        }
        while (!property.empty() && IsBlank(property.back())) {
            property.remove_suffix(1);
        }
        if (EqualsNoCase(property, "color")) {
            color = declaration.substr(colon + 1);
        }
    }
    return color;
}

// The elements that set a colour, by the index that counts their open ones.
constexpr std::size_t kElementsOfColor = 3;
constexpr std::size_t kFont = 0;
constexpr std::size_t kSpan = 1;
constexpr std::size_t kTspan = 2;

// What a tag's name makes of it.
enum class Role {
    Hidden,    // its content is no text of the page
    LineBreak, // br
    Color,     // an element of colour
    Text,      // SVG's text: a line of a picture
    Block,     // a block of a page, which starts on a line of its own: what
               // a browser copies of several lines is often a block a line
    Frame,     // the frame of a page or a picture, which colours no text
    Other,
};

struct NameRole {
    std::string_view name;
    Role role;
    std::size_t element = 0; // for Role::Color
};

constexpr NameRole kNameRoles[] = {
    {"font", Role::Color, kFont}, {"span", Role::Color, kSpan}, {"tspan", Role::Color, kTspan},
    {"br", Role::LineBreak},      {"text", Role::Text},         {"head", Role::Hidden},
    {"title", Role::Hidden},      {"style", Role::Hidden},      {"script", Role::Hidden},
    {"desc", Role::Hidden},       {"div", Role::Block},         {"p", Role::Block},
    {"pre", Role::Block},         {"li", Role::Block},          {"tr", Role::Block},
    {"h1", Role::Block},          {"h2", Role::Block},          {"h3", Role::Block},
    {"html", Role::Frame},        {"body", Role::Frame},        {"meta", Role::Frame},
    {"svg", Role::Frame},         {"rect", Role::Frame},        {"g", Role::Frame}};

constexpr std::size_t kLongestName = 6;

// Up to kLongestName bytes of a name, lower case, in one number.
constexpr std::uint64_t NameKey(std::string_view name) {
    std::uint64_t key = 0;
    for (const char c : name) {
        key = key << 8 | static_cast<unsigned char>(LowerAscii(c));
    }
    return key;
}

constexpr std::array<std::uint64_t, std::size(kNameRoles)> kNameKeys = [] {
    std::array<std::uint64_t, std::size(kNameRoles)> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keys[i] = NameKey(kNameRoles[i].name);
    }
    return keys;
}();

// The role of the tag named `name`, found with one look at the name: a
// page has a tag every few characters.
NameRole RoleOf(std::string_view name) {
    if (name.size() <= kLongestName) {
        const std::uint64_t key = NameKey(name);
        for (std::size_t i = 0; i < kNameKeys.size(); ++i) {
            if (kNameKeys[i] == key) {
                return kNameRoles[i];
            }
        }
    }
    return {name, Role::Other};
}

// Where an element of colour sets its colour: the attribute that holds it,
// or nothing.
std::optional<std::string_view> ColorOfElement(std::size_t element, std::string_view attributes) {
    if (element == kFont) {
        return Attribute(attributes, "color");
    }
    if (element == kTspan) {
        return Attribute(attributes, "fill");
    }
    const std::optional<std::string_view> style = Attribute(attributes, "style");
    return style ? StyleColor(*style) : std::nullopt;
}

void AppendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A character reference at the start of `text`: its length and what it
// stands for; length 0 where none stands there. A kept space (&nbsp;) reads as
// the space it keeps.
struct Reference {
    std::size_t length = 0;
    std::string text;
    bool known = false;
};

Reference ReferenceAt(std::string_view text) {
    constexpr std::size_t kLongest = 12;
    const std::size_t semicolon = text.substr(0, kLongest).find(';');
    if (semicolon == std::string_view::npos || semicolon < 2) {
        return {};
    }
    const std::string_view body = text.substr(1, semicolon - 1);
    const std::size_t length = semicolon + 1;
    constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kNamed = {
        {{"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}}};
    for (const auto& [name, meaning] : kNamed) {
        if (body == name) {
            // Built whole rather than assigned: GCC 12 at -O3 takes an
            // assignment of a literal for an overlapping copy.
            return {length, std::string(meaning), true};
        }
    }
    if (body.starts_with('#')) {
        const bool hex = body.size() > 1 && (body[1] == 'x' || body[1] == 'X');
        const std::string_view digits = body.substr(hex ? 2 : 1);
        char32_t value = 0;
        for (const char c : digits) {
            int digit = -1;
            if (c >= '0' && c <= '9') {
                digit = c - '0';
            } else if (hex && c >= 'a' && c <= 'f') {
                digit = c - 'a' + 10;
            } else if (hex && c >= 'A' && c <= 'F') {
                digit = c - 'A' + 10;
            }
            if (digit < 0 || value > 0x10FFFF) {
                return {};
            }
            value = value * (hex ? 16 : 10) + static_cast<char32_t>(digit);
        }
        if (digits.empty() || value == 0 || value > 0x10FFFF ||
            (value >= 0xD800 && value <= 0xDFFF)) {
            return {};
        }
        std::string character;
        AppendUtf8(value, character);
        return {length, std::move(character), true};
    }
    if (std::all_of(body.begin(), body.end(), IsNameCharacter)) {
        // A named reference of HTML's long list: kept as it stands.
        return {length, std::string(text.substr(0, length)), false};
    }
    return {};
}

class HtmlReader {
public:
    explicit HtmlReader(ColoredTextBuilder& out) : m_out(out) {}

    void Read(std::string_view input) {
        WalkMarkup(
            input, "<&\r\n", [this](std::string_view text) { Text(text); },
            [this] { SourceBreak(); },
            [this](std::string_view rest) {
                return rest.front() == '&' ? Reference(rest) : Markup(rest);
            });
    }

private:
    std::optional<Rgb> Color() const { return m_open.empty() ? std::nullopt : m_open.back().color; }

    void Text(std::string_view text) {
        if (m_hidden.empty()) {
            m_out.Text(text, Color());
        }
    }

    // A break in the source is no break on the page; between lines of text
    // it stands for the line end all the same.
    void SourceBreak() {
        if (!m_out.LineEmpty() && m_hidden.empty()) {
            m_out.LineEnd(false);
        }
    }

    std::size_t Reference(std::string_view rest) {
        const hueloom::Reference reference = ReferenceAt(rest);
        if (reference.length == 0) {
            Text("&");
            return 1;
        }
        if (!m_hidden.empty()) {
            return reference.length;
        }
        if (LineBreakAt(reference.text) > 0) {
            // A line of the reading holds no line break: "&#10;" is one.
            SourceBreak();
        } else if (reference.known) {
            m_out.Text(reference.text, Color());
        } else {
            m_out.Unknown(reference.text, Color());
        }
        return reference.length;
    }

    // A comment, a declaration or a tag at `rest`; returns the bytes taken.
    std::size_t Markup(std::string_view rest) {
        if (rest.size() > 1 && (rest[1] == '!' || rest[1] == '?')) {
            if (rest.starts_with("<!--")) {
                const std::size_t end = rest.find("-->", 4);
                return end == std::string_view::npos ? rest.size() : end + 3;
            }
            if (StartsWithNoCase(rest, "<!doctype") || rest.starts_with("<?")) {
                const std::size_t end = rest.find('>');
                return end == std::string_view::npos ? rest.size() : end + 1;
            }
        }
        const Tag tag = TagAt(rest);
        if (tag.length == 0) {
            Text("<");
            return 1;
        }
        const NameRole role = RoleOf(tag.name);
        if (role.role == Role::Hidden) {
            Hide(tag);
        } else if (!m_hidden.empty()) {
            // Inside a hidden element every other tag is hidden too.
        } else if (role.role == Role::LineBreak || (role.role == Role::Text && tag.closing)) {
            m_out.LineEnd(false);
        } else if (role.role == Role::Color) {
            return Element(tag, role.element, rest.substr(0, tag.length));
        } else if (role.role == Role::Block) {
            SourceBreak();
        } else if (role.role == Role::Other) {
            return KeepAsText(rest.substr(0, tag.length));
        }
        return tag.length;
    }

    // A tag that sets no colour is kept as text; where it reaches over a line
    // break, which no line of the reading holds, only its "<" is, and what
    // follows is read as ever.
    std::size_t KeepAsText(std::string_view tag) {
        if (tag.find_first_of("\r\n") != std::string_view::npos) {
            Text("<");
            return 1;
        }
        m_out.Unknown(tag, Color());
        return tag.size();
    }

    void Hide(const Tag& tag) {
        if (!tag.closing) {
            m_hidden.emplace_back(tag.name);
        } else if (!m_hidden.empty() && EqualsNoCase(m_hidden.back(), tag.name)) {
            m_hidden.pop_back();
        }
    }

    // A closing tag closes the innermost open element of its name and all
    // inside it. One whose name has no open element is text: looking for one
    // is what would make a run of such tags cost the square of their number.
    std::size_t Element(const Tag& tag, std::size_t element, std::string_view text) {
        if (tag.closing) {
            if (m_openCount[element] == 0) {
                return KeepAsText(text);
            }
            while (m_open.back().element != element) {
                --m_openCount[m_open.back().element];
                m_open.pop_back();
            }
            --m_openCount[element];
            m_open.pop_back();
            return text.size();
        }
        std::optional<Rgb> color = Color();
        if (const std::optional<std::string_view> value = ColorOfElement(element, tag.attributes)) {
            const std::optional<Rgb> read = CssColorValue(*value);
            if (!read) {
                return KeepAsText(text);
            }
            color = read;
        }
        m_open.push_back({element, color});
        ++m_openCount[element];
        return text.size();
    }

    struct Open {
        std::size_t element;
        std::optional<Rgb> color;
    };

    ColoredTextBuilder& m_out;
    std::vector<Open> m_open;
    std::array<std::size_t, kElementsOfColor> m_openCount{};
    std::vector<std::string> m_hidden;
};

} // namespace

void ReadHtmlColors(std::string_view input, ColoredTextBuilder& out) {
    HtmlReader(out).Read(input);
}

} // namespace hueloom
