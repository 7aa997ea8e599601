#include "core/output_format.h"

#include <algorithm>
#include <stdexcept>

namespace hueloom {
namespace {

std::size_t Put(std::string_view text, char* out) {
    std::copy(text.begin(), text.end(), out);
    return text.size();
}

std::size_t PutHex(Rgb color, char* out) {
    std::array<char, 8> hex;
    FormatHexColor(color.red, color.green, color.blue, hex);
    std::copy_n(hex.begin(), 6, out);
    return 6;
}

// "<font color=RRGGBB>c</font>", and "<BR>" after each line: no number sign,
// no quotation marks, upper-case digits.
constexpr std::string_view kFontOpen = "<font color=";
constexpr std::string_view kFontClose = "</font>";

std::size_t FontOpening(const OutputFormat&, Rgb color, Markup& out) {
    std::size_t size = Put(kFontOpen, out.data());
    size += PutHex(color, out.data() + size);
    out[size] = '>';
    return size + 1;
}

std::size_t FontClosing(const OutputFormat&, Rgb, Markup& out) {
    return Put(kFontClose, out.data());
}

constexpr OutputFormat kFormats[] = {
    {OutputFormatId::Font, "font", FontOpening, FontClosing, "<BR>",
     kFontOpen.size() + 6 + 1 + kFontClose.size()},
};

} // namespace

std::span<const OutputFormat> OutputFormats() { return kFormats; }

const OutputFormat& FormatOf(OutputFormatId id) {
    for (const OutputFormat& format : kFormats) {
        if (format.id == id) {
            return format;
        }
    }
    throw std::invalid_argument("unknown output format");
}

const OutputFormat* FindOutputFormat(std::string_view name) {
    for (const OutputFormat& format : kFormats) {
        if (format.name == name) {
            return &format;
        }
    }
    return nullptr;
}

} // namespace hueloom
