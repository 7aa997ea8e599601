/*
 * Checks the HTML put around coloured output by joining the start, a one-letter body and the end,
 * then comparing the whole string, so a start and end that stop matching each other fail. The page
 * sets its text style in the head, the fragment inline on its div.
 */
#include "core/html_page.h"

#include <gtest/gtest.h>

namespace hueloom {
namespace {

// The whole page, byte for byte: what a saved file and hueloom-html --page hold
// around the output.
TEST(HtmlPage, IsACompletePageOverItsBackground) {
    EXPECT_EQ(HtmlPageStart(Rgb{0xFF, 0xCC, 0x00}) + "X" + std::string(HtmlPageEnd()),
              "<!DOCTYPE html>\n"
              "<html>\n"
              "<head>\n"
              "<meta charset=\"utf-8\">\n"
              "<title>Hueloom</title>\n"
              "<style>div{font-family:monospace;white-space:pre-wrap}</style>\n"
              "</head>\n"
              "<body style=\"background:#FFCC00\"><div>X</div></body>\n"
              "</html>\n");
    // A channel of 0x01 has to come out as 01: dropping the zero would give five digits.
    EXPECT_NE(HtmlPageStart(Rgb{0x01, 0xAB, 0xEF}).find("background:#01ABEF\"><div>"),
              std::string::npos);
}

TEST(HtmlPage, FragmentNamesItsEncodingHasTheBackgroundAndKeepsSpaces) {
    EXPECT_EQ(HtmlFragmentStart(Rgb{0x00, 0x00, 0x80}) + "X" + std::string(HtmlFragmentEnd()),
              "<meta charset=\"utf-8\"><div "
              "style=\"background:#000080;font-family:monospace;white-space:pre-wrap\">X</div>");
    EXPECT_NE(HtmlFragmentStart(Rgb{0x01, 0xAB, 0xEF}).find("background:#01ABEF;"),
              std::string::npos);
}

} // namespace
} // namespace hueloom
