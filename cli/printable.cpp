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

} // namespace

std::string Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::optional<std::size_t> bad = FindInvalidUtf8(text);
        const std::string_view good = text.substr(0, bad.value_or(text.size()));
        for (std::size_t i = 0; i < good.size(); ++i) {
            const auto byte = static_cast<unsigned char>(good[i]);
            if (byte < 0x20 || byte == 0x7F) {
                AppendEscaped(out, byte);
            } else if (byte == '\\') {
                out += "\\\\";
            } else if (byte == 0xC2 && i + 1 < good.size() &&
                       static_cast<unsigned char>(good[i + 1]) < 0xA0) {
                // U+0080 to U+009F, the C1 controls.
                AppendEscaped(out, byte);
                AppendEscaped(out, static_cast<unsigned char>(good[++i]));
            } else {
                out += good[i];
            }
        }
        if (!bad) {
            break;
        }
        AppendEscaped(out, static_cast<unsigned char>(text[*bad]));
        text.remove_prefix(*bad + 1);
    }
    return out;
}

} // namespace hueloom::cli
