/*
 * Answers a check of the whole text by adding up figures kept for each line, with CheckLines
 * filling in those the memo asks for.
 */
#include "core/legibility_memo.h"

#include <utility>

namespace hueloom {

LegibilityMemo::Coloring LegibilityMemo::ColoringOf(const GradientRequest& request, Rgb background,
                                                    double threshold) {
    return {
        request.stops,     request.direction, request.colorSpace,       request.mirror,
        request.colorStep, request.readable,  request.text.lineCount(), request.text.longestLine(),
        background,        threshold};
}

Legibility LegibilityMemo::Check(const GradientRequest& request, Rgb background, double threshold) {
    Coloring coloring = ColoringOf(request, background, threshold);
    // The memo is handed only the lines' text, so without this a new background or threshold would
    // leave old figures standing. On the first check m_coloring is empty, which also counts as
    // different.
    if (coloring != m_coloring) {
        m_coloring = std::move(coloring);
        m_lines.Forget();
    }
    const std::vector<Legibility>& lines =
        m_lines.Update(request.text.lines(), [&](const auto& changed, const auto& keep) {
            CheckLines(request, background, threshold, changed, keep);
        });
    Legibility legibility;
    for (const Legibility& line : lines) {
        legibility.Add(line);
    }
    return legibility;
}

} // namespace hueloom
