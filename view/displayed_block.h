#pragma once

#include "core/text_block.h"

namespace hueloom {

class TextBox;

// What one run takes from the text box: lines 0 to 13 as the box displays
// them, at most 47 characters each, as UTF-8 that survives the clipboard.
TextBlock ReadDisplayedBlock(const TextBox& box);

} // namespace hueloom
