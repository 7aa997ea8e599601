/*
 * Checks the colour conversions against published reference values and by sending 8-bit colours
 * out and back. The chain under test runs from Rgb through ToLinear, LinearSrgbToOklab and
 * ToOklch, then back through ToOklab, OklabToLinearSrgb and FromLinear; Hsv has a pair of
 * conversions of its own. Comparisons with printed values allow for their rounding, while round
 * trips and channel decoding must match exactly. The tests share only constant tables, so their
 * order does not matter.
 */
#include "core/color_space.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace hueloom {
namespace {

// The references give five decimals, rounded.
constexpr double kFiveDecimals = 1e-5;

std::string Name(ColorSpace space) {
    return std::string(ColorSpaceName(space));
}

TEST(ColorSpaceName, EveryNameReadsBackAsItsSpace) {
    for (const ColorSpace space : kColorSpaces) {
        EXPECT_EQ(ColorSpaceFromName(ColorSpaceName(space)), space) << Name(space);
    }
    // A name respelled in both lookups would still read back, so these literals pin three
    // spellings.
    EXPECT_EQ(Name(ColorSpace::Rgb), "rgb");
    EXPECT_EQ(Name(ColorSpace::HsvLong), "hsv-long");
    EXPECT_EQ(Name(ColorSpace::Oklch), "oklch");
}

TEST(ColorSpaceName, OtherTextsAreNoSpace) {
    for (const char* text : {"", "RGB", "Oklab", "hsv_long", "oklab ", "lab", "oklchx"}) {
        EXPECT_EQ(ColorSpaceFromName(text), std::nullopt) << text;
    }
}

struct OklabReference {
    Rgb color;
    Oklab lab;
    Oklch lch;
};

// CSS Color Module Level 4, sample conversions of the sRGB primaries and
// secondaries (white's hue is undefined and not compared).
const OklabReference kCssSamples[] = {
    {{0xFF, 0xFF, 0xFF}, {1.00000, 0.00000, 0.00000}, {1.00000, 0.00000, -1}},
    {{0xFF, 0x00, 0x00}, {0.62796, 0.22486, 0.12585}, {0.62796, 0.25768, 29.2339}},
    {{0x00, 0xFF, 0x00}, {0.86644, -0.23389, 0.17950}, {0.86644, 0.29483, 142.4953}},
    {{0x00, 0x00, 0xFF}, {0.45201, -0.03246, -0.31153}, {0.45201, 0.31321, 264.052}},
    {{0x00, 0xFF, 0xFF}, {0.90540, -0.14944, -0.03940}, {0.90540, 0.15455, 194.769}},
    {{0xFF, 0x00, 0xFF}, {0.70167, 0.27457, -0.16916}, {0.70167, 0.32249, 328.363}},
    {{0xFF, 0xFF, 0x00}, {0.96798, -0.07137, 0.19857}, {0.96798, 0.21101, 109.769}},
};

TEST(Oklab, SrgbColorsGiveTheCssReferenceValues) {
    for (const OklabReference& sample : kCssSamples) {
        // The casts make the channels print as numbers; a std::uint8_t would be streamed as a
        // character.
        SCOPED_TRACE(testing::Message() << int(sample.color.red) << ' ' << int(sample.color.green)
                                        << ' ' << int(sample.color.blue));
        const Oklab lab = LinearSrgbToOklab(ToLinear(sample.color));
        EXPECT_NEAR(lab.lightness, sample.lab.lightness, kFiveDecimals);
        EXPECT_NEAR(lab.a, sample.lab.a, kFiveDecimals);
        EXPECT_NEAR(lab.b, sample.lab.b, kFiveDecimals);
        const Oklch lch = ToOklch(lab);
        EXPECT_NEAR(lch.lightness, sample.lch.lightness, kFiveDecimals);
        EXPECT_NEAR(lch.chroma, sample.lch.chroma, kFiveDecimals);
        // Hues are in degrees with three or four decimals, so they get a wider tolerance; the -1
        // in white's row skips the check.
        if (sample.lch.hue >= 0) {
            EXPECT_NEAR(lch.hue, sample.lch.hue, 5e-3);
        }
    }
}

// Ottosson's table of XYZ (D65) colours and their OKLab values, three
// decimals; XYZ becomes linear sRGB by the sRGB standard's matrix.
TEST(Oklab, XyzColorsGiveOttossonsTable) {
    struct Pair {
        // LinearRgb serves as a plain triple here: red, green and blue hold X, Y and Z.
        LinearRgb xyz;
        Oklab lab;
    };
    const Pair pairs[] = {
        {{0.950, 1.000, 1.089}, {1.000, 0.000, 0.000}},
        {{1.000, 0.000, 0.000}, {0.450, 1.236, -0.019}},
        {{0.000, 1.000, 0.000}, {0.922, -0.671, 0.263}},
        {{0.000, 0.000, 1.000}, {0.153, -1.415, -0.449}},
    };
    for (const Pair& pair : pairs) {
        const LinearRgb& x = pair.xyz;
        // The results may lie far outside 0 to 1: X = 1 alone gives red 3.24 and green -0.97.
        // LinearSrgbToOklab must take them unclamped to reach the table's values.
        const LinearRgb linear{
            3.2409699419 * x.red - 1.5373831776 * x.green - 0.4986107603 * x.blue,
            -0.9692436363 * x.red + 1.8759675015 * x.green + 0.0415550574 * x.blue,
            0.0556300797 * x.red - 0.2039769589 * x.green + 1.0569715142 * x.blue};
        const Oklab lab = LinearSrgbToOklab(linear);
        // Three printed decimals are off by up to 0.0005; the rest of the tolerance is for the
        // rounded matrix.
        EXPECT_NEAR(lab.lightness, pair.lab.lightness, 6e-4) << x.red << x.green << x.blue;
        EXPECT_NEAR(lab.a, pair.lab.a, 6e-4) << x.red << x.green << x.blue;
        EXPECT_NEAR(lab.b, pair.lab.b, 6e-4) << x.red << x.green << x.blue;
    }
}

TEST(Oklab, EverySrgbColorComesBackUnchanged) {
    // 255 is a multiple of both 3 and 5, so the coarser steps still reach full red and full green,
    // with 86 * 52 * 256 colours tried in all.
    for (int red = 0; red < 256; red += 3) {
        for (int green = 0; green < 256; green += 5) {
            for (int blue = 0; blue < 256; blue += 1) {
                const Rgb color{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                                static_cast<std::uint8_t>(blue)};
                const Oklab lab = LinearSrgbToOklab(ToLinear(color));
                ASSERT_EQ(FromLinear(OklabToLinearSrgb(ToOklab(ToOklch(lab)))), color)
                    << red << ' ' << green << ' ' << blue;
            }
        }
    }
}

TEST(SrgbTransfer, ReferencePoints) {
    // The two pieces meet at 0.04045; 50% grey (128) is 21.6% of the light.
    EXPECT_DOUBLE_EQ(SrgbToLinear(0), 0);
    EXPECT_DOUBLE_EQ(SrgbToLinear(1), 1);
    EXPECT_NEAR(SrgbToLinear(0.04045), 0.0031308, 1e-7);
    EXPECT_NEAR(SrgbToLinear(128 / 255.0), 0.2158605, 1e-7);
    EXPECT_NEAR(LinearToSrgb(0.2158605), 128 / 255.0, 1e-7);
    EXPECT_NEAR(LinearToSrgb(0.0031308), 0.04045, 1e-7);
}

// Each channel of an 8-bit colour decodes exactly as the transfer function
// does, whichever channel it is: its decoding is looked up, not worked out.
TEST(ToLinear, EveryChannelValueAsTheTransferFunction) {
    for (int value = 0; value < 256; ++value) {
        const auto channel = static_cast<std::uint8_t>(value);
        const double expected = SrgbToLinear(value / 255.0);
        // Green gets the complement, which never equals value, so red and green swapped would
        // show.
        const LinearRgb linear = ToLinear(Rgb{channel, static_cast<std::uint8_t>(255 - value), 0});
        EXPECT_EQ(linear.red, expected) << value;
        EXPECT_EQ(linear.green, SrgbToLinear((255 - value) / 255.0)) << value;
        EXPECT_EQ(ToLinear(Rgb{0, 0, channel}).blue, expected) << value;
    }
}

TEST(FromLinear, RoundsToNearestAndClampsOutsideSrgb) {
    // Half of the light is 187.5 of 255 encoded (0.7353569...), which rounds to 188.
    EXPECT_EQ(FromLinear({0.5, 0, 1}), (Rgb{188, 0, 255}));
    // The first two channels clamp to 255 and 0. The third encodes to 0.04045, and 0.04045 * 255 =
    // 10.3 rounds to 10.
    EXPECT_EQ(FromLinear({1.7, -0.3, 0.0031308}), (Rgb{255, 0, 10}));
    // OKLab colours outside sRGB come back clamped, not wrapped.
    EXPECT_EQ(FromLinear(OklabToLinearSrgb({0.7, 0.4, 0.2})).green, 0);
    // With a and b at 0 each linear channel is 1.2 cubed, about 1.73, so all three clamp to 255.
    EXPECT_EQ(FromLinear(OklabToLinearSrgb({1.2, 0, 0})), (Rgb{255, 255, 255}));
}

struct HsvReference {
    Rgb color;
    Hsv hsv;
};

// Hue is in degrees, saturation and value run from 0 to 1. For 336699 the largest channel is 153
// and the smallest 51, so value is 153 / 255 = 0.6 and saturation 102 / 153 = 2 / 3. Greys and
// black have no hue and get 0.
const HsvReference kHsvSamples[] = {
    {{0xFF, 0x00, 0x00}, {0, 1, 1}},
    {{0xFF, 0xFF, 0x00}, {60, 1, 1}},
    {{0x00, 0xFF, 0x00}, {120, 1, 1}},
    {{0x00, 0xFF, 0xFF}, {180, 1, 1}},
    {{0x00, 0x00, 0xFF}, {240, 1, 1}},
    {{0xFF, 0x00, 0xFF}, {300, 1, 1}},
    {{0x33, 0x66, 0x99}, {210, 2 / 3.0, 0.6}},
    {{0x80, 0x40, 0x00}, {30, 1, 128 / 255.0}},
    {{0xFF, 0x00, 0x80}, {329.88235294, 1, 1}},
    {{0x80, 0x80, 0x80}, {0, 0, 128 / 255.0}},
    {{0x00, 0x00, 0x00}, {0, 0, 0}},
};

TEST(Hsv, ReferenceColorsBothWays) {
    for (const HsvReference& sample : kHsvSamples) {
        SCOPED_TRACE(testing::Message()
                     << sample.hsv.hue << ' ' << sample.hsv.saturation << ' ' << sample.hsv.value);
        const Hsv hsv = ToHsv(sample.color);
        EXPECT_NEAR(hsv.hue, sample.hsv.hue, 1e-6);
        EXPECT_NEAR(hsv.saturation, sample.hsv.saturation, 1e-9);
        EXPECT_NEAR(hsv.value, sample.hsv.value, 1e-9);
        // The way back starts from the table's values, so an error in ToHsv cannot cancel one in
        // FromHsv.
        EXPECT_EQ(FromHsv(sample.hsv), sample.color);
    }
}

TEST(Hsv, HueWrapsRoundTheCircle) {
    EXPECT_EQ(FromHsv({360, 1, 1}), (Rgb{0xFF, 0x00, 0x00}));
    EXPECT_EQ(FromHsv({-120, 1, 1}), (Rgb{0x00, 0x00, 0xFF}));
    EXPECT_EQ(FromHsv({480, 1, 1}), (Rgb{0x00, 0xFF, 0x00}));
    // Blue would be 255 * 0.001 / 60, about 0.004, which rounds to 0.
    EXPECT_EQ(FromHsv({359.999, 1, 1}), (Rgb{0xFF, 0x00, 0x00}));
}

TEST(Hsv, EveryColorComesBackUnchanged) {
    for (int red = 0; red < 256; red += 3) {
        for (int green = 0; green < 256; green += 5) {
            for (int blue = 0; blue < 256; ++blue) {
                const Rgb color{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                                static_cast<std::uint8_t>(blue)};
                // The grid includes black and greys such as 15 15 15, where the largest and
                // smallest channel are equal and the hue has no defined value.
                ASSERT_EQ(FromHsv(ToHsv(color)), color) << red << ' ' << green << ' ' << blue;
            }
        }
    }
}

} // namespace
} // namespace hueloom
