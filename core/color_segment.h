#pragma once

#include "core/color_space.h"
#include "core/rgb.h"

#include <array>

namespace hueloom {

// The colours between two colours in one space. Both ends are converted once,
// when the segment is made; each colour asked for costs one conversion back.
class ColorSegment {
public:
    ColorSegment() = default;
    ColorSegment(ColorSpace space, Rgb from, Rgb to);

    // The colour at k of d (d >= 1, 0 <= k <= d): `from` exactly at 0 and `to`
    // exactly at d. In rgb it is GradientColor(from, to, k, d).
    Rgb At(int k, int d) const;

private:
    ColorSpace m_space = ColorSpace::Rgb;
    Rgb m_from;
    Rgb m_to;
    // The three coordinates of `from` in the space, and how far each goes to `to`.
    std::array<double, 3> m_start{};
    std::array<double, 3> m_change{};
};

} // namespace hueloom
