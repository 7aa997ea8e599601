#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace hueloom::model {

// Where the first ill-formed sequence starts, straight from the table of
// well-formed byte sequences, so that the library's reading can be checked
// against it.
inline std::optional<std::size_t> FirstIllFormedSequence(std::string_view text) {
    const auto byte = [text](std::size_t offset) {
        return static_cast<unsigned char>(text[offset]);
    };
    std::size_t offset = 0;
    while (offset < text.size()) {
        const unsigned lead = byte(offset);
        std::size_t length = 1;
        unsigned low = 0x80;
        unsigned high = 0xBF;
        if (lead < 0x80) {
            length = 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
            high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF; // nothing above U+10FFFF
        } else {
            return offset;
        }
        for (std::size_t next = 1; next < length; ++next) {
            if (offset + next >= text.size()) {
                return offset;
            }
            const unsigned trail = byte(offset + next);
            if (trail < (next == 1 ? low : 0x80) || trail > (next == 1 ? high : 0xBF)) {
                return offset;
            }
        }
        offset += length;
    }
    return std::nullopt;
}

} // namespace hueloom::model
