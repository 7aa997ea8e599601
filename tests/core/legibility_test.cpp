/*
 * Holds the contrast code to a second, independent calculation of the WCAG ratio. ModelLuminance
 * and ModelRatio supply expected numbers, first for plain colours, then for each glyph of the
 * preview that GenerateGradient returns, and CheckLegibility has to arrive at the same counts and
 * minimum. Further tests cover ReadableColor, which moves a colour until it meets a threshold, and
 * requests whose Readability applies that to the output. Spaces and tabs stay out of the counts,
 * and a ratio equal to the threshold is not below it.
 */
#include "core/color_space.h"
#include "core/gradient.h"
#include "core/legibility.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace hueloom {
namespace {

// WCAG 2's definitions, written out here from the recommendation's text:
// each channel c/255, linear below 0.03928, and the weights of its formula.
double ModelLuminance(Rgb color) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        // For 8-bit channels the switch falls between 10 and 11: 10/255 is 0.0392 and takes the
        // linear branch, 11/255 is 0.0431 and takes the power.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.red) + 0.7152 * channel(color.green) +
           0.0722 * channel(color.blue);
}

// The arguments may come in either order, since the lighter one is sorted to the top. The result
// runs from 1 for equal luminances to 1.05 / 0.05 = 21 for white and black.
double ModelRatio(Rgb a, Rgb b) {
    double lighter = ModelLuminance(a);
    double darker = ModelLuminance(b);
    if (darker > lighter) {
        std::swap(lighter, darker);
    }
    return (lighter + 0.05) / (darker + 0.05);
}

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};
constexpr Rgb kYellow{0xFF, 0xFF, 0x00};
// Its luminance is about 0.644, so yellow reaches only about 1.4:1 on it and black about 13.9:1. A
// gradient from yellow to black therefore has colours on both sides of the thresholds used below.
constexpr Rgb kBackground{0xFF, 0xCC, 0x00};

// Sets the text and stops and leaves the other fields at their defaults; a test that needs
// Readability assigns it afterwards.
GradientRequest RequestOf(const std::vector<std::string_view>& lines, std::vector<Rgb> stops) {
    GradientRequest request;
    request.text = TextBlock::FromLines(lines);
    request.stops = std::move(stops);
    return request;
}

TEST(Contrast, LuminanceAndRatioFollowTheWcagFormula) {
    std::vector<Rgb> colors = {kBlack,
                               kWhite,
                               kYellow,
                               kBackground,
                               {0x77, 0x77, 0x77},
                               {0x12, 0x34, 0x56},
                               {0x0A, 0x0B, 0x0C},
                               {0xFE, 0x01, 0x80}};
    // All 256 greys, so both branches of the channel formula are covered. The counter is an int
    // because an 8-bit one would wrap to 0 and the loop would not end.
    for (int grey = 0; grey < 256; ++grey) {
        const auto g = static_cast<std::uint8_t>(grey);
        colors.push_back({g, g, g});
    }
    for (const Rgb a : colors) {
        EXPECT_NEAR(RelativeLuminance(a), ModelLuminance(a), 1e-12);
        for (const Rgb b : {kBlack, kWhite, kBackground}) {
            EXPECT_NEAR(ContrastRatio(a, b), ModelRatio(a, b), 1e-9);
            // Swapping the colours must not change the ratio.
            EXPECT_DOUBLE_EQ(ContrastRatio(a, b), ContrastRatio(b, a));
        }
    }
    EXPECT_DOUBLE_EQ(ContrastRatio(kBlack, kWhite), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(kBackground, kBackground), 1.0);
    // The grey that W3C's examples put at 4.5:1 on white.
    EXPECT_NEAR(ContrastRatio({0x76, 0x76, 0x76}, kWhite), 4.54, 0.01);
}

