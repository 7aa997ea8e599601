#pragma once

#include "core/rgb.h"

#include <string>
#include <string_view>

namespace hueloom {

// What goes around an HTML output to make it a complete HTML5 page: UTF-8
// declared, the given background, a monospace font and every space kept, so
// that the page looks like the preview. The output goes between the two.
std::string HtmlPageStart(Rgb background);
std::string_view HtmlPageEnd();

// What goes around an HTML output on the clipboard's text/html flavour: the
// encoding named, since programs that paste HTML guess it otherwise, and the
// same background, font and spaces as the page, so that a light gradient on a
// dark background stays readable where it is pasted.
std::string HtmlFragmentStart(Rgb background);
std::string_view HtmlFragmentEnd();

} // namespace hueloom
