/*
 * Scales in integers, adding half the divisor first so that non-negative values round to the
 * nearest pixel.
 */
#include "platform/dialog_units.h"

namespace hueloom {

int DialogUnitsToPixelsX(int x) {
    return (x * 6 + 2) / 4;
}

int DialogUnitsToPixelsY(int y) {
    return (y * 13 + 4) / 8;
}

QRect DialogUnitsToPixels(int x, int y, int width, int height) {
    const int left = DialogUnitsToPixelsX(x);
    const int top = DialogUnitsToPixelsY(y);
    // For x 1 and width 1 the edges are 2 and 3: 1 pixel wide, not 2.
    return QRect(left, top, DialogUnitsToPixelsX(x + width) - left,
                 DialogUnitsToPixelsY(y + height) - top);
}

} // namespace hueloom