TEST(Contrast, CheckCountsEveryInkedCharacterAgainstTheBackground) {
    const GradientRequest request =
        RequestOf({"Hello, world", "\tyellow  text", "Ж中e\xCC\x81"}, {kYellow, kBlack});
    std::size_t characters = 0;
    std::size_t below = 0;
    // The highest ratio there is, so the first inked glyph replaces it or equals it.
    double lowest = 21;
    for (const PreviewGlyph& glyph :
         GenerateGradient(request, {16, [](auto) { return 8; }}).glyphs) {
        if (glyph.character == " " || glyph.character == "\t") {
            continue;
        }
        ++characters;
        const double ratio = ModelRatio(glyph.color, kBackground);
        // Adds 1 when the comparison holds. It is strict: a ratio of exactly 3.0 passes.
        below += ratio < 3.0;
        lowest = std::min(lowest, ratio);
    }
    const Legibility legibility = CheckLegibility(request, kBackground, 3.0);
    EXPECT_EQ(legibility.characters, characters);
    EXPECT_EQ(legibility.characters, 11u + 10u + 3u);
    EXPECT_EQ(legibility.below, below);
    // With this and the next line the sample must hold both failing and passing characters;
    // otherwise a check that counted none or all of them could still agree.
    EXPECT_GT(below, 0u);
    EXPECT_LT(below, characters);
    EXPECT_NEAR(legibility.lowest, lowest, 1e-9);
    EXPECT_EQ(legibility.darkened, 0u);
    // A higher threshold counts more.
    EXPECT_GT(CheckLegibility(request, kBackground, 7.0).below, below);
    // No ratio is less than 1, so a threshold of 1.0 can fail nothing.
    EXPECT_EQ(CheckLegibility(request, kBackground, 1.0).below, 0u);
    // Text without characters gives the default figures, with no division or minimum over nothing
    // showing through.
    EXPECT_EQ(CheckLegibility(RequestOf({}, {kYellow, kBlack}), kBackground, 3.0), Legibility{});
}

// The check's figures worked out one character at a time from the colours the
// output gives (the preview's glyphs), against the WCAG model and against the
// program's own ratio, to the last bit.
struct Figures {
    Legibility exact;
    Legibility model;
};
// Takes the request by value because it clears readable for a second run. The first run gives the
// colours as shown, the second the gradient's own colours, and a character counts as darkened
// where the two differ. Both runs have the same text, so index i means the same character in each.
Figures CharacterByCharacter(GradientRequest request, Rgb background, double threshold) {
    const auto glyphsOf = [](const GradientRequest& r) {
        return GenerateGradient(r, {16, [](auto) { return 8; }}).glyphs;
    };
    const std::vector<PreviewGlyph> shown = glyphsOf(request);
    request.readable.reset();
    const std::vector<PreviewGlyph> own = glyphsOf(request);
    Figures figures;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i].character == " " || shown[i].character == "\t") {
            continue;
        }
        // One pass per set of figures: exact uses the program's ContrastRatio, model uses
        // ModelRatio. Both start from a default Legibility, whose lowest must therefore be no
        // smaller than the ratios that are folded into it.
        for (Legibility* each : {&figures.exact, &figures.model}) {
            const double ratio = each == &figures.exact ? ContrastRatio(shown[i].color, background)
                                                        : ModelRatio(shown[i].color, background);
            ++each->characters;
            each->below += ratio < threshold;
            each->lowest = std::min(each->lowest, ratio);
            each->darkened += shown[i].color != own[i].color;
        }
    }
    return figures;
}

