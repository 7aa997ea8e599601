#pragma once

namespace hueloom {

// The grid on which the preview draws its characters, and every picture of
// them with it: DejaVu Sans Mono at 13 pixels, whose hinted cells are 8 pixels
// wide and 15 high, with the baseline 12 pixels below a cell's top. A picture
// puts kPictureMargin pixels of background around the text.
inline constexpr int kFixedFontPixels = 13;
inline constexpr int kCellWidth = 8;
inline constexpr int kLineAdvance = 15;
inline constexpr int kBaseline = 12;
inline constexpr int kPictureMargin = 4;

} // namespace hueloom
