#include "core/utf8_text.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom {
namespace {

std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> characters;
    CharacterCursor cursor(text);
    for (std::string_view c = cursor.Next(); !c.empty(); c = cursor.Next()) {
        characters.emplace_back(c);
    }
    return characters;
}

struct SplitCase {
    const char* name;
    std::string_view text;
    std::vector<std::string> characters;
};

class CharacterCursorTest : public testing::TestWithParam<SplitCase> {};

TEST_P(CharacterCursorTest, SplitsIntoGraphemeClusters) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(Characters(c.text), c.characters);
    EXPECT_EQ(CountCharacters(c.text), c.characters.size());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CharacterCursorTest,
    testing::Values(
        SplitCase{"Empty", "", {}}, SplitCase{"Ascii", "a<&\t", {"a", "<", "&", "\t"}},
        SplitCase{"Cyrillic", "Привет", {"П", "р", "и", "в", "е", "т"}},
        SplitCase{"CombiningAcute", "e\u0301x", {"e\u0301", "x"}},
        SplitCase{"CombiningAfterCyrillic", "и\u0306к", {"и\u0306", "к"}},
        SplitCase{"CombiningAtTheEnd", "ae\u0301", {"a", "e\u0301"}},
        SplitCase{
            "FlagPairs", "\U0001F1E9\U0001F1EA\U0001F1EB", {"\U0001F1E9\U0001F1EA", "\U0001F1EB"}},
        SplitCase{"FlagAfterAscii", "a\U0001F1E9\U0001F1EA", {"a", "\U0001F1E9\U0001F1EA"}},
        SplitCase{
            "EmojiZwjSequence", "\U0001F468\u200D\U0001F469!", {"\U0001F468\u200D\U0001F469", "!"}},
        SplitCase{"Hangul", "\u1100\u1161\u11A8a", {"\u1100\u1161\u11A8", "a"}},
        SplitCase{"CrLfIsOne", "a\r\nb", {"a", "\r\n", "b"}},
        SplitCase{"LoneCr", "a\rb\r", {"a", "\r", "b", "\r"}},
        SplitCase{"CjkAndLatin1", "中é", {"中", "é"}},
        SplitCase{"SpacingMark", "\u0915\u093F", {"\u0915\u093F"}},
        SplitCase{"StrayByteStandsAlone", "a\x80\xFF", {"a", "\x80", "\xFF"}}),
    [](const testing::TestParamInfo<SplitCase>& testCase) { return testCase.param.name; });

TEST(LeadingCharacters, CutsWholeCharacters) {
    EXPECT_EQ(LeadingCharacters("abcdef", 3), "abc");
    EXPECT_EQ(LeadingCharacters("Привет", 2), "Пр");
    EXPECT_EQ(LeadingCharacters("e\u0301e\u0301e", 2), "e\u0301e\u0301");
    EXPECT_EQ(LeadingCharacters("\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7", 1),
              "\U0001F1E9\U0001F1EA");
    EXPECT_EQ(LeadingCharacters("ab", 5), "ab");
    EXPECT_EQ(LeadingCharacters("ab", 0), "");
}

struct InvalidCase {
    const char* name;
    std::string_view text;
    std::optional<std::size_t> offset;
};

class FindInvalidUtf8Test : public testing::TestWithParam<InvalidCase> {};

TEST_P(FindInvalidUtf8Test, FindsTheFirstBadByte) {
    EXPECT_EQ(FindInvalidUtf8(GetParam().text), GetParam().offset);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FindInvalidUtf8Test,
    testing::Values(InvalidCase{"Empty", "", std::nullopt},
                    InvalidCase{"Ascii", "plain text", std::nullopt},
                    InvalidCase{"NulIsWellFormed", std::string_view("a\0b", 3), std::nullopt},
                    InvalidCase{"AllLengths", "aé中\U0001F600\U0010FFFF", std::nullopt},
                    InvalidCase{"LoneContinuation", "ab\x80", 2},
                    InvalidCase{"Latin1Byte", "caf\xE9!", 3},
                    InvalidCase{"TruncatedAtTheEnd", "ok\xE4\xB8", 2},
                    InvalidCase{"TruncatedInside", "\xE4\xB8z", 0},
                    InvalidCase{"OverlongTwoBytes", "x\xC0\xAF", 1},
                    InvalidCase{"OverlongThreeBytes", "\xE0\x80\xAF", 0},
                    InvalidCase{"Surrogate", "ab\xED\xA0\x80", 2},
                    InvalidCase{"AboveUnicode", "\xF4\x90\x80\x80", 0},
                    InvalidCase{"FiveByteLead", "\xF8\x88\x80\x80\x80", 0},
                    InvalidCase{"AfterGoodMultibyte", "Привет\xFF", 12}),
    [](const testing::TestParamInfo<InvalidCase>& testCase) { return testCase.param.name; });

} // namespace
} // namespace hueloom