// Every format, direction, colour space, step and Darken: the figures are
// those of each character taken alone. A block of more than 256 colours and
// one of a single colour take the check's tally to its edges.
TEST(Contrast, CheckEqualsEachCharacterTakenAlone) {
    std::vector<std::string> wide;
    for (int r = 0; r < 30; ++r) {
        // Gives 30 rows of 300 letters, 9000 inked characters in all; the space and tab ending
        // each row must not be counted.
        wide.push_back(std::string(300, static_cast<char>('a' + r % 26)) + " \t");
    }
    const std::vector<std::string> mixed = {"Hello, world", "\tyellow  text", "Ж中e\xCC\x81 ok", "",
                                            "🙂👍🏽 x"};
    struct Case {
        const char* name;
        // Points at mixed or wide, which have to outlive the cases.
        const std::vector<std::string>* lines;
        std::vector<Rgb> stops;
        GradientDirection direction;
        ColorSpace space;
        bool mirror;
        int step;
        std::optional<Readability> readable;
    };
    using enum GradientDirection;
    const std::vector<Case> cases = {
        {"two stops", &mixed, {kYellow, kBlack}, DiagonalUp, ColorSpace::Rgb, false, 1, {}},
        {"diagonal down", &mixed, {kYellow, kBlack}, DiagonalDown, ColorSpace::Rgb, false, 1, {}},
        {"left to right", &mixed, {kYellow, kBlack}, LeftToRight, ColorSpace::Rgb, false, 1, {}},
        {"top to bottom", &mixed, {kYellow, kBlack}, TopToBottom, ColorSpace::Rgb, false, 1, {}},
        {"rainbow in hsv, mirrored",
         &mixed,
         {{0xFF, 0, 0}, {0xFF, 0xFF, 0}, {0, 0xFF, 0}, {0, 0, 0xFF}},
         DiagonalUp,
         ColorSpace::Hsv,
         true,
         1,
         {}},
        {"oklch, a step of 3",
         &mixed,
         {kWhite, kBackground, kBlack},
         LeftToRight,
         ColorSpace::Oklch,
         false,
         3,
         {}},
        {"one colour",
         &mixed,
         {kBackground, kBackground},
         DiagonalUp,
         ColorSpace::Rgb,
         false,
         1,
         {}},
        {"more colours than the tally's slots",
         &wide,
         {kWhite, kBlack},
         DiagonalUp,
         ColorSpace::Rgb,
         false,
         1,
         {}},
        {"more colours, in oklab",
         &wide,
         {kYellow, {0, 0, 0xFF}},
         DiagonalDown,
         ColorSpace::Oklab,
         false,
         1,
         {}},
        {"darkened",
         &mixed,
         {kYellow, kBackground},
         DiagonalUp,
         ColorSpace::Rgb,
         false,
         1,
         Readability{kBackground, 4.5}},
        {"darkened on another background",
         &wide,
         {kYellow, kWhite},
         LeftToRight,
         ColorSpace::Oklch,
         false,
         1,
         Readability{kWhite, 3.0}},
    };
    const OutputFormatId formats[] = {OutputFormatId::Font, OutputFormatId::Ansi,
                                      OutputFormatId::Svg, OutputFormatId::MiniMessageGradient};
    for (const Case& c : cases) {
        for (const OutputFormatId format : formats) {
            GradientRequest request;
            // These views point into the strings of c.lines, so no text is copied here.
            std::vector<std::string_view> lines(c.lines->begin(), c.lines->end());
            request.text = TextBlock::FromLines(lines);
            request.stops = c.stops;
            request.direction = c.direction;
            request.colorSpace = c.space;
            request.mirror = c.mirror;
            request.colorStep = c.step;
            request.readable = c.readable;
            request.format = format;
            // The check's background and threshold are separate from those in readable, so text
            // darkened for one background is also measured against others.
            for (const Rgb background : {kBackground, kWhite, kDarkModeBackground}) {
                for (const double threshold : {3.0, 4.5}) {
                    SCOPED_TRACE(::testing::Message()
                                 << c.name << ", format " << static_cast<int>(format)
                                 << ", threshold " << threshold << ", background "
                                 << int(background.red));
                    const Figures expected = CharacterByCharacter(request, background, threshold);
                    const Legibility checked = CheckLegibility(request, background, threshold);
                    // Exact equality, lowest included: the check must compute its ratios just as
                    // ContrastRatio does. The model may differ in the last bits, so its lowest
                    // gets a tolerance, while the counts must still match.
                    EXPECT_EQ(checked, expected.exact);
                    EXPECT_EQ(checked.characters, expected.model.characters);
                    EXPECT_EQ(checked.below, expected.model.below);
                    EXPECT_NEAR(checked.lowest, expected.model.lowest, 1e-9);
                }
            }
        }
    }
}

