#pragma once

#include "core/rgb.h"

#include <cstdint>

namespace hueloom {

// The packed colour the drawing layer takes: red in bits 0-7, green in 8-15,
// blue in 16-23, the top byte zero.
using COLORREF = std::uint32_t;

constexpr COLORREF ToColorRef(Rgb color) {
    return static_cast<COLORREF>(color.red) | static_cast<COLORREF>(color.green) << 8 |
           static_cast<COLORREF>(color.blue) << 16;
}

} // namespace hueloom
