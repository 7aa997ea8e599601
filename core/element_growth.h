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

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace hueloom::detail {

// With merged runs, every element of the one-colour output is written at any
// step, and one more wherever two characters of a line that share an element
// in one colour (neighbours, or with bare spaces between them) take different
// colours. With a step n, place k takes the colour of n * (k / n), so a pair
// at places p < k can part only where a multiple of n lies in (p, k]. A pair
// at most n apart holds at most one such multiple q, and parts where the
// colours at q and q - n differ: for those pairs a step sums, over its span /
// n multiples, the pairs that hold each one. The rarer pairs further apart
// than n (at most the text's length / n of them) are taken one by one. All
// steps together take the span and the text's length times the harmonic
// number of the span, against a count of the whole text for each step.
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
        // Where the pairs begin and end to hold a place, summed into m_held below.
        std::vector<std::int64_t> change(m_colors.size() + 1, 0);
        const SavingsChoice choice = ChoiceOf(merged);
        // The place of the open element's last character, which the next one
        // can share.
        int open = -1;
        WalkLines(
            merged, spelling, ShapeOf(block), LinesOf(block),
            [&open](int, std::string_view) { open = -1; },
            [&](const ColorEntry<Spelling>& entry, std::string_view character, std::string_view) {
                const std::string_view shown = ShownAs<Spelling>(character);
                if (StandsBare(shown, choice)) {
                    // It joins the open element, whose characters go on sharing it.
                    return true;
                }
                // A degenerate character takes the first colour at place -1.
                if (open >= 0 && entry.k > open) {
                    ++change[static_cast<std::size_t>(open) + 1];
                    --change[static_cast<std::size_t>(entry.k) + 1];
                    if (entry.k - open > 1) {
                        m_apart.push_back({open, entry.k});
                    }
                }
                open = EndsRun(shown, Spelling::kInRun) ? -1 : entry.k;
                return true;
            },
            [](std::string_view) { return true; });
        m_held.resize(m_colors.size());
        std::int64_t held = 0;
        for (std::size_t q = 0; q < m_held.size(); ++q) {
            held += change[q];
            m_held[q] = static_cast<std::size_t>(held);
        }
        std::sort(m_apart.begin(), m_apart.end(),
                  [](const Pair& a, const Pair& b) { return a.k - a.p > b.k - b.p; });
    }

    // The elements that step `step` writes beyond those of one colour, at least.
    std::size_t AtLeast(int step) const {
        std::size_t added = 0;
        const auto n = static_cast<std::size_t>(step);
        for (std::size_t q = n; q < m_held.size(); q += n) {
            if (Parts(q, n)) {
                added += m_held[q];
            }
        }
        // A pair further apart than n was taken at every multiple it holds;
        // it parts once, where the colours at its two ends differ.
        for (auto pair = m_apart.begin(); pair != m_apart.end() && pair->k - pair->p > step;
             ++pair) {
            const auto p = static_cast<std::size_t>(pair->p);
            const auto k = static_cast<std::size_t>(pair->k);
            for (std::size_t q = (p / n + 1) * n; q <= k; q += n) {
                if (Parts(q, n)) {
                    --added;
                }
            }
            if (m_colors[p / n * n] != m_colors[k / n * n]) {
                ++added;
            }
        }
        return added;
    }

private:
    struct Pair {
        int p; // the place of the first character
        int k; // and of the second, further along
    };

    // Whether the colour changes at multiple `q` of step `n`.
    bool Parts(std::size_t q, std::size_t n) const { return m_colors[q] != m_colors[q - n]; }

    std::vector<Rgb> m_colors;       // the colour of each place along the gradient
    std::vector<std::size_t> m_held; // at each place q, the pairs p < q <= k
    std::vector<Pair> m_apart;       // the pairs more than one place apart, furthest first
};

} // namespace hueloom::detail
