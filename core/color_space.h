#pragma once

#include "core/rgb.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace hueloom {

// How a gradient passes from one colour to the next.
enum class ColorSpace {
    Rgb,     // the exact integer formula of GradientColor
    Hsv,     // hue the shorter way round, saturation and value straight
    HsvLong, // hue the longer way round: a colour to itself is a full rainbow
    Oklab,   // straight in OKLab
    Oklch,   // OKLCh, hue the shorter way round
};

// A new space goes last, and becomes the last here.
inline constexpr ColorSpace kLastColorSpace = ColorSpace::Oklch;

// One row per space, at the position of its value: the name on the command
// line and in the settings, and the item of Settings > Gradient > Color space
// (menu texts stay English). The first is the default.
struct ColorSpaceInfo {
    ColorSpace space;
    std::string_view name;
    const char* menuText;
};

inline constexpr std::array<ColorSpaceInfo, 5> kColorSpaceTable = {{
    {ColorSpace::Rgb, "rgb", "&RGB"},
    {ColorSpace::Hsv, "hsv", "&HSV"},
    {ColorSpace::HsvLong, "hsv-long", "HSV, the &long way"},
    {ColorSpace::Oklab, "oklab", "&OKLab"},
    {ColorSpace::Oklch, "oklch", "OKL&Ch"},
}};

static_assert([] {
    for (std::size_t i = 0; i < kColorSpaceTable.size(); ++i) {
        if (static_cast<std::size_t>(kColorSpaceTable[i].space) != i) {
            return false;
        }
    }
    return static_cast<std::size_t>(kLastColorSpace) + 1 == kColorSpaceTable.size();
}());

// Every space, in the table's order.
inline constexpr auto kColorSpaces = [] {
    std::array<ColorSpace, kColorSpaceTable.size()> spaces{};
    for (std::size_t i = 0; i < spaces.size(); ++i) {
        spaces[i] = kColorSpaceTable[i].space;
    }
    return spaces;
}();

// The name on the command line and in the settings.
std::string_view ColorSpaceName(ColorSpace space);
std::optional<ColorSpace> ColorSpaceFromName(std::string_view name);

// Channels 0..1, light-linear.
struct LinearRgb {
    double red = 0;
    double green = 0;
    double blue = 0;
};

struct Oklab {
    double lightness = 0;
    double a = 0;
    double b = 0;
};

// Hue in degrees, 0 to 360.
struct Oklch {
    double lightness = 0;
    double chroma = 0;
    double hue = 0;
};

// Hue in degrees 0 to 360, saturation and value 0..1.
struct Hsv {
    double hue = 0;
    double saturation = 0;
    double value = 0;
};

// sRGB's transfer function on one channel of 0..1, both ways.
double SrgbToLinear(double encoded);
double LinearToSrgb(double linear);

LinearRgb ToLinear(Rgb color);
// Rounded to the nearest 8-bit value; a channel outside sRGB is clamped to 0..255.
Rgb FromLinear(LinearRgb color);

// Björn Ottosson's OKLab, from and to linear sRGB.
Oklab LinearSrgbToOklab(LinearRgb color);
LinearRgb OklabToLinearSrgb(Oklab color);

Oklch ToOklch(Oklab color);
Oklab ToOklab(Oklch color);

Hsv ToHsv(Rgb color);
// Rounded to the nearest 8-bit value.
Rgb FromHsv(Hsv color);

} // namespace hueloom
