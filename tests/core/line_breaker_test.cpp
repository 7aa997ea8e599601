#include "core/line_breaker.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <string>
#include <vector>

namespace hueloom {
namespace {

std::string Repeat(std::string_view piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

std::vector<std::string> Lines(std::string_view paragraph,
                               WrapMode mode = WrapMode::WordsOrAnywhere) {
    std::vector<std::string> lines;
    for (const std::string_view line : BreakParagraph(paragraph, mode)) {
        lines.emplace_back(line);
    }
    return lines;
}

struct BreakCase {
    const char* name;
    std::string paragraph;
    std::vector<std::string> lines;
};

class BreakParagraphTest : public testing::TestWithParam<BreakCase> {};

TEST_P(BreakParagraphTest, LinesAsTheTextBoxShowsThem) {
    EXPECT_EQ(Lines(GetParam().paragraph), GetParam().lines);
}

const std::string k47 = Repeat("a", 47);

INSTANTIATE_TEST_SUITE_P(
    Paragraphs, BreakParagraphTest,
    testing::Values(
        BreakCase{"Empty", "", {""}}, BreakCase{"Short", "abc def", {"abc def"}},
        BreakCase{"ExactlyFortySeven", k47, {k47}},
        BreakCase{"WordsKeptWhole", Repeat("word ", 12), {Repeat("word ", 9), Repeat("word ", 3)}},
        BreakCase{"LongWordSplit", Repeat("x", 60), {Repeat("x", 47), Repeat("x", 13)}},
        BreakCase{"LongWordStartsANewLine",
                  "ab " + Repeat("x", 60),
                  {"ab ", Repeat("x", 47), Repeat("x", 13)}},
        BreakCase{"BlanksHangAtTheBreak", k47 + "     b", {k47 + "     ", "b"}},
        BreakCase{"CyrillicCountsCharacters",
                  Repeat("абвгд ", 10),
                  {Repeat("абвгд ", 7) + "абвгд ", Repeat("абвгд ", 2)}},
        BreakCase{
            "MarksTakeNoColumn", Repeat("e\u0301", 47) + " z", {Repeat("e\u0301", 47) + " ", "z"}},
        BreakCase{"LineSeparatorEndsALine", "ab\u2028cd", {"ab", "cd"}}),
    [](const testing::TestParamInfo<BreakCase>& testCase) { return testCase.param.name; });

TEST(BreakParagraph, StopsAtMaxLines) {
    EXPECT_EQ(BreakParagraph(Repeat("x", 470), WrapMode::WordsOrAnywhere, 3).size(), 3u);
}

TEST(BreakParagraph, AnywhereFillsEveryLine) {
    EXPECT_EQ(Lines(Repeat("ab ", 20), WrapMode::Anywhere),
              (std::vector<std::string>{Repeat("ab ", 16), Repeat("ab ", 4)}));
}

TEST(HasLongWord, CountsUtf16UnitsBetweenBlanks) {
    EXPECT_FALSE(HasLongWord(Repeat("x", 4096)));
    EXPECT_TRUE(HasLongWord(Repeat("x", 4097)));
    EXPECT_FALSE(HasLongWord(Repeat("x", 4000) + " " + Repeat("x", 4000)));
    EXPECT_TRUE(HasLongWord(Repeat("\U0001F600", 2049)));
}

// Runs `work` on a thread with a small stack, as a deep recursion would find
// it: the work must take a bounded depth, whatever its input.
template <typename Work> void OnSmallStack(Work work) {
    pthread_attr_t attributes;
    ASSERT_EQ(pthread_attr_init(&attributes), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, 256 * 1024), 0);
    pthread_t thread;
    const auto run = [](void* argument) -> void* {
        (*static_cast<Work*>(argument))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, run, &work), 0);
    ASSERT_EQ(pthread_join(thread, nullptr), 0);
    pthread_attr_destroy(&attributes);
}

// Characters from U+2000 to U+2FFF start with the byte that starts U+2029.
TEST(FindParagraphBreak, ReadsManyLookAlikesOfTheParagraphSeparatorInBoundedDepth) {
    const std::string boxes = Repeat("\xE2\x94\x80", 200'000); // U+2500, box drawing
    const std::string text = boxes + "\xE2\x80\xA9" + "next";
    ParagraphBreak found;
    OnSmallStack([&] { found = FindParagraphBreak(text); });
    EXPECT_EQ(found.length, boxes.size());
    EXPECT_EQ(found.breakLength, 3u);
    OnSmallStack([&] { found = FindParagraphBreak(boxes); });
    EXPECT_EQ(found.length, boxes.size());
    EXPECT_EQ(found.breakLength, 0u);
}

} // namespace
} // namespace hueloom
