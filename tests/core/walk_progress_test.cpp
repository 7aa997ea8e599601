/*
 * Checks that watching a request's progress changes nothing in what the engine gives, and that the
 * reports count the lines in order. Each entry of kCallers turns one engine function's result into
 * a string, so one test can compare them all with and without progress. The reports collected on
 * the way are then split into walks by ExpectWalks, as a single call may go over the text more
 * than once.
 */
#include "core/gradient.h"

#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hueloom {
namespace {

// Every report a request's progress gets, in order.
struct Reports {
    std::vector<std::pair<int, int>> seen;

    // Static, so that it can be passed as a plain function pointer. The context must be the
    // Reports set beside it in the request, since the cast doesn't check.
    static void LineDone(void* context, int walked, int lines) {
        static_cast<Reports*>(context)->seen.emplace_back(walked, lines);
    }
};

GradientRequest Request(GradientDirection direction, OutputFormatId format) {
    GradientRequest request;
    // Four lines, one of them empty, which must be reported like the others.
    request.text =
        TextBlock::FromLines({"Hello", "", "Привет, мир", "a\tb"}, BlockLimits::Unlimited());
    request.direction = direction;
    request.format = format;
    return request;
}

// What each of the engine's callers gives for a request; each walks the text.
const std::vector<std::pair<const char*, std::function<std::string(const GradientRequest&)>>>
    kCallers = {
        {"WriteGradient",
         [](const GradientRequest& request) {
             std::string out;
             WriteGradient(request, out);
             return out;
         }},
        {"OutputLength",
         [](const GradientRequest& request) { return std::to_string(OutputLength(request)); }},
        {"GenerateGradient",
         [](const GradientRequest& request) {
             // Gives every character a width of 8, so the places don't depend on a font.
             const GradientResult result =
                 GenerateGradient(request, {16, [](std::string_view) { return 8; }});
             // Joins the output with each glyph's character, place and colour, so that one
             // comparison covers them all.
             std::string seen = result.output;
             for (const PreviewGlyph& glyph : result.glyphs) {
                 seen += std::string(glyph.character) + std::to_string(glyph.x) + "," +
                         std::to_string(glyph.y) + ":" + std::to_string(glyph.color.red) + "," +
                         std::to_string(glyph.color.green) + "," + std::to_string(glyph.color.blue);
             }
             return seen;
         }},
        {"FitToLimit",
         [](const GradientRequest& request) {
             const Fitting fitting = FitToLimit(request, 400);
             return std::to_string(fitting.step) + " " + std::to_string(fitting.length);
         }},
};

// Each walk reports its lines one by one from the first; one that stops early
// (a count past its cap) stops its reports there too.
void ExpectWalks(const std::vector<std::pair<int, int>>& seen, int lines) {
    ASSERT_FALSE(seen.empty());
    int expected = 1;
    for (const auto& [walked, all] : seen) {
        EXPECT_EQ(all, lines);
        if (walked == 1) {
            expected = 1;
        }
        EXPECT_EQ(walked, expected);
        ++expected;
    }
}

TEST(WalkProgress, EveryCallerReportsEachLineAndGivesWhatItGivesWithout) {
    for (const auto& [name, call] : kCallers) {
        for (const auto format : {OutputFormatId::Font, OutputFormatId::Ansi}) {
            for (const auto direction :
                 {GradientDirection::DiagonalUp, GradientDirection::TopToBottom}) {
                SCOPED_TRACE(name);
                const GradientRequest plain = Request(direction, format);
                Reports reports;
                GradientRequest watched = plain;
                // Only the copy is watched, so the reports hold none from the plain call. They
                // must outlive the call, as the request keeps just their address.
                watched.progress = {&Reports::LineDone, &reports};
                EXPECT_EQ(call(watched), call(plain));
                ExpectWalks(reports.seen, plain.text.lineCount());
                // The whole of a walk that writes or colours is reported.
                if (std::string_view(name) != "FitToLimit") {
                    // FitToLimit is left out because its last count may stop before the fourth
                    // line.
                    EXPECT_EQ(reports.seen.back(), std::make_pair(4, 4));
                }
            }
        }
    }
}

} // namespace
} // namespace hueloom
