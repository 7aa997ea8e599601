#pragma once

#include <cstddef>
#include <functional>

namespace hueloom {

// Where fitting an output into a limit ended.
struct Fitting {
    bool fits = false;
    int step = 1;                   // the smallest step that fits (1 when none does)
    std::size_t length = 0;         // the output's length at that step
    std::size_t oneColorLength = 0; // the length with one colour for the whole text
};

// The output's length at a colour step; it may stop counting
// once the length is above `cap`, and then returns any value above `cap`.
using LengthAtStep = std::function<std::size_t(int step, std::size_t cap)>;

// A length that the output at a colour step does not go below.
using LeastLengthAtStep = std::function<std::size_t(int step)>;

// Finds the smallest step n from 1 to `oneColorStep` (the step from which the
// whole text takes one colour, where the output is `oneColorLength` long)
// whose output is at most `limit` long. Lengths do not fall steadily as n
// grows, so every step is tried in turn; each count stops once it passes the
// limit, and a step whose least length is above the limit is passed over
// without one. No step's output is shorter than `shortest`, so a limit below
// it is turned down at once.
Fitting FitIntoLimit(int oneColorStep, std::size_t limit, std::size_t oneColorLength,
                     std::size_t shortest, const LengthAtStep& lengthAt,
                     const LeastLengthAtStep& leastAt);

} // namespace hueloom
