#pragma once

#include <cstddef>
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
        // One hex digit of the colour: {H1} to {H6} upper-case, {h1} to {h6}
        // lower-case, for the dialects that write a code before each digit.
        DigitUpper,
        DigitLower,
    };
    Kind kind = Kind::Text;
    std::string text;
    int digit = 0; // which digit, 0 to 5, of the digit placeholders

    friend bool operator==(const TemplatePiece&, const TemplatePiece&) = default;
};

// The most bytes that the text before {c}, and the text after it, may take
// when filled in: each is copied in one fixed-size step.
inline constexpr std::size_t kTemplateSideRoom = 64;

struct TemplatePattern {
    std::vector<TemplatePiece> pieces;
    std::string error; // why the pattern cannot be used; empty when it can
};

// Reads a pattern such as "[c={RRGGBB}]{c}". Braces are doubled to stand for
// themselves; an unknown placeholder, a brace left open or a single '}' is an
// error, and so is a pattern without {c} (which would lose the text), with
// {c} more than once, or with more than kTemplateSideRoom bytes on a side.
TemplatePattern ParseTemplatePattern(std::string_view pattern);

// The most bytes a piece fills in.
std::size_t LargestFill(const TemplatePiece& piece);

// The template format as the user gives it: a pattern read by
// ParseTemplatePattern, and what follows each line.
struct UserTemplate {
    std::vector<TemplatePiece> pieces{{TemplatePiece::Kind::Character, {}}};
    std::string lineEnd = "\n";

    friend bool operator==(const UserTemplate&, const UserTemplate&) = default;
};

} // namespace hueloom
