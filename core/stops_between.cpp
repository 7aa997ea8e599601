#include "core/stops_between.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace hueloom {

std::vector<Rgb> StopsBetween(std::span<const Rgb> stops, bool mirror, int span, int from, int to) {
    if (stops.size() < 2 || from >= to) {
        return {};
    }
    // Stop j lies at j * d / (s - 1) of the (mirrored) span d; positions are
    // kept as numerators over s - 1, so that no division rounds them.
    const std::int64_t s1 = static_cast<std::int64_t>(stops.size()) - 1;
    const std::int64_t d = mirror ? std::max(1, span / 2) : span;
    std::vector<std::pair<std::int64_t, std::size_t>> passed; // (position × (s - 1), stop)
    const auto pass = [&](std::int64_t at, std::size_t stop) {
        if (at > from * s1 && at < to * s1) {
            passed.emplace_back(at, stop);
        }
    };
    for (std::size_t j = 0; j < stops.size(); ++j) {
        const std::int64_t there = static_cast<std::int64_t>(j) * d;
        // A mirrored gradient turns at half its span, short of a stop beyond it.
        if (mirror && 2 * there > static_cast<std::int64_t>(span) * s1) {
            break;
        }
        pass(there, j);
        if (mirror) {
            pass(static_cast<std::int64_t>(span) * s1 - there, j);
        }
    }
    std::sort(passed.begin(), passed.end());
    // The turn of a mirrored gradient of even span passes the last stop once.
    passed.erase(std::unique(passed.begin(), passed.end()), passed.end());
    std::vector<Rgb> colors;
    colors.reserve(passed.size());
    for (const auto& [at, stop] : passed) {
        colors.push_back(stops[stop]);
    }
    return colors;
}

} // namespace hueloom
