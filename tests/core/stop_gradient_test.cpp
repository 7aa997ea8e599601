/*
 * Tests how a gradient over two or more colour stops finds the colour at position k of a span d,
 * with k running from 0 to d inclusive. The first tests take the position steps alone: choosing
 * the segment between neighbouring stops, and folding a mirrored span back on itself. The others
 * build a StopGradient and read it with At, comparing with fixed lists of hex strings, with
 * GradientColor, or with the stops themselves.
 */
#include "core/gradient.h"
#include "core/stop_gradient.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace hueloom {
namespace {

constexpr Rgb kRed{0xFF, 0x00, 0x00};
constexpr Rgb kLime{0x00, 0xFF, 0x00};
constexpr Rgb kBlue{0x00, 0x00, 0xFF};
constexpr Rgb kCyan{0x00, 0xFF, 0xFF};
constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};
constexpr Rgb kBlack{0x00, 0x00, 0x00};

// The buffer is read back as a C string, so FormatHexColor has to end its six digits with a NUL.
// The returned string is a copy and outlives the buffer.
std::string Hex(Rgb color) {
    std::array<char, 8> buffer;
    FormatHexColor(color.red, color.green, color.blue, buffer);
    return buffer.data();
}

// The colours of positions 0 to d.
std::vector<std::string> Colors(const StopGradient& gradient, int d) {
    std::vector<std::string> colors;
    for (int k = 0; k <= d; ++k) {
        colors.push_back(Hex(gradient.At(k)));
    }
    return colors;
}

std::vector<std::string> SegmentColors(ColorSpace space, Rgb from, Rgb to, int d) {
    const std::array stops = {from, to};
    return Colors(StopGradient(stops, space, false, d), d);
}

// The expected values follow k * (stops - 1) divided by d: the quotient is the segment, the
// remainder the place in it. For k = 3 of 4 with three stops, 6 / 4 gives segment 1 at 2 of 4. At
// k = d the quotient would be one past the last segment, so the end is d of d in the last one.
TEST(StopPositionOf, SegmentAndPlaceFollowTheStops) {
    // Three stops over d = 4: the middle stop at k = 2.
    const std::vector<StopPosition> expected = {
        {0, {0, 4}}, {0, {2, 4}}, {1, {0, 4}}, {1, {2, 4}}, {1, {4, 4}}};
    for (int k = 0; k <= 4; ++k) {
        EXPECT_EQ(StopPositionOf({k, 4}, 3), expected[static_cast<std::size_t>(k)]) << k;
    }
    // Two stops: the position itself, for every span.
    for (int d = 1; d <= 9; ++d) {
        for (int k = 0; k <= d; ++k) {
            EXPECT_EQ(StopPositionOf({k, d}, 2), (StopPosition{0, {k, d}})) << k << " of " << d;
        }
    }
    // More stops than positions: k = 1 of 2 with 16 stops is 15 of 2 past
    // the start, in segment 7 at 1 of 2.
    EXPECT_EQ(StopPositionOf({1, 2}, 16), (StopPosition{7, {1, 2}}));
    EXPECT_EQ(StopPositionOf({2, 2}, 16), (StopPosition{14, {2, 2}}));
}

TEST(StopPositionOf, HugeSpansDoNotOverflow) {
    // Fits in a 32-bit int, but times the 15 segments it is 30,000,000,000, which does not.
    // Halfway, 15,000,000,000 / d gives segment 7 with a remainder of d / 2.
    const int d = 2'000'000'000;
    EXPECT_EQ(StopPositionOf({d, d}, 16), (StopPosition{14, {d, d}}));
    EXPECT_EQ(StopPositionOf({d / 2, d}, 16), (StopPosition{7, {d / 2, d}}));
}

// There and back each cover d / 2, rounded down, and k is counted from the nearer end: 3 of 5
// becomes 5 - 3 = 2 of 2. With d = 1 the half would be 0, so the span stays at 1.
TEST(MirroredPosition, RunsThereAndBack) {
    EXPECT_EQ(MirroredPosition({0, 4}), (SpanPosition{0, 2}));
    EXPECT_EQ(MirroredPosition({2, 4}), (SpanPosition{2, 2}));
    EXPECT_EQ(MirroredPosition({3, 4}), (SpanPosition{1, 2}));
    EXPECT_EQ(MirroredPosition({4, 4}), (SpanPosition{0, 2}));
    EXPECT_EQ(MirroredPosition({3, 5}), (SpanPosition{2, 2}));
    EXPECT_EQ(MirroredPosition({1, 1}), (SpanPosition{0, 1}));
}

