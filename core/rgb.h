#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace hueloom {

// A colour as three 8-bit channels, red first; no alpha, no colour space.
struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The value of one hex digit. Only '0'-'9' and upper-case 'A'-'F' are digits;
// everything else, lower-case letters and bytes of 0x80 and above included,
// reads as 0.
std::uint8_t HexDigitValue(char c);

// Reads up to six hex digits, red first. Missing digits and non-digits count as
// 0 in their own place; the text ends at its end or at a NUL; characters after
// the sixth are ignored. Never fails.
Rgb ParseHexColor(std::string_view text);

// A colour as a user writes one: exactly six hex digits in either case,
// optionally after '#'; nothing for any other text.
std::optional<Rgb> ReadHexColor(std::string_view text);

// Writes the three values as "%.2hX%.2hX%.2hX" does: each value's low 16 bits
// in upper-case hex, at least two digits, then a terminating NUL. Values of
// 0..255 always give exactly six characters; longer text is cut off to fit the
// buffer, NUL included.
void FormatHexColor(int red, int green, int blue, std::span<char, 8> buffer);

// The six upper-case hex digits of a colour, red first, as the hex fields,
// the settings, the pages and the command line write it.
std::string HexColor(Rgb color);

// The colour at position k of a gradient of span d (d >= 1, 0 <= k <= d), per
// channel first + (last - first) * k / d in integers, the division truncating
// toward zero.
Rgb GradientColor(Rgb first, Rgb last, int k, int d);

} // namespace hueloom
