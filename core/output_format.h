#pragma once

#include "core/rgb.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace hueloom {

// The formats the output can be written in; Font is the default.
enum class OutputFormatId { Font };

// How a format spells a coloured character and a line end. The walk over the
// block knows nothing else of the format: it caches each colour's opening once
// and writes opening, character bytes (unchanged) and closing. A spelling says:
//   kOpeningSize      bytes of each opening;
//   Opening(color, out)  writes the opening of `color` to out[0, kOpeningSize);
//   kClosing, kLineEnd   the fixed texts after each character and each line;
//   kHtml             whether a browser shows it (and collapses its spaces).
// The sizes are known when the walk is compiled, so that each piece is a few
// moves rather than a call: that is what keeps the writer fast.

// "<font color=RRGGBB>c</font>", "<BR>" after each line: no number sign, no
// quotation marks, upper-case digits.
struct FontSpelling {
    static constexpr std::string_view kOpen = "<font color=";
    static constexpr std::size_t kOpeningSize = kOpen.size() + 6 + 1;
    static constexpr std::string_view kClosing = "</font>";
    static constexpr std::string_view kLineEnd = "<BR>";
    static constexpr bool kHtml = true; // a browser shows it, and collapses its spaces

    static void Opening(Rgb color, std::array<char, kOpeningSize>& out) {
        std::array<char, 8> hex;
        FormatHexColor(color.red, color.green, color.blue, hex);
        auto end = std::copy(kOpen.begin(), kOpen.end(), out.begin());
        end = std::copy_n(hex.begin(), 6, end);
        *end = '>';
    }
};

// One row per format: its id, the name the user gives it, and its spelling.
struct OutputFormatInfo {
    OutputFormatId id;
    std::string_view name;
};

inline constexpr std::array<OutputFormatInfo, 1> kOutputFormats = {{
    {OutputFormatId::Font, "font"},
}};

// The format the user calls `name`, or nothing.
std::optional<OutputFormatId> FormatNamed(std::string_view name);

// Calls `use` with the spelling of format `id`, as a value of its type.
template <typename Use> decltype(auto) WithSpelling(OutputFormatId id, Use&& use) {
    switch (id) {
    case OutputFormatId::Font:
        return use(FontSpelling{});
    }
    throw std::invalid_argument("unknown output format");
}

} // namespace hueloom