TEST(StopGradient, WorkedExamplesInRgb) {
    const std::array three = {kRed, kLime, kBlue};
    // At k = 1 the place is 2 of 4 from red to lime. The change of 127.5 is cut to 127 in both
    // channels, so red becomes 128 (80) and green 127 (7F).
    EXPECT_EQ(Colors(StopGradient(three, ColorSpace::Rgb, false, 4), 4),
              (std::vector<std::string>{"FF0000", "807F00", "00FF00", "00807F", "0000FF"}));
    EXPECT_EQ(Colors(StopGradient(three, ColorSpace::Rgb, false, 3), 3),
              (std::vector<std::string>{"FF0000", "55AA00", "00AA55", "0000FF"}));
    const std::array two = {kRed, kBlue};
    EXPECT_EQ(Colors(StopGradient(two, ColorSpace::Rgb, true, 4), 4),
              (std::vector<std::string>{"FF0000", "80007F", "0000FF", "80007F", "FF0000"}));
    // An odd span has no single middle, so positions 2 and 3 both show the last stop.
    EXPECT_EQ(
        Colors(StopGradient(two, ColorSpace::Rgb, true, 5), 5),
        (std::vector<std::string>{"FF0000", "80007F", "0000FF", "0000FF", "80007F", "FF0000"}));
    EXPECT_EQ(Colors(StopGradient(two, ColorSpace::Rgb, true, 1), 1),
              (std::vector<std::string>{"FF0000", "FF0000"}));
    EXPECT_EQ(Colors(StopGradient(three, ColorSpace::Rgb, true, 8), 8),
              (std::vector<std::string>{"FF0000", "807F00", "00FF00", "00807F", "0000FF", "00807F",
                                        "00FF00", "807F00", "FF0000"}));
}

TEST(StopGradient, TwoStopsInRgbAreTheIntegerFormula) {
    const std::array pairs = {std::array{kRed, kBlue}, std::array{Rgb{0x12, 0xEF, 0x80}, kBlack},
                              std::array{kWhite, Rgb{0x01, 0x02, 0x03}}};
    for (const auto& pair : pairs) {
        for (int d = 1; d <= 60; ++d) {
            const StopGradient gradient(pair, ColorSpace::Rgb, false, d);
            for (int k = 0; k <= d; ++k) {
                ASSERT_EQ(gradient.At(k), GradientColor(pair[0], pair[1], k, d))
                    << k << " of " << d;
            }
        }
    }
}

// Every stop is met exactly where it stands, in every space: the ends of every
// segment, mirrored or not, for spans that do and do not divide evenly.
TEST(StopGradient, StopsAreExactWhereTheyStand) {
    const std::array stops = {Rgb{0x12, 0x34, 0x56}, kWhite, Rgb{0xFE, 0x01, 0x7F}, kBlack,
                              Rgb{0x00, 0x80, 0x00}};
    for (const ColorSpace space : kColorSpaces) {
        for (std::size_t count = kMinStops; count <= stops.size(); ++count) {
            const std::span used(stops.data(), count);
            for (int d = 1; d <= 24; ++d) {
                const StopGradient gradient(used, space, false, d);
                // Twice the span, so that one way has the same d positions as the plain gradient
                // and both k and 2 * d - k fold to k.
                const StopGradient mirrored(used, space, true, 2 * d);
                for (int k = 0; k <= d; ++k) {
                    // Skips positions between stops. Three stops over d = 4 leave k = 0, 2 and 4
                    // for stops 0, 1 and 2; with five stops over d = 2, stops 1 and 3 have no
                    // position and are not checked.
                    if (k * static_cast<int>(count - 1) % d != 0) {
                        continue;
                    }
                    const Rgb stop = used[static_cast<std::size_t>(k) * (count - 1) /
                                          static_cast<std::size_t>(d)];
                    SCOPED_TRACE(testing::Message() << ColorSpaceName(space) << ' ' << count
                                                    << " stops, " << k << " of " << d);
                    EXPECT_EQ(gradient.At(k), stop);
                    EXPECT_EQ(mirrored.At(k), stop);
                    EXPECT_EQ(mirrored.At(2 * d - k), stop);
                }
            }
        }
    }
}

TEST(StopGradient, TakesTwoToSixteenStops) {
    // One stop more than allowed, so the same array serves both refusals and, cut to kMaxStops,
    // the largest accepted count.
    const std::array<Rgb, kMaxStops + 1> many{};
    EXPECT_THROW(StopGradient(std::span(many.data(), 1), ColorSpace::Rgb, false, 3),
                 std::invalid_argument);
    EXPECT_THROW(StopGradient(many, ColorSpace::Rgb, false, 3), std::invalid_argument);
    const StopGradient sixteen(std::span(many.data(), kMaxStops), ColorSpace::Oklab, false, 3);
    EXPECT_EQ(sixteen.At(3), kBlack);
}

