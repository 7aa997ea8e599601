#pragma once

#include "core/rgb.h"

#include <QRect>
#include <array>

namespace hueloom {

class Canvas;

// The client rectangles that one drawing changed, in the order they are to be
// repainted: the ramps drawn (red, green, blue), then the swatch.
struct DrawnBoxes {
    std::array<QRect, 4> boxes;
    int count = 0;
};

// Draws the swatch of `color` and the ramps of the three channels into the
// main window's canvas, leaving out the ramp of the slider `movedTrackbarId`
// (1008 red, 1007 green, 1009 blue; any other value leaves out none): a ramp
// depends only on the two channels it holds, so moving its own channel does
// not change it.
DrawnBoxes DrawSwatchAndRamps(Canvas& canvas, Rgb color, int movedTrackbarId);

} // namespace hueloom
