/*
 * Turns text with chat colour codes into coloured runs. One walk over the input hands plain
 * stretches, line breaks and possible codes to three callbacks, which share the colour in force. A
 * colour code writes nothing and changes that colour; the text after it goes to the builder with
 * the new one. At a possible code the colour codes are tried first, then the game's other codes,
 * and what is neither passes on as one character of text.
 */
#include "core/dialect_readers.h"
#include "core/markup_scan.h"

#include <optional>
#include <string>

namespace hueloom {
namespace {

constexpr std::string_view kSection = "\u00A7";

// "&#RRGGBB", or a sign, "x" and six times the sign and a digit, at the
// start of `rest`: its colour and length.
struct Code {
    std::size_t length = 0;
    std::optional<Rgb> color;
};

Code PerDigitCode(std::string_view rest, std::string_view sign) {
    // The "x" and the six digits each follow a sign, so there are seven groups: 14 bytes with "&",
    // 21 with the two-byte section sign.
    const std::size_t length = (sign.size() + 1) * 7;
    if (rest.size() < length || !rest.starts_with(sign) ||
        (rest[sign.size()] != 'x' && rest[sign.size()] != 'X')) {
        return {};
    }
    std::string digits;
    for (std::size_t at = sign.size() + 1; at < length; at += sign.size() + 1) {
        if (rest.substr(at, sign.size()) != sign) {
            return {};
        }
        digits += rest[at + sign.size()];
    }
    const std::optional<Rgb> color = SixHexDigits(digits);
    return color ? Code{length, color} : Code{};
}

Code CodeAt(std::string_view rest, bool ampersands) {
    if (!ampersands && rest.starts_with('&')) {
        return {};
    }
    if (rest.starts_with("&#")) {
        const std::optional<Rgb> color = SixHexDigits(rest.substr(2, 6));
        return color ? Code{8, color} : Code{};
    }
    return PerDigitCode(rest, rest.starts_with('&') ? std::string_view("&") : kSection);
}

// The game's other codes (colours by number, styles, reset) are not read.
bool OtherCode(std::string_view rest, bool ampersands) {
    if (rest.size() < 2 || !((ampersands && rest.starts_with('&')) || rest.starts_with(kSection))) {
        return false;
    }
    const std::size_t sign = rest.starts_with('&') ? 1 : kSection.size();
    // A section sign alone at the end is two bytes long and passes the size test above, so this
    // check must come before the byte after it is read.
    if (rest.size() <= sign) {
        return false;
    }
    // Setting this bit turns "A" into "a" and leaves digits as they are.
    const char c = static_cast<char>(rest[sign] | 0x20);
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'k' && c <= 'o') || c == 'r';
}

} // namespace

// Each line is a message of its own, which starts without a colour.
void ReadChatCodeColors(std::string_view input, bool ampersands, ColoredTextBuilder& out) {
    std::optional<Rgb> color;
    WalkMarkup(
        input, "&\xC2\r\n", [&](std::string_view text) { out.Text(text, color); },
        [&] {
            out.LineEnd(true);
            color.reset();
        },
        [&](std::string_view rest) -> std::size_t {
            if (const Code code = CodeAt(rest, ampersands); code.length > 0) {
                color = code.color;
                return code.length;
            }
            if (OtherCode(rest, ampersands)) {
                const std::size_t sign = rest.starts_with('&') ? 1 : kSection.size();
                out.Unknown(rest.substr(0, sign + 1), color);
                return sign + 1;
            }
            // The byte C2 also begins other characters, such as U+00A9, so the whole code point is
            // passed on and not split.
            const std::size_t size = CodePointAt(rest);
            out.Text(rest.substr(0, size), color);
            return size;
        });
}

} // namespace hueloom