// Hue is an angle: red 0, cyan 180, blue 240 degrees. From red to blue the shorter way is 120
// degrees down through magenta, the longer 240 up through green. Red and cyan are a tie, so the
// table fixes one side for each HSV space, the same in both directions.
struct SegmentExample {
    const char* name;
    ColorSpace space;
    Rgb from;
    Rgb to;
    // Includes both ends, and its size sets the span: three entries mean d = 2. Fewer than two
    // would leave no span.
    std::vector<std::string> colors;
};

// The colours between, worked out apart from the program.
const SegmentExample kSegmentExamples[] = {
    {"hsv takes the shorter way, through magenta",
     ColorSpace::Hsv,
     kRed,
     kBlue,
     {"FF0000", "FF00FF", "0000FF"}},
    {"hsv-long takes the longer way, through green",
     ColorSpace::HsvLong,
     kRed,
     kBlue,
     {"FF0000", "00FF00", "0000FF"}},
    {"hsv-long from a colour to itself is a rainbow",
     ColorSpace::HsvLong,
     kRed,
     kRed,
     {"FF0000", "FFFF00", "00FF00", "00FFFF", "0000FF", "FF00FF", "FF0000"}},
    {"hsv from a colour to itself stays",
     ColorSpace::Hsv,
     kRed,
     kRed,
     {"FF0000", "FF0000", "FF0000"}},
    {"hsv between opposite hues goes through yellow",
     ColorSpace::Hsv,
     kRed,
     kCyan,
     {"FF0000", "FF8000", "FFFF00", "80FF00", "00FF00", "00FF80", "00FFFF"}},
    {"hsv between opposite hues goes through yellow the other way too",
     ColorSpace::Hsv,
     kCyan,
     kRed,
     {"00FFFF", "00FF80", "00FF00", "80FF00", "FFFF00", "FF8000", "FF0000"}},
    {"hsv-long between opposite hues goes through blue",
     ColorSpace::HsvLong,
     kRed,
     kCyan,
     {"FF0000", "FF0080", "FF00FF", "8000FF", "0000FF", "0080FF", "00FFFF"}},
    {"hsv-long between opposite hues goes through blue the other way too",
     ColorSpace::HsvLong,
     kCyan,
     kRed,
     {"00FFFF", "0080FF", "0000FF", "8000FF", "FF00FF", "FF0080", "FF0000"}},
    {"hsv-long from a grey takes the other end's hue",
     ColorSpace::HsvLong,
     Rgb{0x80, 0x80, 0x80},
     kRed,
     {"808080", "C06060", "FF0000"}},
    {"hsv-long to white keeps the other end's hue",
     ColorSpace::HsvLong,
     kBlue,
     kWhite,
     {"0000FF", "8080FF", "FFFFFF"}},
    {"hsv from white takes the other end's hue",
     ColorSpace::Hsv,
     kWhite,
     kBlue,
     {"FFFFFF", "8080FF", "0000FF"}},
    {"oklab halfway between black and white",
     ColorSpace::Oklab,
     kBlack,
     kWhite,
     {"000000", "636363", "FFFFFF"}},
    {"oklab from red to blue",
     ColorSpace::Oklab,
     kRed,
     kBlue,
     {"FF0000", "C6496D", "8C53A2", "5147D2", "0000FF"}},
    {"oklab from red to lime stays bright",
     ColorSpace::Oklab,
     kRed,
     kLime,
     {"FF0000", "ED7300", "D0A800", "A0D500", "00FF00"}},
    {"oklch from red to blue, the shorter way",
     ColorSpace::Oklch,
     kRed,
     kBlue,
     {"FF0000", "E8007B", "BA00C2", "7A00F4", "0000FF"}},
    {"oklch from red to lime, clamped outside sRGB",
     ColorSpace::Oklch,
     kRed,
     kLime,
     {"FF0000", "FF5600", "F99500", "C2CE00", "00FF00"}},
    {"oklch between greys", ColorSpace::Oklch, kBlack, kWhite, {"000000", "636363", "FFFFFF"}},
};

// A grey has no hue and takes the other end's. Halfway from 808080 to red the value is (128 + 255)
// / 2 = 191.5, rounded to 192 (C0), and half saturation puts the other channels at 96 (60).
TEST(StopGradient, ColorsBetweenInEachSpace) {
    for (const SegmentExample& example : kSegmentExamples) {
        const int d = static_cast<int>(example.colors.size()) - 1;
        EXPECT_EQ(SegmentColors(example.space, example.from, example.to, d), example.colors)
            << example.name;
    }
}

} // namespace
} // namespace hueloom
