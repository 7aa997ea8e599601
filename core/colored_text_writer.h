#pragma once

#include "core/colored_text.h"
#include "core/gradient_request.h"
#include "core/output_format.h"

#include <string>

namespace hueloom {

// Writes text of given colours in a format, as the gradient's output spells
// each character: one element a character, or through the savings, the
// line's open bidirectional controls closed before its end. A character
// that came without a colour takes its line's colour before it (at the
// line's start, the first after it; in a line without any, the last line's),
// as the chats show it, so that every character stands in an element and
// no text becomes markup. `text` has a colour somewhere. The picture format
// is not written here: it draws the window's block.
void WriteColoredText(const ColoredText& text, OutputFormatId format, const UserTemplate& user,
                      const Savings& savings, std::string& out);

} // namespace hueloom
