#include "core/rgb.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace hueloom {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// Room for text in the 8-byte buffer, the terminating NUL aside.
constexpr std::size_t kFormatRoom = 7;

// Writes the low 16 bits of `value` as at least two upper-case digits from `pos`
// on. A value above 255 needs more than two, and printf would then run past
// eight bytes; here the text is cut off at the buffer's end instead.
std::size_t WriteHexValue(int value, std::span<char, 8> buffer, std::size_t pos) {
    const auto bits = static_cast<std::uint16_t>(value);
    const int digits = bits > 0xFFF ? 4 : bits > 0xFF ? 3 : 2;
    for (int shift = 4 * (digits - 1); shift >= 0 && pos < kFormatRoom; shift -= 4) {
        buffer[pos++] = kHexDigits[(bits >> shift) & 0xF];
    }
    return pos;
}

} // namespace

std::uint8_t HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<std::uint8_t>(c - '0');
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<std::uint8_t>(c - 'A' + 10);
    }
    return 0;
}

Rgb ParseHexColor(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::uint8_t digits[6] = {};
    for (std::size_t i = 0; i < text.size() && i < 6; ++i) {
        digits[i] = HexDigitValue(text[i]);
    }
    return Rgb{static_cast<std::uint8_t>(16 * digits[0] + digits[1]),
               static_cast<std::uint8_t>(16 * digits[2] + digits[3]),
               static_cast<std::uint8_t>(16 * digits[4] + digits[5])};
}

void FormatHexColor(int red, int green, int blue, std::span<char, 8> buffer) {
    std::size_t pos = WriteHexValue(red, buffer, 0);
    pos = WriteHexValue(green, buffer, pos);
    pos = WriteHexValue(blue, buffer, pos);
    buffer[pos] = '\0';
}

// ParseHexColor reads only upper-case digits and reads anything else as 0, so
// the text is checked and raised to upper case first.
std::optional<Rgb> ReadHexColor(std::string_view text) {
    constexpr std::size_t kDigits = 6;
    if (text.starts_with('#')) {
        text.remove_prefix(1);
    }
    if (text.size() != kDigits) {
        return std::nullopt;
    }
    std::array<char, kDigits> upper{};
    for (std::size_t i = 0; i < kDigits; ++i) {
        const char c = text[i];
        const bool lower = c >= 'a' && c <= 'f';
        upper[i] = lower ? static_cast<char>(c - 'a' + 'A') : c;
        if (!lower && !(c >= '0' && c <= '9') && !(c >= 'A' && c <= 'F')) {
            return std::nullopt;
        }
    }
    return ParseHexColor(std::string_view(upper.data(), upper.size()));
}

std::string HexColor(Rgb color) {
    std::array<char, 8> text;
    FormatHexColor(color.red, color.green, color.blue, text);
    return text.data();
}

Rgb GradientColor(Rgb first, Rgb last, int k, int d) {
    // 64-bit products: a streamed block's span can be far above what 32 bits
    // can multiply by 255. `/` truncates toward zero, as the colours require.
    const auto channel = [k, d](std::uint8_t from, std::uint8_t to) {
        const std::int64_t step = (static_cast<std::int64_t>(to) - from) * k / d;
        return static_cast<std::uint8_t>(from + step);
    };
    return Rgb{channel(first.red, last.red), channel(first.green, last.green),
               channel(first.blue, last.blue)};
}

} // namespace hueloom
