#pragma once

#include <string>
#include <string_view>

namespace hueloom {

// Rules that the window and hueloom-html both apply to the user's text, so
// that the same text gives the same HTML in both.

// The text without the UTF-8 byte-order mark it may start with: the mark
// tells editors the encoding and is no character of the text.
std::string_view WithoutByteOrderMark(std::string_view text);

// A NUL cuts the HTML short for most programs that paste it, so it becomes
// U+FFFD, the usual stand-in for a character that cannot be carried.
void ReplaceNuls(std::string& text);

// The bidirectional controls that close what a line of well-formed UTF-8
// leaves open at its end: U+202C for each embedding or override (U+202A,
// U+202B, U+202D, U+202E) and U+2069 for each isolate (U+2066 to U+2068), the
// innermost first. Without them a pasted line can reverse the rest of the
// paragraph of the page it is pasted into.
std::string BidiClosers(std::string_view line);

} // namespace hueloom
