// The one-gradient-a-line MiniMessage format, against a model that places the
// stops along each line in floating point and takes each line's end colours
// from the characters' colours in the font format.
#include "core/gradient.h"
#include "core/gradient_request.h"
#include "model/output_model.h"
#include "tests/support/directions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace hueloom {
namespace {

struct StopsCase {
    std::vector<Rgb> stops;
    bool mirror;
};

const std::vector<StopsCase> kStopCases = {
    {{{0xFF, 0x00, 0x00}, {0x00, 0x00, 0xFF}}, false},
    {{{0xFF, 0x00, 0x00}, {0x00, 0x00, 0xFF}}, true},
    {{{0xFF, 0x00, 0x00}, {0x00, 0xFF, 0x00}, {0x00, 0x00, 0xFF}}, false},
    {{{0x11, 0x22, 0x33},
      {0xFF, 0xFF, 0xFF},
      {0x00, 0x00, 0x00},
      {0xAB, 0xCD, 0xEF},
      {0x12, 0x34, 0x56}},
     true},
};

const std::vector<std::vector<std::string_view>> kBlocks = {
    {"AB", "C"},
    {"", "abc", "", "d", "efghij", "", ""},
    {"Ж <red>\\ я", "x"},
    // Characters written otherwise after some written as they stand, a line
    // that ends in one, and plain lines after: a typed section sign, and the
    // marked "<", backslash and section sign, of which only "<" is escaped.
    {"ab\u00A7c", "plain", "x<\u0301y\\\u0301\u00A7\u0301", "tail\\", "again"},
    {"The quick brown fox jumps over the lazy dog", "and then some more", "!"},
};

std::string Hex(Rgb color) {
    char text[8];
    std::snprintf(text, sizeof text, "%02x%02x%02x", color.red, color.green, color.blue);
    return text;
}

// What MiniMessage's reader shows as the character itself: a "<" (marks
// joined to it or not) and a backslash escaped, a typed section sign, which
// would start a code, as U+FFFD.
std::string Escaped(std::string_view character) {
    const std::string text(character);
    if (text.starts_with('<') || text == "\\") {
        return "\\" + text;
    }
    return text == "\u00A7" ? "\uFFFD" : text;
}

GradientRequest Request(const TextBlock& block, GradientDirection direction, const StopsCase& c,
                        OutputFormatId format, int step) {
    GradientRequest request;
    request.text = block;
    request.stops = c.stops;
    request.mirror = c.mirror;
    request.direction = direction;
    request.format = format;
    request.colorStep = step;
    return request;
}

// The stops a line passes strictly between its first and its last place, by
// where each stop stands on the block's span, in real numbers.
std::vector<Rgb> ModelStopsBetween(const StopsCase& c, double span, double from, double to) {
    const double segments = static_cast<double>(c.stops.size() - 1);
    const double mapped = c.mirror ? std::max(1.0, std::floor(span / 2)) : span;
    std::vector<std::pair<double, Rgb>> passed;
    for (std::size_t j = 0; j < c.stops.size(); ++j) {
        const double at = static_cast<double>(j) * mapped / segments;
        // Mirrored, the gradient only goes as far as half the span.
        if (c.mirror && at > span / 2 + 1e-9) {
            continue;
        }
        std::vector<double> places{at};
        if (c.mirror) {
            places.push_back(span - at);
        }
        for (const double place : places) {
            const bool seen = std::any_of(passed.begin(), passed.end(), [place](const auto& p) {
                return std::abs(p.first - place) < 1e-9;
            });
            if (place > from + 1e-9 && place < to - 1e-9 && !seen) {
                passed.emplace_back(place, c.stops[j]);
            }
        }
    }
    std::sort(passed.begin(), passed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Rgb> colors;
    for (const auto& p : passed) {
        colors.push_back(p.second);
    }
    return colors;
}

std::string ModelOutput(const TextBlock& block, GradientDirection direction, const StopsCase& c,
                        int step, const std::vector<PreviewGlyph>& glyphs) {
    std::string out;
    auto glyph = glyphs.begin();
    const auto n = static_cast<long long>(block.lineCount());
    const auto m = static_cast<long long>(block.longestLine());
    for (int r = 0; r < block.lineCount(); ++r) {
        const int length = block.lineLengths()[static_cast<std::size_t>(r)];
        if (length > 0) {
            const Rgb first = glyph->color;
            const Rgb last = (glyph + (length - 1))->color;
            out += "<gradient:#" + Hex(first);
            const auto place = [&](long long i) {
                return model::PlaceOf(static_cast<int>(direction), r, i, length, n, m);
            };
            if (const auto from = place(0)) {
                const auto to = place(length - 1);
                for (const Rgb stop :
                     ModelStopsBetween(c, static_cast<double>(from->d),
                                       static_cast<double>(from->k - from->k % step),
                                       static_cast<double>(to->k - to->k % step))) {
                    out += ":#" + Hex(stop);
                }
            }
            out += ":#" + Hex(last) + ">";
            for (int i = 0; i < length; ++i, ++glyph) {
                out += Escaped(glyph->character);
            }
            out += "</gradient>";
        }
        out += "\n";
    }
    return out;
}

PreviewMetrics Metrics() {
    return PreviewMetrics{16, [](std::string_view) { return 8; }};
}

TEST(MiniMessageGradient, OneTagALineThroughTheStopsInsideIt) {
    for (const auto& lines : kBlocks) {
        const TextBlock block = TextBlock::FromLines(lines, BlockLimits::Unlimited());
        for (const GradientDirection direction : model::kAllDirections) {
            for (const StopsCase& stops : kStopCases) {
                for (const int step : {1, 3}) {
                    const GradientRequest font =
                        Request(block, direction, stops, OutputFormatId::Font, step);
                    GradientRequest request =
                        Request(block, direction, stops, OutputFormatId::MiniMessageGradient, step);
                    const GradientResult fontResult = GenerateGradient(font, Metrics());
                    const GradientResult result = GenerateGradient(request, Metrics());
                    const std::string what = std::string(lines[0]) + ", direction " +
                                             std::to_string(static_cast<int>(direction)) +
                                             ", stops " + std::to_string(stops.stops.size()) +
                                             ", step " + std::to_string(step);
                    EXPECT_EQ(result.output,
                              ModelOutput(block, direction, stops, step, fontResult.glyphs))
                        << what;
                    EXPECT_EQ(OutputLength(request), model::CodePoints(result.output)) << what;
                    std::string streamed;
                    WriteGradient(request, streamed);
                    EXPECT_EQ(streamed, result.output) << what;
                    // A line is one tag already: the savings change nothing.
                    request.savings.merge = true;
                    request.savings.plainBlanks = true;
                    EXPECT_EQ(GenerateGradient(request, Metrics()).output, result.output) << what;
                }
            }
        }
    }
}

// Worked by hand: eight characters left to right over red, green and blue,
// then mirrored, where the line turns at its middle.
TEST(MiniMessageGradient, WorkedExamples) {
    const TextBlock block = TextBlock::FromLines({"abcdefgh", "xy"}, BlockLimits::Unlimited());
    std::string out;
    WriteGradient(Request(block, GradientDirection::LeftToRight, kStopCases[2],
                          OutputFormatId::MiniMessageGradient, 1),
                  out);
    EXPECT_EQ(out, "<gradient:#ff0000:#00ff00:#0000ff>abcdefgh</gradient>\n"
                   "<gradient:#ff0000:#b74800>xy</gradient>\n");
    out.clear();
    WriteGradient(Request(block, GradientDirection::LeftToRight, kStopCases[1],
                          OutputFormatId::MiniMessageGradient, 1),
                  out);
    EXPECT_EQ(out, "<gradient:#ff0000:#0000ff:#0000ff:#ff0000>abcdefgh</gradient>\n"
                   "<gradient:#ff0000:#aa0055>xy</gradient>\n");
}

} // namespace
} // namespace hueloom
