#pragma once

#include <QRect>

namespace hueloom {

// Dialog units become pixels as Windows converts them with the 8-point dialog
// font at 96 dpi, whose base units are 6 x 13 pixels. Keeping the same
// rounding is what lines the fixed pixel boxes up with the controls.
int DialogUnitsToPixelsX(int x);
int DialogUnitsToPixelsY(int y);

// A rectangle given as x, y, width, height in dialog units; its corners are
// converted, as Windows does, so widths follow from the converted edges.
QRect DialogUnitsToPixels(int x, int y, int width, int height);

} // namespace hueloom
