#pragma once

#include "core/rgb.h"

#include <span>
#include <vector>

namespace hueloom {

// The colours of the stops that a gradient through `stops` (evenly spaced,
// mirrored or not, over a span of `span`) passes strictly between positions
// `from` and `to` (from < to), in the order it passes them: what a line's own
// gradient from its first to its last colour must go through to follow the
// block's. A mirrored gradient passes each stop there and back.
std::vector<Rgb> StopsBetween(std::span<const Rgb> stops, bool mirror, int span, int from, int to);

} // namespace hueloom
