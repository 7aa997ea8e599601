/*
 * Converts colours between 8-bit sRGB, linear light, OKLab, OKLCh and HSV, and finds a space by
 * its name or the name of a space. OKLCh is reached from 8-bit channels through linear light and
 * then OKLab, and left by the same steps reversed, while HSV works on the encoded channels
 * directly. Between the steps the values stay doubles; rounding to 8 bits comes last, so that a
 * mixed colour is rounded once.
 */
#include "core/color_space.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>

namespace hueloom {

namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

double ToUnit(std::uint8_t channel) {
    return channel / 255.0;
}

// Nearest 8-bit value; NaN, which no finite input gives, would read as 0.
std::uint8_t ToChannel(double unit) {
    // The clamp must come before the cast: a unit of 1.2 scales to 306, which would wrap to 50 in
    // eight bits and not stop at 255.
    const double scaled = std::clamp(unit * 255.0, 0.0, 255.0);
    return static_cast<std::uint8_t>(std::lround(scaled));
}

// Hue in [0, 360).
double NormalisedHue(double degrees) {
    // fmod keeps the sign of its first argument: 750 gives 30, but -30 stays -30 and needs the
    // turn added below to become 330.
    const double hue = std::fmod(degrees, 360.0);
    return hue < 0 ? hue + 360.0 : hue;
}

} // namespace

std::string_view ColorSpaceName(ColorSpace space) {
    // The value is the row's index, which the static_assert beside the table holds true.
    return kColorSpaceTable[static_cast<std::size_t>(space)].name;
}

std::optional<ColorSpace> ColorSpaceFromName(std::string_view name) {
    for (const ColorSpaceInfo& row : kColorSpaceTable) {
        // The match is exact, so "RGB" finds nothing.
        if (row.name == name) {
            return row.space;
        }
    }
    return std::nullopt;
}

double SrgbToLinear(double encoded) {
    // Near black the curve is a straight line. Its end, 0.04045 / 12.92, is about 0.0031308, the
    // limit in LinearToSrgb, so both ways change branch at the same colour.
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double LinearToSrgb(double linear) {
    return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

LinearRgb ToLinear(Rgb color) {
    // A channel has 256 values, each decoded once: the transfer function's
    // power costs far more than a lookup, and the status line's contrast
    // check decodes every character's colour.
    static const std::array<double, 256> kDecoded = [] {
        // Filled on the first call; the language runs a local static's initialiser once, even if
        // several threads arrive together.
        std::array<double, 256> decoded{};
        // The counter is wider than a channel: a uint8_t would go from 255 back to 0 and the loop
        // would not end.
        for (std::size_t channel = 0; channel < decoded.size(); ++channel) {
            decoded[channel] = SrgbToLinear(ToUnit(static_cast<std::uint8_t>(channel)));
        }
        return decoded;
    }();
    return {kDecoded[color.red], kDecoded[color.green], kDecoded[color.blue]};
}

Rgb FromLinear(LinearRgb color) {
    // The transfer function is only defined on 0..1, so the clamp comes first.
    const auto channel = [](double linear) {
        return ToChannel(LinearToSrgb(std::clamp(linear, 0.0, 1.0)));
    };
    return {channel(color.red), channel(color.green), channel(color.blue)};
}

// The matrices are those Ottosson publishes for linear sRGB
// (https://bottosson.github.io/posts/oklab/).
Oklab LinearSrgbToOklab(LinearRgb c) {
    // The weights in each of these three rows add up to 1, so a grey gives equal l, m and s, and
    // its a and b come out almost 0. They are seldom exactly 0, hence the small limit for greys in
    // ColorSegment.
    const double l =
        std::cbrt(0.4122214708 * c.red + 0.5363325363 * c.green + 0.0514459929 * c.blue);
    const double m =
        std::cbrt(0.2119034982 * c.red + 0.6806995451 * c.green + 0.1073969566 * c.blue);
    const double s =
        std::cbrt(0.0883024619 * c.red + 0.2817188376 * c.green + 0.6299787005 * c.blue);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

LinearRgb OklabToLinearSrgb(Oklab c) {
    // The cubes undo the cube roots and keep the sign of a negative base. A mixed colour can lie
    // outside sRGB and give channels below 0 or above 1, which FromLinear clamps.
    const double l = std::pow(c.lightness + 0.3963377774 * c.a + 0.2158037573 * c.b, 3);
    const double m = std::pow(c.lightness - 0.1055613458 * c.a - 0.0638541728 * c.b, 3);
    const double s = std::pow(c.lightness - 0.0894841775 * c.a - 1.2914855480 * c.b, 3);
    return {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
            -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
            -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
}

// atan2 gives -180 to 180 degrees: a of 0 and b of -0.1 make -90, which becomes 270.
Oklch ToOklch(Oklab color) {
    return {color.lightness, std::hypot(color.a, color.b),
            NormalisedHue(std::atan2(color.b, color.a) * kDegreesPerRadian)};
}

Oklab ToOklab(Oklch color) {
    // Sine and cosine repeat, so a hue past 360 or below 0, as ColorSegment can make on its way,
    // needs no normalising.
    const double radians = color.hue / kDegreesPerRadian;
    return {color.lightness, color.chroma * std::cos(radians), color.chroma * std::sin(radians)};
}

Hsv ToHsv(Rgb color) {
    const double red = ToUnit(color.red);
    const double green = ToUnit(color.green);
    const double blue = ToUnit(color.blue);
    const double max = std::max({red, green, blue});
    const double range = max - std::min({red, green, blue});
    // Equal channels give equal doubles, so the exact test finds the greys. Returning here avoids
    // dividing by a range of 0, and for black by a maximum of 0; ColorSegment relies on the
    // saturation being exactly 0.
    if (range == 0) {
        return {0, 0, max};
    }
    // The hue in sixths of a turn, counted from the largest channel: red at 0, green at 2, blue at
    // 4. For 255, 0, 128 it is -0.502, or -30.1 degrees, which normalises to 329.9.
    double sector = 0;
    if (max == red) {
        sector = (green - blue) / range;
    } else if (max == green) {
        sector = 2 + (blue - red) / range;
    } else {
        sector = 4 + (red - green) / range;
    }
    return {NormalisedHue(sector * 60), range / max, max};
}

Rgb FromHsv(Hsv color) {
    // Hue 90 with saturation and value 1 gives 1.5 here, a chroma of 1, a second of 0.5 and a base
    // of 0. Row 1 then makes 0.5, 1, 0, which is 128, 255, 0.
    const double hue = NormalisedHue(color.hue) / 60;
    const double chroma = color.value * color.saturation;
    const double second = chroma * (1 - std::abs(std::fmod(hue, 2.0) - 1));
    const double base = color.value - chroma;
    // Red, green and blue above the base in each sixth of the hue circle.
    const std::array<std::array<double, 3>, 6> sextants = {{{chroma, second, 0},
                                                            {second, chroma, 0},
                                                            {0, chroma, second},
                                                            {0, second, chroma},
                                                            {second, 0, chroma},
                                                            {chroma, 0, second}}};
    // A tiny negative hue plus 360 can round to 360 itself, which would be index 6. The last row
    // is then right too, as `second` is 0 there and leaves pure red.
    const auto& channels = sextants[static_cast<std::size_t>(std::min(static_cast<int>(hue), 5))];
    return {ToChannel(channels[0] + base), ToChannel(channels[1] + base),
            ToChannel(channels[2] + base)};
}

} // namespace hueloom
