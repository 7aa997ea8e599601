/*
 * Turns a position along a span into a colour: integer arithmetic finds the two neighbouring stops
 * and the place between them, then the segment built for that pair in the constructor gives the
 * colour.
 */
#include "core/stop_gradient.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace hueloom {

StopPosition StopPositionOf(SpanPosition position, std::size_t stops) {
    // 64 bits: a streamed block's span times fifteen leaves 32.
    const std::int64_t scaled =
        static_cast<std::int64_t>(position.k) * static_cast<std::int64_t>(stops - 1);
    const auto last = static_cast<std::int64_t>(stops - 2);
    // At k = d the quotient is one past the last segment. With 3 stops and 10 of 10, scaled is 20
    // and 20 / 10 = 2, capped to segment 1 at 10 of 10, its far end.
    const std::int64_t segment = std::min(scaled / position.d, last);
    return {static_cast<std::size_t>(segment),
            {static_cast<int>(scaled - segment * position.d), position.d}};
}

SpanPosition MirroredPosition(SpanPosition position) {
    // A span of 1 halves to 0, which StopPositionOf would divide by. In a span of 5, positions 2
    // and 3 both become 2 of 2.
    return {std::min(position.k, position.d - position.k), std::max(1, position.d / 2)};
}

StopGradient::StopGradient(std::span<const Rgb> stops, ColorSpace space, bool mirror, int span)
    : m_stops(stops.size()), m_mirror(mirror), m_span(span) {
    // Must precede front() and back(), which need at least one stop.
    if (stops.size() < kMinStops || stops.size() > kMaxStops) {
        throw std::invalid_argument("a gradient takes 2 to 16 color stops");
    }
    m_plain = stops.size() == kMinStops && space == ColorSpace::Rgb && !mirror;
    m_first = stops.front();
    m_last = stops.back();
    if (m_plain) {
        return;
    }
    for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
        m_segments.emplace_back(space, stops[i], stops[i + 1]);
    }
}

// Needs m_plain to be false: a plain gradient leaves m_segments empty, so the index would be out
// of range.
Rgb StopGradient::BetweenStops(int k) const {
    SpanPosition position{k, m_span};
    if (m_mirror) {
        position = MirroredPosition(position);
    }
    const StopPosition stop = StopPositionOf(position, m_stops);
    return m_segments[stop.segment].At(stop.at.k, stop.at.d);
}

} // namespace hueloom
