/*
 * Tests how TextBlock::FromLines turns a list of lines into a block of limited height and width.
 * Empty lines at the end are dropped, surplus lines and characters are cut, and an optional
 * Trimmed reports how much was lost. Lengths are in characters as a reader sees them, not in bytes
 * or code points.
 */
#include "core/text_block.h"
#include "support/repeat.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom {
namespace {

using Lines = std::vector<std::string_view>;

using model::Repeat;

TEST(TextBlock, DefaultIsEmpty) {
    const TextBlock block;
    EXPECT_EQ(block.lineCount(), 0);
    EXPECT_EQ(block.longestLine(), 0);
    EXPECT_TRUE(block.lines().empty());
}

struct ShapeCase {
    // Also becomes the test's name through the lambda below, so it must be unique and made of
    // letters and digits only.
    const char* name;
    Lines lines;
    std::vector<std::string> kept;
    int longestLine;
};

class FromLinesShapeTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(FromLinesShapeTest, EndsAtTheLastNonEmptyLine) {
    const ShapeCase& c = GetParam();
    const TextBlock block = TextBlock::FromLines(c.lines);
    EXPECT_EQ(block.lines(), c.kept);
    EXPECT_EQ(block.lineCount(), static_cast<int>(c.kept.size()));
    EXPECT_EQ(block.longestLine(), c.longestLine);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, FromLinesShapeTest,
    testing::Values(ShapeCase{"NoLines", {}, {}, 0},
                    ShapeCase{"OnlyEmptyLines", {"", "", ""}, {}, 0},
                    ShapeCase{"TrailingEmptyLinesDropped", {"ab", "c", "", ""}, {"ab", "c"}, 2},
                    ShapeCase{"LeadingAndInnerEmptyLinesKept",
                              {"", "", "abc", "", "de"},
                              {"", "", "abc", "", "de"},
                              3},
                    ShapeCase{
                        "LongestInCharactersNotBytes", {"Привет", "abcd"}, {"Привет", "abcd"}, 6},
                    ShapeCase{"BlanksAreNotEmpty", {" ", ""}, {" "}, 1}),
    [](const testing::TestParamInfo<ShapeCase>& testCase) { return testCase.param.name; });

TEST(FromLines, LengthsOfEachLineInCharacters) {
    // The second line is an e with a combining accent, then a plain e: three code points but two
    // characters.
    const TextBlock block = TextBlock::FromLines({"", "e\u0301e", "ab", "Привет"});
    EXPECT_EQ(block.lineLengths(), (std::vector<int>{0, 2, 2, 6}));
}

TEST(FromLines, TakesFourteenLinesOfFortySevenCharacters) {
    // Kept in named strings because the vector below holds only views, which would dangle if they
    // pointed at temporaries.
    const std::string longAscii = Repeat("x", 50);
    const std::string longCyrillic = Repeat("ж", 49);
    std::vector<std::string_view> lines(20, "line");
    lines[0] = longAscii;
    lines[13] = longCyrillic;
    lines[15] = "";
    TextBlock::Trimmed trimmed;
    const TextBlock block = TextBlock::FromLines(lines, {}, &trimmed);
    EXPECT_EQ(block.lineCount(), 14);
    EXPECT_EQ(block.longestLine(), 47);
    EXPECT_EQ(block.lines()[0], Repeat("x", 47));
    // Characters, not bytes: 47 Cyrillic letters are 94 bytes.
    EXPECT_EQ(block.lines()[13], Repeat("ж", 47));
    EXPECT_EQ(trimmed.lines, 5u); // lines 15 to 20, less the empty one
    // Three from the 50-character line and two from the 49-character one. The characters of lines
    // dropped whole are not added.
    EXPECT_EQ(trimmed.characters, 3u + 2u);
}

TEST(FromLines, CutsCombinedCharactersWhole) {
    // Each character is two code points, so a cut after 47 code points would keep 23 of them and a
    // bare e.
    const std::string line = Repeat("e\u0301", 48);
    TextBlock::Trimmed trimmed;
    const TextBlock block = TextBlock::FromLines({line}, {}, &trimmed);
    EXPECT_EQ(block.lines()[0], Repeat("e\u0301", 47));
    EXPECT_EQ(block.longestLine(), 47);
    EXPECT_EQ(trimmed.characters, 1u);
}

TEST(FromLines, CountsNothingTrimmedWithinTheLimits) {
    // Starts at 9 to show that FromLines sets the counts afresh even when there is nothing to
    // trim.
    TextBlock::Trimmed trimmed{9, 9};
    TextBlock::FromLines({"ab", "", "c"}, {}, &trimmed);
    EXPECT_EQ(trimmed.lines, 0u);
    EXPECT_EQ(trimmed.characters, 0u);
}

TEST(FromLines, EmptyLinesAfterTheLimitAreNotCountedAsLeftOut) {
    // Two more than the default 14 lines, so the limit is passed by empty lines alone.
    const std::vector<std::string_view> lines(16, "");
    TextBlock::Trimmed trimmed;
    const TextBlock block = TextBlock::FromLines(lines, {}, &trimmed);
    EXPECT_EQ(block.lineCount(), 0);
    EXPECT_EQ(trimmed.lines, 0u);
}

TEST(FromLines, SmallLimits) {
    TextBlock::Trimmed trimmed;
    const TextBlock block = TextBlock::FromLines({"abc", "defg", "h"}, {2, 2}, &trimmed);
    EXPECT_EQ(block.lines(), (std::vector<std::string>{"ab", "de"}));
    EXPECT_EQ(trimmed.lines, 1u);
    // One from "abc" and two from "defg"; "h" counts as a lost line instead.
    EXPECT_EQ(trimmed.characters, 3u);
}

TEST(FromLines, UnlimitedTakesEverything) {
    // 200 characters a line and 30 lines, both well over the default limits of 47 and 14.
    const std::string line = Repeat("ab", 100);
    const std::vector<std::string_view> lines(30, line);
    TextBlock::Trimmed trimmed;
    const TextBlock block = TextBlock::FromLines(lines, BlockLimits::Unlimited(), &trimmed);
    EXPECT_EQ(block.lineCount(), 30);
    EXPECT_EQ(block.longestLine(), 200);
    EXPECT_EQ(trimmed.lines, 0u);
    EXPECT_EQ(trimmed.characters, 0u);
}

} // namespace
} // namespace hueloom
