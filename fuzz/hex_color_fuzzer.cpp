// ParseHexColor on any bytes: each channel is the value of its own two digits,
// nothing from the seventh character on counts, and a NUL ends the text.
#include "core/rgb.h"
#include "fuzz_check.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using hueloom::Rgb;

// The digit value from the digits themselves, apart from the codec's own code.
int DigitValue(char c) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    const std::size_t place = kDigits.find(c);
    return place == std::string_view::npos ? 0 : static_cast<int>(place);
}

void CheckDigitValues(std::string_view text) {
    for (const char c : text) {
        FUZZ_CHECK(hueloom::HexDigitValue(c) == DigitValue(c));
    }
}

void CheckChannels(std::string_view text, Rgb color) {
    const std::string_view ended = text.substr(0, text.find('\0'));
    const auto digit = [ended](std::size_t place) {
        return place < ended.size() ? hueloom::HexDigitValue(ended[place]) : 0;
    };
    const std::array<int, 3> channels = {color.red, color.green, color.blue};
    for (std::size_t channel = 0; channel < channels.size(); ++channel) {
        FUZZ_CHECK(channels[channel] == digit(2 * channel) * 16 + digit(2 * channel + 1));
    }
}

void CheckTailIgnored(std::string_view text, Rgb color) {
    FUZZ_CHECK(hueloom::ParseHexColor(text.substr(0, 6)) == color);
    if (text.size() > 6) {
        std::string changed(text);
        changed[6] = static_cast<char>(changed[6] ^ 0x5A);
        changed += "F0";
        FUZZ_CHECK(hueloom::ParseHexColor(changed) == color);
    }
}

void CheckFormatRoundTrip(Rgb color) {
    std::array<char, 8> text;
    hueloom::FormatHexColor(color.red, color.green, color.blue, text);
    FUZZ_CHECK(std::strlen(text.data()) == 6);
    FUZZ_CHECK(hueloom::ParseHexColor(text.data()) == color);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Rgb color = hueloom::ParseHexColor(text);
    CheckDigitValues(text);
    CheckChannels(text, color);
    CheckTailIgnored(text, color);
    CheckFormatRoundTrip(color);
    return 0;
}
