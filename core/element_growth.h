#pragma once

// How many more elements than one colour a colour step writes at least, so
// that fitting can pass over a step without counting it. Internal to the
// engine.

#include "core/color_table.h"
#include "core/gradient_course.h"
#include "core/gradient_request.h"
#include "core/line_walk.h"
#include "core/rgb.h"
#include "core/savings_emitter.h"
#include "core/spelling_traits.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace hueloom::detail {

// With merged runs, every element of the one-colour output is written at any
// step, and one more wherever two neighbouring characters of a line that
// share an element in one colour take different colours. With a step n, the
// character at place k = j * n starts a colour of its own, the one at k - 1
// takes the colour of (j - 1) * n, and nowhere else can two neighbours part.
// So the elements a step adds are at least the sum, over the places j * n
// whose colour differs from that of (j - 1) * n, of the lines in which the
// characters at k - 1 and k share an element in one colour: the sum runs over
// span / n places, and all steps take span times the harmonic number of the
// span, against a count of the whole text for each step. Neighbours with a
// bare space between them are left out, so it is a least number, not the number.
template <typename Spelling> class ElementGrowth {
public:
    // `merged` is the request with merged runs, at step 1.
    ElementGrowth(const GradientRequest& merged, const Spelling& spelling) {
        const TextBlock& block = merged.text;
        if (block.lineCount() == 0) {
            return;
        }
        const int span = CourseOf(merged.direction, block.lineCount(), block.longestLine()).span;
        ColorTable<Spelling> colors(spelling, merged, span);
        m_colors.reserve(static_cast<std::size_t>(span) + 1);
        for (int k = 0; k <= span; ++k) {
            m_colors.push_back(colors.At(k).color);
        }
        m_shared.assign(m_colors.size(), 0);
        const SavingsChoice choice = ChoiceOf(merged);
        // The place of the line's last character, where the next one can share its element.
        int open = -1;
        WalkLines(
            merged, spelling, ShapeOf(block), LinesOf(block),
            [&open](int, std::string_view) { open = -1; },
            [&](const ColorEntry<Spelling>& entry, std::string_view character, std::string_view) {
                const std::string_view shown = ShownAs<Spelling>(character);
                if (StandsBare(shown, choice)) {
                    open = -1;
                    return true;
                }
                // A degenerate character takes the first colour at place -1.
                if (open >= 0 && entry.k == open + 1) {
                    ++m_shared[static_cast<std::size_t>(entry.k)];
                }
                open = EndsRun(shown, Spelling::kInRun) ? -1 : entry.k;
                return true;
            },
            [](std::string_view) { return true; });
    }

    // The elements that step `step` writes beyond those of one colour, at least.
    std::size_t AtLeast(int step) const {
        std::size_t added = 0;
        const auto n = static_cast<std::size_t>(step);
        for (std::size_t k = n; k < m_shared.size(); k += n) {
            if (m_shared[k] > 0 && m_colors[k] != m_colors[k - n]) {
                added += m_shared[k];
            }
        }
        return added;
    }

private:
    std::vector<Rgb> m_colors;           // the colour of each place along the gradient
    std::vector<std::uint32_t> m_shared; // at each place k, the lines where k - 1 and k share
};

} // namespace hueloom::detail
