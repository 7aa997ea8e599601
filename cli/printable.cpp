#include "cli/printable.h"

#include "core/utf8_text.h"

#include <optional>

namespace hueloom::cli {

namespace {

void AppendEscaped(std::string& out, unsigned char byte) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += "\\x";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0x0F];
}

// The bytes of the control character at the start of well-formed UTF-8
// `text`, or 0 when none starts there: C0, DEL, C1 (U+0080 to U+009F), and the
// bidirectional controls (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to
// U+2069), which would reorder the rest of the message.
std::size_t ControlLength(std::string_view text) {
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (byte(0) < 0x20 || byte(0) == 0x7F) {
        return 1;
    }
    if (text.size() >= 2 &&
        ((byte(0) == 0xC2 && byte(1) < 0xA0) || (byte(0) == 0xD8 && byte(1) == 0x9C))) {
        return 2;
    }
    if (text.size() < 3 || byte(0) != 0xE2) {
        return 0;
    }
    const unsigned last = byte(2);
    const bool bidi = byte(1) == 0x80
                          ? last == 0x8E || last == 0x8F || (last >= 0xAA && last <= 0xAE)
                          : byte(1) == 0x81 && last >= 0xA6 && last <= 0xA9;
    return bidi ? 3 : 0;
}

} // namespace

std::string Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::optional<std::size_t> bad = FindInvalidUtf8(text);
        const std::string_view good = text.substr(0, bad.value_or(text.size()));
        for (std::size_t i = 0; i < good.size();) {
            if (const std::size_t control = ControlLength(good.substr(i)); control > 0) {
                for (const char byte : good.substr(i, control)) {
                    AppendEscaped(out, static_cast<unsigned char>(byte));
                }
                i += control;
                continue;
            }
            if (good[i] == '\\') {
                out += '\\';
            }
            out += good[i++];
        }
        if (!bad) {
            break;
        }
        AppendEscaped(out, static_cast<unsigned char>(text[*bad]));
        text.remove_prefix(*bad + 1);
    }
    return out;
}

// Appended piece by piece: GCC 12 at -O3 takes "literal" + a temporary string
// for an overlapping copy (-Wrestrict).
std::string Quoted(std::string_view text) {
    std::string quoted(1, '\'');
    quoted += Printable(text);
    quoted += '\'';
    return quoted;
}

} // namespace hueloom::cli
