// The engine with stops, mirror and every colour space, against a model that
// places each character on its own: for every direction, every character's
// colour is the model's, and the first and last colours stand exactly where
// the direction puts the ends.
#include "core/gradient.h"
#include "core/stop_gradient.h"
#include "tests/support/directions.h"
#include "tests/support/engine_fixture.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom {
namespace {

using fixture::FixedMetrics;

constexpr auto& kDirections = model::kAllDirections;

const std::vector<std::string> kLines = {"Hueloom", "", "ab", "gradient text", "xyz"};

GradientRequest Request(GradientDirection direction, std::vector<Rgb> stops, ColorSpace space,
                        bool mirror) {
    const std::vector<std::string_view> views(kLines.begin(), kLines.end());
    GradientRequest request;
    request.text = TextBlock::FromLines(views);
    request.stops = std::move(stops);
    request.direction = direction;
    request.colorSpace = space;
    request.mirror = mirror;
    return request;
}

// Position k and span d of character i of line r, as the direction table
// gives them; nothing when the degenerate test holds.
std::optional<SpanPosition> Place(GradientDirection direction, int r, int i, int n, int lines,
                                  int longest) {
    switch (direction) {
    case GradientDirection::DiagonalUp:
        if (lines + longest - 2 == 0) {
            return std::nullopt;
        }
        return SpanPosition{i + (lines - 1 - r), lines + longest - 2};
    case GradientDirection::DiagonalDown:
        if (lines + longest - 2 == 0) {
            return std::nullopt;
        }
        return SpanPosition{r + i, lines + longest - 2};
    case GradientDirection::LeftToRight:
        if (n == 1) {
            return std::nullopt;
        }
        return SpanPosition{i, longest - 1};
    case GradientDirection::TopToBottom:
        if (lines == 1) {
            return std::nullopt;
        }
        return SpanPosition{r, lines - 1};
    }
    return std::nullopt;
}

// The model's colour in rgb: the position mirrored, then its segment between
// two stops, then the integer formula between them.
Rgb ModelColor(const std::vector<Rgb>& stops, bool mirror, std::optional<SpanPosition> place) {
    if (!place) {
        return stops.front();
    }
    SpanPosition at = *place;
    if (mirror) {
        at = {std::min(at.k, at.d - at.k), std::max(1, at.d / 2)};
    }
    const auto s = static_cast<int>(stops.size());
    const int segment = std::min(at.k * (s - 1) / at.d, s - 2);
    const auto i = static_cast<std::size_t>(segment);
    return GradientColor(stops[i], stops[i + 1], at.k * (s - 1) - segment * at.d, at.d);
}

struct Case {
    std::vector<Rgb> stops;
    bool mirror;
};

const Case kCases[] = {
    {{{0xFF, 0x00, 0x00}, {0x00, 0x00, 0xFF}}, false},
    {{{0xFF, 0x00, 0x00}, {0x00, 0x00, 0xFF}}, true},
    {{{0xFF, 0x00, 0x00}, {0xFF, 0xFF, 0x00}, {0x00, 0xFF, 0x00}, {0x00, 0x00, 0xFF}}, false},
    {{{0x10, 0x20, 0x30}, {0xF0, 0xE0, 0xD0}, {0x00, 0x00, 0x00}}, true},
    {std::vector<Rgb>(16, Rgb{0x80, 0x80, 0x80}), false},
};

TEST(GradientStops, EveryCharacterIsTheModelsColorInRgb) {
    for (const Case& example : kCases) {
        for (const GradientDirection direction : kDirections) {
            const GradientRequest request =
                Request(direction, example.stops, ColorSpace::Rgb, example.mirror);
            const GradientResult result = GenerateGradient(request, FixedMetrics());
            const int lines = request.text.lineCount();
            const int longest = request.text.longestLine();
            std::size_t glyph = 0;
            for (int r = 0; r < lines; ++r) {
                const int n = request.text.lineLengths()[static_cast<std::size_t>(r)];
                for (int i = 0; i < n; ++i, ++glyph) {
                    ASSERT_EQ(result.glyphs[glyph].color,
                              ModelColor(example.stops, example.mirror,
                                         Place(direction, r, i, n, lines, longest)))
                        << "direction " << static_cast<int>(direction) << ", line " << r
                        << ", character " << i << ", " << example.stops.size() << " stops"
                        << (example.mirror ? ", mirrored" : "");
                }
            }
        }
    }
}

TEST(GradientStops, TwoStopsGiveTheBytesOfTwoColors) {
    for (const GradientDirection direction : kDirections) {
        GradientRequest two =
            Request(direction, {{0x12, 0x34, 0x56}, {0xFE, 0xDC, 0xBA}}, ColorSpace::Rgb, false);
        GradientRequest plain = two;
        plain.stops = {two.stops.front(), two.stops.back()};
        EXPECT_EQ(GenerateGradient(two, FixedMetrics()).output,
                  GenerateGradient(plain, FixedMetrics()).output);
    }
}

// Where each direction puts the first and the last colour, in every space:
// the ends are the stops themselves, whatever the space's round trip gives;
// mirrored, both ends are the first colour and the middle is the last.
TEST(GradientStops, EndsAreExactInEverySpaceAndDirection) {
    const std::vector<std::string_view> square = {"abc", "def", "ghi"};
    const Rgb first{0x12, 0xEF, 0x80};
    const Rgb last{0xC8, 0x05, 0x3A};
    struct Ends {
        GradientDirection direction;
        std::size_t first; // glyph at k = 0
        std::size_t last;  // glyph at k = d
    };
    const Ends ends[] = {{GradientDirection::DiagonalUp, 6, 2},
                         {GradientDirection::DiagonalDown, 0, 8},
                         {GradientDirection::LeftToRight, 3, 5},
                         {GradientDirection::TopToBottom, 1, 7}};
    for (const ColorSpace space : kColorSpaces) {
        for (const Ends& end : ends) {
            GradientRequest request;
            request.text = TextBlock::FromLines(square);
            request.stops = {first, {0x00, 0x00, 0x00}, last};
            request.direction = end.direction;
            request.colorSpace = space;
            const std::vector<PreviewGlyph> glyphs =
                GenerateGradient(request, FixedMetrics()).glyphs;
            EXPECT_EQ(glyphs[end.first].color, first) << ColorSpaceName(space);
            EXPECT_EQ(glyphs[end.last].color, last) << ColorSpaceName(space);
            request.mirror = true;
            const std::vector<PreviewGlyph> mirrored =
                GenerateGradient(request, FixedMetrics()).glyphs;
            EXPECT_EQ(mirrored[end.first].color, first) << ColorSpaceName(space);
            EXPECT_EQ(mirrored[end.last].color, first) << ColorSpaceName(space);
            // The centre of the square is the middle of every direction's span.
            EXPECT_EQ(mirrored[4].color, last) << ColorSpaceName(space);
        }
    }
}

} // namespace
} // namespace hueloom
