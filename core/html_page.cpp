#include "core/html_page.h"

#include <array>

namespace hueloom {
namespace {

// Spaces are kept inside the text, not around it: a line break between the
// tags and the text would show as an empty line.
#define HUELOOM_TEXT_STYLE "font-family:monospace;white-space:pre-wrap"

constexpr std::string_view kPageHead = "<!DOCTYPE html>\n"
                                       "<html>\n"
                                       "<head>\n"
                                       "<meta charset=\"utf-8\">\n"
                                       "<title>Hueloom</title>\n"
                                       "<style>div{" HUELOOM_TEXT_STYLE "}</style>\n"
                                       "</head>\n"
                                       "<body style=\"background:#";
constexpr std::string_view kPageEnd = "</div></body>\n</html>\n";
constexpr std::string_view kFragmentHead = "<meta charset=\"utf-8\"><div style=\"background:#";
constexpr std::string_view kFragmentStyle = ";" HUELOOM_TEXT_STYLE "\">";
constexpr std::string_view kFragmentEnd = "</div>";

#undef HUELOOM_TEXT_STYLE

// `head`, the six hex digits of `background`, then `tail`.
std::string AroundHex(std::string_view head, Rgb background, std::string_view tail) {
    std::string start(head);
    start += HexColor(background);
    start.append(tail);
    return start;
}

} // namespace

std::string HtmlPageStart(Rgb background) {
    return AroundHex(kPageHead, background, "\"><div>");
}

std::string_view HtmlPageEnd() {
    return kPageEnd;
}

std::string HtmlFragmentStart(Rgb background) {
    return AroundHex(kFragmentHead, background, kFragmentStyle);
}

std::string_view HtmlFragmentEnd() {
    return kFragmentEnd;
}

} // namespace hueloom
