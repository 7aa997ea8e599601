#include "core/line_breaker.h"
#include "support/repeat.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <string>
#include <vector>

namespace hueloom {
namespace {

using model::Repeat;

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

// Blanks and letters of every length of UTF-8, against the rule written out:
// a run of more than 4096 UTF-16 units between blanks is long; a blank of any
// length ends a run; a run goes on across pieces handed over one by one.
TEST(HasLongWord, LongPastTheLimitWhateverTheLettersAndBlanks) {
    struct Letter {
        std::string text;
        std::size_t units;
    };
    const std::vector<Letter> letters = {{"x", 1},      {"\u00E9", 1}, {"\u0436", 1},
                                         {"\u00AD", 1}, {"\u4E2D", 1}, {"\U0001F600", 2}};
    const std::vector<std::string> blanks = {" ",      "\t",     "\r",     "\u0085",
                                             "\u00A0", "\u2007", "\u2028", "\u3000"};
    constexpr std::size_t kLimit = 4096;
    for (const Letter& letter : letters) {
        const std::string atLimit = Repeat(letter.text, static_cast<int>(kLimit / letter.units));
        const std::string overLimit = atLimit + "x";
        for (const std::string& blank : blanks) {
            SCOPED_TRACE(letter.text + " and a blank of " + std::to_string(blank.size()) +
                         " bytes");
            EXPECT_FALSE(HasLongWord(blank + atLimit + blank + atLimit + blank));
            EXPECT_TRUE(HasLongWord(blank + overLimit + blank));
            EXPECT_TRUE(HasLongWord(atLimit + blank + overLimit));
            std::size_t run = 0;
            EXPECT_FALSE(HasLongWord(blank + atLimit, run));
            EXPECT_EQ(run, kLimit);
            EXPECT_TRUE(HasLongWord("x", run));
            EXPECT_FALSE(HasLongWord(blank, run));
            EXPECT_EQ(run, 0u);
            // In short pieces, as the reader hands a paragraph over.
            const std::string piece = Repeat(letter.text, 16);
            bool found = false;
            for (std::size_t units = 0; units < kLimit; units += 16 * letter.units) {
                found |= HasLongWord(piece, run);
            }
            EXPECT_FALSE(found);
            EXPECT_EQ(run, kLimit);
            EXPECT_TRUE(HasLongWord(letter.text, run));
            EXPECT_FALSE(HasLongWord(blank + piece, run));
            EXPECT_FALSE(HasLongWord(piece + blank + letter.text, run));
            EXPECT_EQ(run, letter.units);
        }
    }
}

// A short piece settles the run from its end: a blank at every place of an
// eight-byte word ends it, and the bytes next to space (0x1F, "!") do not.
TEST(HasLongWord, TheRunAfterTheLastBlankAtEveryPlace) {
    for (const std::string filler : {"x", "!", "~", "\x1F"}) {
        for (const std::string blank : {" ", "\t", "\u00A0"}) {
            for (int before = 0; before < 18; ++before) {
                for (int after = 0; after < 18; ++after) {
                    SCOPED_TRACE(std::to_string(before) + " " + filler + ", blank, " +
                                 std::to_string(after));
                    std::size_t run = 5;
                    EXPECT_FALSE(
                        HasLongWord(Repeat(filler, before) + blank + Repeat(filler, after), run));
                    EXPECT_EQ(run, static_cast<std::size_t>(after));
                    run = 5;
                    EXPECT_FALSE(HasLongWord(Repeat(filler, before + after), run));
                    EXPECT_EQ(run, static_cast<std::size_t>(5 + before + after));
                }
            }
        }
    }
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

// Every paragraph end, found at every place in an eight-byte word, behind
// text of one-, two- and three-byte characters (U+2500 starts as U+2029 does).
TEST(FindParagraphBreak, FindsEachEndAtEveryPlace) {
    const std::vector<std::pair<std::string, std::size_t>> ends = {
        {"\n", 1}, {"\r\n", 2}, {"\r", 1}, {"\u2029", 3}, {"", 0}};
    for (const std::string filler : {"a", "\u0436", "\u2500"}) {
        for (int count = 0; count < 20; ++count) {
            const std::string before = Repeat(filler, count);
            for (const auto& [end, breakLength] : ends) {
                SCOPED_TRACE(before + "|" + std::to_string(breakLength));
                const std::string after = end.empty() ? "" : "tail\n";
                const ParagraphBreak found = FindParagraphBreak(before + end + after);
                EXPECT_EQ(found.length, before.size());
                EXPECT_EQ(found.breakLength, breakLength);
            }
        }
    }
}

} // namespace
} // namespace hueloom
