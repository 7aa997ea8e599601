/*
 * Goes up through the colour steps and stops at the first whose output fits.
 */
#include "core/length_fit.h"

#include <cstdint>

namespace hueloom {

Fitting FitIntoLimit(int oneColorStep, std::size_t limit, std::size_t oneColorLength,
                     std::size_t shortest, const LengthAtStep& lengthAt,
                     const LeastLengthAtStep& leastAt) {
    Fitting fitting;
    fitting.oneColorLength = oneColorLength;
    if (shortest > limit) {
        return fitting;
    }
    for (int step = 1; step <= oneColorStep; ++step) {
        // The last step is spared both calls, since its length was passed in.
        if (step < oneColorStep && leastAt(step) > limit) {
            continue;
        }
        const std::size_t length =
            step == oneColorStep ? fitting.oneColorLength : lengthAt(step, limit);
        // A count that stopped early gives a value above the limit, so only complete counts pass
        // this test.
        if (length <= limit) {
            fitting.fits = true;
            fitting.step = step;
            fitting.length = length;
            return fitting;
        }
    }
    return fitting;
}

} // namespace hueloom
