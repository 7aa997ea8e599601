#include "cli/input.h"

#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace hueloom::cli {
namespace {

using Lines = std::vector<std::string_view>;

struct SplitCase {
    std::string_view text;
    Lines lines;
};

class SplitLinesTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitLinesTest, EndsLinesAtLfOrCrLf) {
    EXPECT_EQ(SplitLines(GetParam().text), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SplitLinesTest,
    testing::Values(SplitCase{"", {}}, SplitCase{"\n", {""}}, SplitCase{"a", {"a"}},
                    SplitCase{"a\n", {"a"}}, SplitCase{"a\nb", {"a", "b"}},
                    SplitCase{"a\r\nb\r\n", {"a", "b"}}, SplitCase{"\n\na\n\n", {"", "", "a", ""}},
                    // A CR without LF belongs to its line.
                    SplitCase{"a\rb\r", {"a\rb\r"}}, SplitCase{"a\r\r\n", {"a\r"}}));

struct PositionCase {
    std::string_view text;
    std::optional<TextPosition> position;
};

class FindInvalidUtf8PositionTest : public testing::TestWithParam<PositionCase> {};

TEST_P(FindInvalidUtf8PositionTest, CountsLinesAndByteColumnsFromOne) {
    EXPECT_EQ(FindInvalidUtf8Position(GetParam().text), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(Texts, FindInvalidUtf8PositionTest,
                         testing::Values(PositionCase{"fine\nПривет\n", std::nullopt},
                                         PositionCase{"\xFF", TextPosition{1, 1}},
                                         PositionCase{"ab\xC3", TextPosition{1, 3}},
                                         PositionCase{"one\ntwo\nПр\xE9", TextPosition{3, 5}},
                                         PositionCase{"a\r\n\n\x80", TextPosition{3, 1}}));

} // namespace
} // namespace hueloom::cli
