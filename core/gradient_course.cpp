/*
 * Turns a direction and a block's size into the numbers that place each character along the
 * gradient.
 */
#include "core/gradient_course.h"

#include <stdexcept>

namespace hueloom {

Course CourseOf(GradientDirection direction, int lineCount, int longestLine) {
    const int n = lineCount;
    const int m = longestLine;
    switch (direction) {
    case GradientDirection::DiagonalUp:
        // The last line's first character starts it: 3 lines of 5 give k = 2 - r + i, from 0 to 6.
        return {n + m - 2, n - 1, -1, 1, n + m - 2 == 0, false};
    case GradientDirection::DiagonalDown:
        return {n + m - 2, 0, 1, 1, n + m - 2 == 0, false};
    case GradientDirection::LeftToRight:
        return {m - 1, 0, 0, 1, false, true};
    case GradientDirection::TopToBottom:
        return {n - 1, 0, 1, 0, n == 1, false};
    }
    throw std::invalid_argument("unknown gradient direction");
}

} // namespace hueloom
