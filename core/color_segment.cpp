#include "core/color_segment.h"

#include "core/rgb.h"

#include <cmath>

namespace hueloom {

namespace {

// Below this an OKLCh colour is a grey, whose hue means nothing; the
// rounding in the conversions leaves greys a chroma far below it.
constexpr double kGreyChroma = 1e-4;

// The turn from hue `from` to hue `to` (both in [0, 360)) in degrees, at most
// half a turn either way. Between opposite hues both ways are as short: the
// turn goes from the lower hue up, through the hues between the two and not
// past 0, so that a gradient and its swap are the same colours reversed.
double ShorterTurn(double from, double to) {
    const double turn = std::fmod(to - from, 360.0);
    if (turn > 180 || (turn == 180 && from > to)) {
        return turn - 360;
    }
    return turn < -180 || (turn == -180 && from < to) ? turn + 360 : turn;
}

// The other way round; a hue to itself is a whole turn.
double LongerTurn(double from, double to) {
    const double shorter = ShorterTurn(from, to);
    return shorter <= 0 ? shorter + 360 : shorter - 360;
}

// A grey has no hue of its own: it takes the other end's, so that a gradient
// from white to a colour does not pass through red on its way. Whether an end
// was grey.
bool TakeHueOfColouredEnd(double& fromHue, bool fromIsGrey, double& toHue, bool toIsGrey) {
    if (fromIsGrey) {
        fromHue = toHue;
    } else if (toIsGrey) {
        toHue = fromHue;
    }
    return fromIsGrey || toIsGrey;
}

} // namespace

ColorSegment::ColorSegment(ColorSpace space, Rgb from, Rgb to)
    : m_space(space), m_from(from), m_to(to) {
    std::array<double, 3> end{};
    switch (space) {
    case ColorSpace::Rgb:
        return;
    case ColorSpace::Hsv:
    case ColorSpace::HsvLong: {
        Hsv start = ToHsv(from);
        Hsv finish = ToHsv(to);
        const bool grey = TakeHueOfColouredEnd(start.hue, start.saturation == 0, finish.hue,
                                               finish.saturation == 0);
        // The long way to or from a grey keeps the coloured end's hue, as
        // the short way does: a grey has no hue to go round from.
        const double turn = space == ColorSpace::Hsv || grey ? ShorterTurn(start.hue, finish.hue)
                                                             : LongerTurn(start.hue, finish.hue);
        m_start = {start.hue, start.saturation, start.value};
        end = {start.hue + turn, finish.saturation, finish.value};
        break;
    }
    case ColorSpace::Oklab: {
        const Oklab start = LinearSrgbToOklab(ToLinear(from));
        const Oklab finish = LinearSrgbToOklab(ToLinear(to));
        m_start = {start.lightness, start.a, start.b};
        end = {finish.lightness, finish.a, finish.b};
        break;
    }
    case ColorSpace::Oklch: {
        Oklch start = ToOklch(LinearSrgbToOklab(ToLinear(from)));
        Oklch finish = ToOklch(LinearSrgbToOklab(ToLinear(to)));
        TakeHueOfColouredEnd(start.hue, start.chroma < kGreyChroma, finish.hue,
                             finish.chroma < kGreyChroma);
        m_start = {start.lightness, start.chroma, start.hue};
        end = {finish.lightness, finish.chroma, start.hue + ShorterTurn(start.hue, finish.hue)};
        break;
    }
    }
    for (std::size_t axis = 0; axis < end.size(); ++axis) {
        m_change[axis] = end[axis] - m_start[axis];
    }
}

Rgb ColorSegment::At(int k, int d) const {
    if (m_space == ColorSpace::Rgb) {
        return GradientColor(m_from, m_to, k, d);
    }
    // The ends exactly, whatever the round trip through the space gives.
    if (k == 0) {
        return m_from;
    }
    if (k == d) {
        return m_to;
    }
    const double t = static_cast<double>(k) / static_cast<double>(d);
    std::array<double, 3> at{};
    for (std::size_t axis = 0; axis < at.size(); ++axis) {
        at[axis] = m_start[axis] + m_change[axis] * t;
    }
    if (m_space == ColorSpace::Oklch) {
        return FromLinear(OklabToLinearSrgb(ToOklab({at[0], at[1], at[2]})));
    }
    if (m_space == ColorSpace::Oklab) {
        return FromLinear(OklabToLinearSrgb({at[0], at[1], at[2]}));
    }
    return FromHsv({at[0], at[1], at[2]});
}

} // namespace hueloom
