#include "core/color_table.h"
#include "core/element_growth.h"
#include "core/gradient.h"
#include "core/gradient_course.h"
#include "core/length_counter.h"
#include "core/length_fit.h"
#include "core/line_walk.h"
#include "core/output_format.h"
#include "core/spelling_traits.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

namespace hueloom {

namespace {

using namespace detail;

// Counts the request's output, stopping as soon as it is longer than `cap`.
template <typename Spelling>
LengthCounter<Spelling> Count(const GradientRequest& request, const Spelling& spelling,
                              std::size_t cap) {
    const StyleTexts styles = StyleTextsFor<Spelling>(request);
    LengthCounter<Spelling> counter(spelling, request.savings.countUnit, styles);
    const auto within = [&counter, cap] { return counter.Length() <= cap; };
    WriteBlock(
        request, spelling, counter, [&](std::string_view, Rgb) { return within(); }, within);
    return counter;
}

// The markup of one element, in `unit`.
template <typename Spelling>
std::size_t MarkupLength(const Spelling& spelling, CountUnit unit, const StyleTexts& styles,
                         const ColorEntry<Spelling>& entry) {
    LengthCounter<Spelling> counter(spelling, unit, styles);
    counter.Open(entry);
    counter.Close(entry);
    return counter.Length();
}

// The markup of an element in the first colour, and the shortest of any
// colour of the gradient of the merged request; one and the same where every
// colour's markup is as long.
template <typename Spelling>
std::pair<std::size_t, std::size_t> FirstAndFewestMarkup(const GradientRequest& merged,
                                                         const Spelling& spelling) {
    const int span = merged.colorStep - 1;
    ColorTable<Spelling> colors(spelling, merged, span);
    const CountUnit unit = merged.savings.countUnit;
    const StyleTexts styles = StyleTextsFor<Spelling>(merged);
    const std::size_t first = MarkupLength(spelling, unit, styles, colors.First());
    std::size_t fewest = first;
    // A span of 0 has no gradient: every character takes the first colour.
    for (int k = 0; !kFixedTexts<Spelling> && span > 0 && k <= span; ++k) {
        fewest = std::min(fewest, MarkupLength(spelling, unit, styles, colors.At(k)));
    }
    return {first, fewest};
}

// Fits the merged request, at its one-colour step, into `limit`. Every step
// writes the same text and line ends, and at least the elements of one colour
// (which only line ends and the ends of runs divide), each with at least the
// shortest markup of any colour of the gradient; and at least the elements
// that the step's colours add (ElementGrowth), where a spelling colours each
// element. A step whose least length is above the limit is not counted.
template <typename Spelling>
Fitting FitMerged(GradientRequest merged, const Spelling& spelling, std::size_t limit) {
    const int oneColorStep = merged.colorStep;
    const LengthCounter<Spelling> oneColor = Count(merged, spelling, SIZE_MAX);
    const auto lengthAt = [&merged, &spelling](int step, std::size_t cap) {
        merged.colorStep = step;
        return Count(merged, spelling, cap).Length();
    };
    if constexpr (kWholeLine<Spelling>) {
        // A line is one element whatever its colours.
        const std::size_t shortest = oneColor.Length();
        return FitIntoLimit(oneColorStep, limit, shortest, shortest, lengthAt,
                            [shortest](int) { return shortest; });
    } else {
        const auto [first, fewest] = FirstAndFewestMarkup(merged, spelling);
        const std::size_t shortest = oneColor.Length() - oneColor.Elements() * (first - fewest);
        // Made on the first step past 1, which most fits never reach.
        std::optional<ElementGrowth<Spelling>> growth;
        return FitIntoLimit(oneColorStep, limit, oneColor.Length(), shortest, lengthAt,
                            [&, fewest = fewest](int step) {
                                if (step == 1) {
                                    return shortest;
                                }
                                if (!growth) {
                                    merged.colorStep = 1;
                                    growth.emplace(merged, spelling);
                                }
                                return shortest + growth->AtLeast(step) * fewest;
                            });
    }
}

} // namespace

std::size_t OutputLength(const GradientRequest& request, std::size_t cap) {
    return WithSpelling(request.format, request.userTemplate,
                        [&]<typename Spelling>(Spelling spelling) {
                            return Count(request, spelling, cap).Length();
                        });
}

Fitting FitToLimit(const GradientRequest& request, std::size_t limit) {
    const TextBlock& block = request.text;
    // From a step above the span on, every position takes the first colour.
    const int span = block.lineCount() == 0
                         ? 0
                         : CourseOf(request.direction, block.lineCount(), block.longestLine()).span;
    GradientRequest merged = request;
    merged.savings.merge = true;
    merged.colorStep = std::max(span, 0) + 1;
    return WithSpelling(
        request.format, request.userTemplate,
        [&]<typename Spelling>(Spelling spelling) { return FitMerged(merged, spelling, limit); });
}

void CountLines(const GradientRequest& request, const std::function<bool(int)>& walked,
                const std::function<void(int, std::size_t)>& each) {
    WithSpelling(request.format, request.userTemplate, [&]<typename Spelling>(Spelling spelling) {
        const StyleTexts styles = StyleTextsFor<Spelling>(request);
        LengthCounter<Spelling> counter(spelling, request.savings.countUnit, styles);
        const TextBlock& block = request.text;
        // A line not walked is taken as empty: its start and end are counted
        // and dropped, and the colours of the others stay where they are.
        const auto lineAt = [&block, &walked](int r) {
            return walked(r) ? LinesOf(block)(r) : std::pair<std::string_view, int>();
        };
        int r = 0;
        std::size_t before = 0;
        WriteLines(
            request, spelling, ShapeOf(block), lineAt, counter, [](std::string_view, Rgb) {},
            [&] {
                if (walked(r)) {
                    each(r, counter.Length() - before);
                }
                before = counter.Length();
                ++r;
                return true;
            });
    });
}

LengthPlan PlanLength(GradientRequest request, const Around& written) {
    return PlanLength(std::move(request), written,
                      [](const GradientRequest& unfitted) { return OutputLength(unfitted); });
}

LengthPlan PlanLength(GradientRequest request, const Around& written,
                      const std::function<std::size_t(const GradientRequest&)>& outputLength) {
    LengthPlan plan;
    plan.request = std::move(request);
    const std::size_t around = written.Length(plan.request.savings.countUnit);
    plan.around = around;
    const std::optional<std::size_t> limit = plan.request.savings.limit;
    plan.fitted = plan.request.savings.fit && limit.has_value();
    if (!plan.fitted) {
        plan.length = outputLength(plan.request) + around;
        return plan;
    }
    // What goes around takes its share of the limit first.
    plan.fitting = FitToLimit(plan.request, *limit - std::min(*limit, around));
    plan.fitting.fits = plan.fitting.fits && around <= *limit;
    plan.request.savings.merge = true;
    plan.request.colorStep = plan.fitting.step;
    plan.length = (plan.fitting.fits ? plan.fitting.length : plan.fitting.oneColorLength) + around;
    return plan;
}

} // namespace hueloom
