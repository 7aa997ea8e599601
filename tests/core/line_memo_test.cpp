// The status line's memos, which work out again only the lines an edit
// changed: through a run of edits and choices, each answer equals the same
// figures worked out afresh from the whole block.
#include "core/gradient.h"
#include "core/gradient_request.h"
#include "core/legibility.h"
#include "core/legibility_memo.h"
#include "core/length_memo.h"
#include "core/template_pattern.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom {
namespace {

constexpr Rgb kYellow{0xFF, 0xFF, 0x00};
constexpr Rgb kBlack{0, 0, 0};
// By the WCAG contrast formula yellow on this background comes to about 1.4 and black to about
// 13.9, so the first two stops lie on either side of the thresholds 3.0, 4.5 and 7.0 used below.
constexpr Rgb kBackground{0xFF, 0xCC, 0x00};

// One request, background and threshold, as the window holds them.
struct State {
    std::vector<std::string> lines;
    GradientRequest request;
    // Background and threshold go to the legibility check as arguments of their own; the length
    // plan sees the request alone.
    Rgb background = kBackground;
    double threshold = 3.0;
};

void SetLines(State& state, std::vector<std::string> lines) {
    state.lines = std::move(lines);
    // The views are taken from state.lines, after the move, because the parameter no longer holds
    // the text by then.
    const std::vector<std::string_view> views(state.lines.begin(), state.lines.end());
    state.request.text = TextBlock::FromLines(views);
}

// Gives back a change to run later, holding its own copy of the text, since the step table is
// built before the state exists.
std::function<void(State&)> Edit(std::size_t line, std::string text) {
    return [line, text = std::move(text)](State& state) {
        std::vector<std::string> lines = state.lines;
        // Grows the block when the index lies past its end and never shrinks it. On five lines,
        // Edit(5) adds a sixth; Edit(6) gives seven, with an empty line at index 5; on a block
        // without lines, Edit(0) makes the first.
        lines.resize(std::max(lines.size(), line + 1));
        lines[line] = text;
        SetLines(state, lines);
    };
}

// Compared field by field, so that a failure names the figure that differs. The request goes
// through == inside EXPECT_TRUE, so for it the message says only that the two are unequal.
void ExpectSamePlan(const LengthPlan& kept, const LengthPlan& afresh) {
    EXPECT_EQ(kept.length, afresh.length);
    EXPECT_EQ(kept.around, afresh.around);
    EXPECT_EQ(kept.fitted, afresh.fitted);
    EXPECT_EQ(kept.fitting.fits, afresh.fitting.fits);
    EXPECT_EQ(kept.fitting.step, afresh.fitting.step);
    EXPECT_EQ(kept.fitting.length, afresh.fitting.length);
    EXPECT_EQ(kept.fitting.oneColorLength, afresh.fitting.oneColorLength);
    EXPECT_TRUE(kept.request == afresh.request);
}

TEST(LineMemos, EachAnswerEqualsTheWholeBlockWorkedOutAfresh) {
    struct Step {
        const char* name;
        std::function<void(State&)> change;
    };
    // The steps build on each other: a choice stays in force until a later step sets it again, so
    // moving or dropping one changes what the rest are tested with. Most choices are followed by a
    // typed line, which asks for an edit under the new setting.
    const Step steps[] = {
        {"a middle line typed into", Edit(2, "Ж中e\xCC\x81 okay")},
        {"nothing changed", [](State&) {}},
        {"a letter taken off the same line", Edit(2, "Ж中e\xCC\x81 oka")},
        {"a line added at the end", Edit(5, "a new last line")},
        {"the last line removed",
         [](State& s) {
             // The shorter list is built in full as the argument before SetLines replaces s.lines,
             // so its iterators are still good. It needs at least one line; the step before leaves
             // six.
             SetLines(s, {s.lines.begin(), s.lines.end() - 1});
         }},
        {"a line made the longest", Edit(0, "Hello, world, and a good deal more than that")},
        {"a line emptied", Edit(1, "")},
        {"the stops",
         [](State& s) {
             s.request.stops = {kBlack, kYellow, kBackground};
         }},
        {"the direction", [](State& s) { s.request.direction = GradientDirection::TopToBottom; }},
        {"the colour space", [](State& s) { s.request.colorSpace = ColorSpace::Oklch; }},
        {"mirror", [](State& s) { s.request.mirror = true; }},
        {"the threshold", [](State& s) { s.threshold = 4.5; }},
        {"savings",
         [](State& s) { s.request.savings.merge = s.request.savings.plainBlanks = true; }},
        {"a line typed into with savings", Edit(3, "merged  and   plain")},
        {"keep spaces", [](State& s) { s.request.savings.keepSpaces = true; }},
        {"styles", [](State& s) { s.request.styles.bold = s.request.styles.strike = true; }},
        {"counted in UTF-16 units",
         [](State& s) { s.request.savings.countUnit = CountUnit::Utf16; }},
        {"a line typed into, in UTF-16 units", Edit(4, "🙂🙂 two faces")},
        {"a format of varying openings", [](State& s) { s.request.format = OutputFormatId::Ansi; }},
        {"a line typed into in it", Edit(1, "ansi text")},
        {"a diagonal again",
         [](State& s) { s.request.direction = GradientDirection::DiagonalDown; }},
        {"a line made the longest in it", Edit(1, "ansi text, now the longest line of them all")},
        {"a line added in it", Edit(6, "one more")},
        {"a template",
         [](State& s) {
             // Openings here differ in length by colour: "<255,255>" for yellow takes nine
             // characters, "<0,0>" for black five.
             s.request.format = OutputFormatId::Template;
             s.request.userTemplate = {ParseTemplatePattern("<{r},{g}>{c}</>").pieces, "|"};
         }},
        {"another template", [](State& s) { s.request.userTemplate.lineEnd = "\n"; }},
        {"a line typed into the template", Edit(0, "templated")},
        {"a format of whole lines",
         [](State& s) { s.request.format = OutputFormatId::MiniMessageGradient; }},
        {"a line typed into it", Edit(2, "whole line")},
        {"a colour step", [](State& s) { s.request.colorStep = 4; }},
        {"fitted into a limit",
         [](State& s) {
             s.request.format = OutputFormatId::Font;
             s.request.savings.limit = 900;
             s.request.savings.fit = true;
         }},
        {"a line typed into while fitted", Edit(3, "fitted text")},
        {"the limit kept, not fitted", [](State& s) { s.request.savings.fit = false; }},
        {"darken",
         [](State& s) {
             // The request keeps its own background and threshold for darkening. The background
             // step below changes only the state's, so from then on the two differ and the length
             // memo gets an unchanged request.
             s.request.readable = Readability{kBackground, 4.5};
         }},
        {"a line typed into while darkened", Edit(3, "yellow on yellow")},
        {"the background",
         [](State& s) {
             s.background = {0xFF, 0xFF, 0xFF};
         }},
        {"another threshold", [](State& s) { s.threshold = 7.0; }},
        {"no text", [](State& s) { SetLines(s, {}); }},
        {"text again", Edit(0, "back again")},
    };
    State state;
    state.request.stops = {kYellow, kBlack};
    SetLines(state, {"Hello, world", "\tyellow  text", "Ж中e\xCC\x81 ok", "", "🙂👍🏽 x"});
    // Both memos live through the whole run. Made anew for each step, they would have nothing kept
    // from before to get wrong.
    LegibilityMemo legibility;
    LengthMemo lengths;
    const auto expectFresh = [&] {
        EXPECT_EQ(legibility.Check(state.request, state.background, state.threshold),
                  CheckLegibility(state.request, state.background, state.threshold));
        ExpectSamePlan(lengths.Plan(state.request), PlanLength(state.request));
    };
    // Asked once before the first change, so that the first edit already meets memos that hold the
    // starting block.
    expectFresh();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(state);
        expectFresh();
    }
}

} // namespace
} // namespace hueloom
