#pragma once

#include "core/color_space.h"
#include "core/gradient_direction.h"
#include "core/gradient_request.h"
#include "core/legibility.h"
#include "core/line_memo.h"
#include "core/rgb.h"

#include <optional>
#include <vector>

namespace hueloom {

// The legibility check of a text that changes a line at a time, as the
// window's status line checks it on every key: each line's figures are kept,
// and a check walks again only the lines that differ from the last one's.
// Any change to what decides the characters' colours walks every line.
class LegibilityMemo {
public:
    // What CheckLegibility(request, background, threshold) gives.
    Legibility Check(const GradientRequest& request, Rgb background, double threshold);

private:
    // Everything but the lines' text that a character's colour and its
    // contrast follow from; the format and the savings change neither.
    struct Coloring {
        std::vector<Rgb> stops;
        GradientDirection direction;
        ColorSpace colorSpace;
        bool mirror;
        int colorStep;
        std::optional<Readability> readable;
        int lineCount;
        int longestLine;
        Rgb background;
        double threshold;

        friend bool operator==(const Coloring&, const Coloring&) = default;
    };
    static Coloring ColoringOf(const GradientRequest& request, Rgb background, double threshold);

    std::optional<Coloring> m_coloring;
    LineMemo<Legibility> m_lines;
};

} // namespace hueloom
