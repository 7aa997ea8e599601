#pragma once

#include "core/default_colors.h"
#include "core/rgb.h"
#include "core/text_block.h"

#include <string>
#include <string_view>

namespace hueloom {

// What a picture shows besides the characters: the background, or none.
struct PictureLook {
    Rgb background = kDefaultBackgroundColor;
    bool transparent = false;
};

// What goes around the SVG format's lines to make them a complete SVG 1.1
// document: its size fits the block's text on the preview's grid with a margin,
// its title is the plain text (for those who cannot see the picture), and a
// rectangle fills it with the background unless it is transparent. The output
// goes between the two.
std::string SvgPictureStart(const TextBlock& block, const PictureLook& look);
std::string_view SvgPictureEnd();

} // namespace hueloom
