#pragma once

#include "core/rgb.h"

namespace hueloom {

// The colours a run starts with, in the window and on the command line alike.
inline constexpr Rgb kDefaultFirstColor{0xFF, 0x00, 0x00};
inline constexpr Rgb kDefaultLastColor{0x00, 0x00, 0xFF};
// The view's frame fill; only the window has one.
inline constexpr Rgb kDefaultBackgroundColor{0xFF, 0xCC, 0x00};

} // namespace hueloom
