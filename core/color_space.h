#pragma once

#include "core/rgb.h"

#include <array>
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

inline constexpr std::array kColorSpaces = {ColorSpace::Rgb, ColorSpace::Hsv, ColorSpace::HsvLong,
                                            ColorSpace::Oklab, ColorSpace::Oklch};

// The name on the command line and in the settings: "rgb", "hsv", "hsv-long",
// "oklab", "oklch".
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
