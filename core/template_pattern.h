#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hueloom {

// One piece of a user's pattern for the template format: literal text, or a
// placeholder that the character or its colour fills in.
struct TemplatePiece {
    enum class Kind {
        Text,      // `text` as it stands ("{{" and "}}" already made single)
        Character, // {c}
        HexUpper,  // {RRGGBB}
        HexLower,  // {rrggbb}
        Red,       // {r}, in decimal
        Green,     // {g}
        Blue,      // {b}
    };
    Kind kind = Kind::Text;
    std::string text;

    friend bool operator==(const TemplatePiece&, const TemplatePiece&) = default;
};

struct TemplatePattern {
    std::vector<TemplatePiece> pieces;
    std::string error; // why the pattern cannot be used; empty when it can
};

// Reads a pattern such as "[c={RRGGBB}]{c}". Braces are doubled to stand for
// themselves; an unknown placeholder, a brace left open or a single '}' is an
// error, and so is a pattern without {c}, which would lose the text.
TemplatePattern ParseTemplatePattern(std::string_view pattern);

} // namespace hueloom
