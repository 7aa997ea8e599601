/*
 * Checks the conversion between colours and hexadecimal digits in both directions, first on chosen
 * values and then on every colour there is. Reading is lenient: a character that is no digit
 * counts as zero and missing digits do too, so no text is refused. Writing fills a buffer of eight
 * characters, which leaves room for seven digits and the closing NUL, and larger values are cut to
 * fit. The round trip at the end relies on the writer using upper case, the only letters that the
 * reader accepts.
 */
#include "core/rgb.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace hueloom {
namespace {

std::string Format(int red, int green, int blue) {
    std::array<char, 8> buffer;
    // Filled beforehand so that a character the function fails to write shows up as "#" in the
    // result. The string below is read up to the NUL, which therefore has to be among the eight.
    buffer.fill('#');
    FormatHexColor(red, green, blue, buffer);
    return std::string(buffer.data());
}

TEST(HexDigitValue, OnlyDigitsAndUpperCaseLettersCount) {
    for (char c = '0'; c <= '9'; ++c) {
        EXPECT_EQ(HexDigitValue(c), c - '0') << c;
    }
    for (char c = 'A'; c <= 'F'; ++c) {
        EXPECT_EQ(HexDigitValue(c), c - 'A' + 10) << c;
    }
    // Includes the neighbours of the accepted ranges: "/" and ":" around the digits, "@" and "G"
    // around the capitals. A zero here looks the same as the value of "0", so callers cannot
    // detect a bad digit from it.
    for (const char c : std::string_view("abcdefGgxX /:@` \r\n\t\x7f")) {
        EXPECT_EQ(HexDigitValue(c), 0) << static_cast<int>(c);
    }
    // These bytes are negative where char is signed, and must still give zero.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        EXPECT_EQ(HexDigitValue(static_cast<char>(byte)), 0) << byte;
    }
}

struct ParseCase {
    // Becomes part of the test's name, so it may hold only letters and digits and must differ from
    // the others.
    const char* name;
    std::string_view text;
    Rgb expected;
};

class ParseHexColorTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseHexColorTest, ReadsDigitsFromTheLeft) {
    EXPECT_EQ(ParseHexColor(GetParam().text), GetParam().expected);
}

// Digits fill the places from the left, two to a channel. "ABC" gives AB, C0 and 00, which is 171,
// 192 and 0. A bad character keeps its place: "aF" is read as 0F, or 15. A NUL ends the reading
// instead, so the digits after it do not count. The literal with high bytes is split because
// "\xFF12" would be read as one escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseHexColorTest,
    testing::Values(ParseCase{"Empty", "", {0, 0, 0}},
                    ParseCase{"SixDigits", "FFCC00", {255, 204, 0}},
                    ParseCase{"LeadingZeros", "0000FF", {0, 0, 255}},
                    ParseCase{"OneDigit", "F", {240, 0, 0}},
                    ParseCase{"ThreeDigits", "ABC", {171, 192, 0}},
                    ParseCase{"FiveDigits", "A1B2C", {161, 178, 192}},
                    ParseCase{"LowerCaseIsZero", "ffcc00", {0, 0, 0}},
                    ParseCase{"LowerThenUpper", "aF", {15, 0, 0}},
                    ParseCase{"LettersBeyondFAreZero", "1G2H3I", {16, 32, 48}},
                    ParseCase{"LineBreakIsZeros", "FF\r\n", {255, 0, 0}},
                    ParseCase{"SeventhDigitIgnored", "A1B2C3D", {161, 178, 195}},
                    ParseCase{"SpacesAreZero", " 1 2 3", {1, 2, 3}},
                    ParseCase{"HighBytesAreZero",
                              "\xC0\xFF"
                              "12",
                              {0, 0x12, 0}},
                    ParseCase{"NulEndsTheText", std::string_view("AB\0CDEF", 7), {171, 0, 0}}),
    [](const testing::TestParamInfo<ParseCase>& testCase) { return testCase.param.name; });

// The channels are ints, so that values outside 0 to 255 can be passed as well.
struct FormatCase {
    int red;
    int green;
    int blue;
    std::string_view expected;
};

class FormatHexColorTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatHexColorTest, WritesAsPrintfDoesWithinTheBuffer) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(Format(c.red, c.green, c.blue), c.expected);
}

// Each channel takes at least two digits and more if it needs them: 256 becomes "100", and with
// two zero channels the seven places are just filled. For -1 the low 16 bits are FFFF, which makes
// "FFFF0000", and the eighth digit is dropped.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatHexColorTest,
    testing::Values(FormatCase{255, 204, 0, "FFCC00"}, FormatCase{0, 0, 0, "000000"},
                    FormatCase{10, 11, 12, "0A0B0C"}, FormatCase{256, 0, 0, "1000000"},
                    // Only the low 16 bits count, as with "%hX".
                    FormatCase{0x10001, 2, 3, "010203"}, FormatCase{-1, 0, 0, "FFFF000"},
                    // What printf would write past eight bytes is cut off.
                    FormatCase{0, 256, 0, "0010000"}, FormatCase{0xFFFF, 0xFFFF, 0xFFFF, "FFFFFFF"},
                    FormatCase{1, 2, 0xABC, "0102ABC"}),
    [](const testing::TestParamInfo<FormatCase>& testCase) {
        // The three values, a minus sign spelt out: names take only letters,
        // digits and underscores.
        std::string name;
        for (const int value : {testCase.param.red, testCase.param.green, testCase.param.blue}) {
            name += name.empty() ? "" : "_";
            // For example, -1, 0 and 0 give "minus1_0_0".
            name += value < 0 ? "minus" : "";
            name += std::to_string(value < 0 ? -value : value);
        }
        return name;
    });

TEST(FormatHexColor, NeverWritesPastEightBytes) {
    // Two characters more than the function may use. Twelve digits are asked for, so an overrun
    // would replace the "#" in one of them.
    std::array<char, 10> guarded;
    guarded.fill('#');
    FormatHexColor(0xFFFF, 0xFFFF, 0xFFFF, std::span<char, 8>(guarded.data(), 8));
    EXPECT_EQ(guarded[7], '\0');
    EXPECT_EQ(guarded[8], '#');
    EXPECT_EQ(guarded[9], '#');
}

TEST(HexColor, EveryColourSurvivesFormatAndParse) {
    std::array<char, 8> buffer;
    // Counts the failures instead of checking inside the loop, which runs 16,777,216 times and
    // could otherwise report as many.
    int mismatches = 0;
    for (int red = 0; red < 256; ++red) {
        for (int green = 0; green < 256; ++green) {
            for (int blue = 0; blue < 256; ++blue) {
                FormatHexColor(red, green, blue, buffer);
                const Rgb parsed = ParseHexColor(buffer.data());
                mismatches += parsed.red != red || parsed.green != green || parsed.blue != blue;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// Against printf, which the six digits have always matched.
TEST(HexColor, SixUpperCaseDigitsRedFirstAsPrintfWritesThem) {
    // The second colour has three different channels and a leading zero, so a swapped order or a
    // lost zero would show: it must be "0ABCDE".
    for (const Rgb color : {Rgb{0, 0, 0}, Rgb{0x0A, 0xBC, 0xDE}, Rgb{255, 204, 0},
                            Rgb{0x12, 0x34, 0x56}, Rgb{255, 255, 255}}) {
        std::array<char, 8> expected;
        std::snprintf(expected.data(), expected.size(), "%02X%02X%02X", color.red, color.green,
                      color.blue);
        EXPECT_EQ(HexColor(color), expected.data());
    }
}

} // namespace
} // namespace hueloom
