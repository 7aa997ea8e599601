#include "cli/input.h"

#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace hueloom::cli {
namespace {

using Lines = std::vector<std::string_view>;

struct SplitCase {
    const char* name;
    std::string_view text;
    Lines lines;
};

class SplitLinesTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitLinesTest, EndsLinesAtLfOrCrLf) {
    EXPECT_EQ(SplitLines(GetParam().text), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SplitLinesTest,
    testing::Values(SplitCase{"Empty", "", {}}, SplitCase{"OnlyLf", "\n", {""}},
                    SplitCase{"NoBreak", "a", {"a"}}, SplitCase{"FinalLf", "a\n", {"a"}},
                    SplitCase{"TwoLines", "a\nb", {"a", "b"}},
                    SplitCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                    SplitCase{"EmptyLines", "\n\na\n\n", {"", "", "a", ""}},
                    // A CR without LF belongs to its line.
                    SplitCase{"LoneCr", "a\rb\r", {"a\rb\r"}},
                    SplitCase{"CrBeforeCrLf", "a\r\r\n", {"a\r"}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return info.param.name; });

struct PositionCase {
    const char* name;
    std::string_view text;
    std::optional<TextPosition> position;
};

class FindInvalidUtf8PositionTest : public testing::TestWithParam<PositionCase> {};

TEST_P(FindInvalidUtf8PositionTest, CountsLinesAndByteColumnsFromOne) {
    EXPECT_EQ(FindInvalidUtf8Position(GetParam().text), GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FindInvalidUtf8PositionTest,
    testing::Values(PositionCase{"Valid", "fine\nПривет\n", std::nullopt},
                    PositionCase{"FirstByte", "\xFF", TextPosition{1, 1}},
                    PositionCase{"TruncatedAtTheEnd", "ab\xC3", TextPosition{1, 3}},
                    PositionCase{"ThirdLine", "one\ntwo\nПр\xE9", TextPosition{3, 5}},
                    PositionCase{"AfterCrLf", "a\r\n\n\x80", TextPosition{3, 1}}),
    [](const testing::TestParamInfo<PositionCase>& info) { return info.param.name; });

} // namespace
} // namespace hueloom::cli