// Dark colours on dark backgrounds are included because they have to move the other way: blue on
// black starts at about 2.4:1 and can gain contrast only by getting lighter.
TEST(Contrast, ReadableColorReachesTheThresholdAlongTheLightnessAxis) {
    struct Case {
        Rgb color;
        Rgb background;
        double threshold;
    };
    const Case cases[] = {
        {kYellow, kWhite, 3.0},
        {kYellow, kBackground, 4.5},
        {{0xFF, 0x80, 0x00}, kWhite, 3.0},
        {{0x00, 0x00, 0xFF}, kBlack, 3.0},
        {{0x30, 0x30, 0x80}, {0x20, 0x20, 0x20}, 4.5},
        {kBackground, kBackground, 3.0},
        {{0x00, 0xA0, 0x50}, kWhite, 4.5},
    };
    for (const Case& c : cases) {
        const Rgb readable = ReadableColor(c.color, c.background, c.threshold);
        EXPECT_GE(ModelRatio(readable, c.background), c.threshold - 1e-9);
        // Guards the table: a colour that already passed would come back unchanged and prove
        // nothing.
        EXPECT_LT(ModelRatio(c.color, c.background), c.threshold);
        // Just enough: within about a step of the threshold, not black or white.
        EXPECT_LT(ModelRatio(readable, c.background), c.threshold * 1.08);
        const Oklch before = ToOklch(LinearSrgbToOklab(ToLinear(c.color)));
        const Oklch after = ToOklch(LinearSrgbToOklab(ToLinear(readable)));
        // Near grey the hue is close to arbitrary, so it is compared only when both colours have
        // clear chroma.
        if (before.chroma > 0.05 && after.chroma > 0.05) {
            // The remainder measures the turn the short way round the circle: from 359.5 to 0.5
            // the difference is -359, which becomes 1 degree.
            const double turn = std::abs(std::remainder(after.hue - before.hue, 360.0));
            // The casts make the channels print as numbers, not as characters.
            EXPECT_LT(turn, 2.0) << int(c.color.red) << "," << int(c.color.green);
        }
    }
    // Already readable: unchanged. Out of reach: the better of black and white,
    // 5.3:1 and 3.9:1 on this grey.
    EXPECT_EQ(ReadableColor(kBlack, kWhite, 3.0), kBlack);
    EXPECT_EQ(ReadableColor({0x80, 0x80, 0x80}, {0x80, 0x80, 0x80}, 7.0), kBlack);
    // On this darker grey white wins, at about 10.4:1 against 2:1 for black. A ratio of 21 exists
    // only between black and white, so the threshold cannot be met.
    EXPECT_EQ(ReadableColor({0xFF, 0xFF, 0xF0}, {0x40, 0x40, 0x40}, 21.0), kWhite);
}

TEST(Contrast, AReadableRequestColorsWithTheMovedColors) {
    GradientRequest request = RequestOf({"yellow text on yellow"}, {kYellow, kBackground});
    const auto raw = GenerateGradient(request, {16, [](auto) { return 8; }}).glyphs;
    request.readable = Readability{kBackground, 4.5};
    const auto moved = GenerateGradient(request, {16, [](auto) { return 8; }}).glyphs;
    // An ASSERT, since the loop below indexes both lists and would run past the shorter one.
    ASSERT_EQ(raw.size(), moved.size());
    std::size_t changed = 0;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // Holds for spaces too, whereas the changed count skips them to match what CheckLegibility
        // counts.
        EXPECT_EQ(moved[i].color, ReadableColor(raw[i].color, kBackground, 4.5));
        changed += raw[i].character != " " && moved[i].color != raw[i].color;
    }
    const Legibility legibility = CheckLegibility(request, kBackground, 4.5);
    EXPECT_EQ(legibility.below, 0u);
    EXPECT_EQ(legibility.darkened, changed);
    // Both stops start under 4.5:1 on this background, yellow at about 1.4 and the background
    // colour itself at 1, so every inked character has to move.
    EXPECT_EQ(legibility.darkened, legibility.characters);
}

// Cutting, not rounding, keeps a near miss visible: 2.96 rounded would read 3.0 and seem to meet a
// threshold of 3. Values that already have one decimal, such as 2.3, must not slip to the tenth
// below.
TEST(Contrast, RatiosAreCutToOneDecimal) {
    const std::pair<double, double> cases[] = {{2.96, 2.9},  {3.0, 3.0},   {2.3, 2.3}, {1.0, 1.0},
                                               {21.0, 21.0}, {4.549, 4.5}, {1.69, 1.6}};
    for (const auto& [ratio, cut] : cases) {
        EXPECT_DOUBLE_EQ(CutToOneDecimal(ratio), cut) << ratio;
    }
}

} // namespace
} // namespace hueloom
