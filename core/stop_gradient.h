#pragma once

#include "core/color_segment.h"
#include "core/color_space.h"
#include "core/rgb.h"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace hueloom {

// A gradient has two to sixteen colour stops, spaced evenly along its span.
inline constexpr std::size_t kMinStops = 2;
inline constexpr std::size_t kMaxStops = 16;

// A position k along a span d (d >= 1, 0 <= k <= d).
struct SpanPosition {
    int k = 0;
    int d = 1;

    friend bool operator==(const SpanPosition&, const SpanPosition&) = default;
};

// Where position k of span d falls among `stops` evenly spaced stops: between
// stop `segment` and the next, at `at`.k of `at`.d.
struct StopPosition {
    std::size_t segment = 0;
    SpanPosition at;

    friend bool operator==(const StopPosition&, const StopPosition&) = default;
};

// Segment i = min(floor(k * (s - 1) / d), s - 2), at k * (s - 1) - i * d of d,
// so that with two stops the position is k of d itself.
StopPosition StopPositionOf(SpanPosition position, std::size_t stops);

// A mirrored gradient runs there and back: position k of span d takes the
// colour of position min(k, d - k) of span max(1, floor(d / 2)).
SpanPosition MirroredPosition(SpanPosition position);

// The colour of each position of a span through the stops, in a space,
// mirrored or not. Every segment's ends are converted once, when it is made.
class StopGradient {
public:
    // `stops` holds kMinStops to kMaxStops colours; `span` is at least 1.
    StopGradient(std::span<const Rgb> stops, ColorSpace space, bool mirror, int span);

    // The colour at k (0 <= k <= span). The usual gradient, two stops in rgb
    // and not mirrored, is the integer formula itself, inline, so that it
    // costs what it always did.
    Rgb At(int k) const {
        if (m_plain) {
            return GradientColor(m_first, m_last, k, m_span);
        }
        return BetweenStops(k);
    }

private:
    Rgb BetweenStops(int k) const;

    // Empty for the usual gradient, which needs none.
    std::vector<ColorSegment> m_segments;
    std::size_t m_stops;
    bool m_mirror;
    int m_span;
    bool m_plain;
    Rgb m_first;
    Rgb m_last;
};

} // namespace hueloom
