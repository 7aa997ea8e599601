/*
 * Tests how input bytes become paragraphs and how held input reads back. ReadAll passes a byte
 * string through an in-memory stream to a ParagraphReader and gathers texts, character counts and
 * the final error, which the case tables and the single tests compare. Several cases are sized
 * around 64 KiB, so that a line end, a character or a bad byte falls where one read stops and the
 * next begins. The last test fills a HeldInput piece by piece and compares what its stream
 * returns.
 */
#include "cli/held_input.h"
#include "cli/input.h"
#include "support/repeat.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace hueloom::cli {
namespace {

// The two vectors run in parallel: entry i of both belongs to the same paragraph. The count can
// exceed what the text holds, because it also covers characters that were not kept.
struct Read {
    std::vector<std::string> paragraphs;
    std::vector<std::size_t> characters;
    std::string error;
};

// Everything a reader hands on for `bytes`, read through a real stream.
Read ReadAll(std::string bytes, std::size_t keep = SIZE_MAX) {
    Read read;
    // The stream reads straight out of `bytes`, so the string has to outlive it; as a parameter
    // taken by value it does, and it can be handed over as writable memory.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(
        fmemopen(bytes.data(), bytes.size(), "rb"), &std::fclose);
    ParagraphReader reader(stream.get(), "input");
    Paragraph paragraph;
    // Next returns false at the end of the input and on invalid bytes alike; only the error, read
    // after the loop, tells the two apart.
    while (reader.Next(paragraph, keep)) {
        read.paragraphs.push_back(paragraph.text);
        read.characters.push_back(paragraph.characters);
    }
    read.error = reader.error();
    return read;
}

using model::Repeat;

struct SplitCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> paragraphs;
};

class ParagraphsTest : public testing::TestWithParam<SplitCase> {};

TEST_P(ParagraphsTest, EndWhereTheTextBoxEndsThem) {
    const Read read = ReadAll(GetParam().bytes);
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.paragraphs, GetParam().paragraphs);
}

// A break ends a paragraph rather than starting one, so "a\n" is one paragraph and "\n\na\n\n" is
// four, not five. In CrLfAcrossReads 65,535 letters and the CR fill the first 64 KiB, and the LF
// that opens the next read must not add an empty paragraph.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParagraphsTest,
    testing::Values(
        SplitCase{"Empty", "", {}}, SplitCase{"OneBreak", "\n", {""}},
        SplitCase{"NoBreakAtTheEnd", "a", {"a"}}, SplitCase{"BreakAtTheEnd", "a\n", {"a"}},
        SplitCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
        SplitCase{"EmptyLinesKept", "\n\na\n\n", {"", "", "a", ""}},
        SplitCase{"LoneCr", "a\rb\r", {"a", "b"}}, SplitCase{"CrCrLf", "a\r\r\n", {"a", ""}},
        SplitCase{"ParagraphSeparator", "a\u2029b", {"a", "b"}},
        SplitCase{"LineSeparatorStays", "a\u2028b", {"a\u2028b"}},
        SplitCase{
            "ByteOrderMarkDropped", "\xEF\xBB\xBFhi\n\xEF\xBB\xBFhi", {"hi", "\xEF\xBB\xBFhi"}},
        SplitCase{"OnlyAByteOrderMark", "\xEF\xBB\xBF", {}},
        SplitCase{"MarksCapped", "e" + Repeat("\u0301", 40), {"e" + Repeat("\u0301", 30)}},
        SplitCase{"CrLfAcrossReads",
                  Repeat("x", 64 * 1024 - 1) + "\r\ny",
                  {Repeat("x", 64 * 1024 - 1), "y"}},
        SplitCase{"CharacterAcrossReads",
                  Repeat("x", 64 * 1024 - 1) + "Жy",
                  {Repeat("x", 64 * 1024 - 1) + "Жy"}}),
    [](const testing::TestParamInfo<SplitCase>& testCase) { return testCase.param.name; });

struct BadCase {
    const char* name;
    std::string bytes;
    std::string error;
};

class InvalidUtf8Test : public testing::TestWithParam<BadCase> {};

TEST_P(InvalidUtf8Test, StopsWithLineAndByteColumn) {
    EXPECT_EQ(ReadAll(GetParam().bytes).error, GetParam().error);
}

// Columns count bytes from 1 and point at the start of the broken sequence: two Cyrillic letters
// take four bytes, so the bad byte after them is at column 5. A leading byte order mark counts
// too, although it is dropped from the text: 3 + 70,000 * 2 + 1 = 140,004.
INSTANTIATE_TEST_SUITE_P(
    Texts, InvalidUtf8Test,
    testing::Values(
        BadCase{"FirstByte", "\xFF", "input is not valid UTF-8: line 1, byte column 1"},
        BadCase{"CutShort", "ab\xC3", "input is not valid UTF-8: line 1, byte column 3"},
        BadCase{"ThirdLine", "one\ntwo\nПр\xE9", "input is not valid UTF-8: line 3, byte column 5"},
        BadCase{"AfterCrLf", "a\r\n\n\x80", "input is not valid UTF-8: line 3, byte column 1"},
        // Every paragraph end counts, as the text is split into paragraphs.
        BadCase{"AfterLoneCrs", "a\rb\r\rcd\xFF",
                "input is not valid UTF-8: line 4, byte column 3"},
        BadCase{"AfterAParagraphSeparator",
                "a\xE2\x80\xA9"
                "bc\xFF",
                "input is not valid UTF-8: line 2, byte column 3"},
        // A CR LF that two reads split is still one line end.
        BadCase{"AfterASplitCrLf", Repeat("x", 64 * 1024 - 1) + "\r\n\xFF",
                "input is not valid UTF-8: line 2, byte column 1"},
        BadCase{"AfterAByteOrderMark",
                "\xEF\xBB\xBF"
                "a\xFF",
                "input is not valid UTF-8: line 1, byte column 5"},
        BadCase{"FarIn", Repeat("abc\n", 50000) + "xy\xC0\x80",
                "input is not valid UTF-8: line 50001, byte column 3"},
        // Lines that reads part, handed on in pieces before the bad byte.
        BadCase{"InALineOfTwoReads", Repeat("x", 70000) + "\xFF",
                "input is not valid UTF-8: line 1, byte column 70001"},
        BadCase{"AfterALineOfTwoReads", "a\n" + Repeat("x", 70000) + "\nb\xFF",
                "input is not valid UTF-8: line 3, byte column 2"},
        BadCase{"InALineOfThreeReadsAfterAMark", "\xEF\xBB\xBF" + Repeat("\u0416", 70000) + "\xFF",
                "input is not valid UTF-8: line 1, byte column 140004"},
        BadCase{"AfterACrThatEndsARead", Repeat("x", 64 * 1024 - 1) + "\r\xFF",
                "input is not valid UTF-8: line 2, byte column 1"}),
    [](const testing::TestParamInfo<BadCase>& testCase) { return testCase.param.name; });

TEST(ParagraphReader, KeepsAtMostWhatIsAskedAndCountsTheRest) {
    const Read read = ReadAll(Repeat("Жx", 100000) + "\nab", 1000);
    ASSERT_EQ(read.paragraphs.size(), 2u);
    // The limit is in bytes and never cuts a character: a pair takes three bytes, 333 pairs take
    // 999, and the one byte left is too small for the next two-byte letter.
    EXPECT_EQ(read.paragraphs[0], Repeat("Жx", 333));
    EXPECT_EQ(read.characters[0], 200000u);
    // The limit applies to each paragraph afresh, so the long first one leaves the second whole.
    EXPECT_EQ(read.paragraphs[1], "ab");
}

// A character whose code points two reads part counts once, however much of
// its paragraph is kept: each pair ends the first read exactly.
TEST(ParagraphReader, CountsACharacterThatTwoReadsPartOnce) {
    // Has to match the size of the reader's reads; otherwise the pairs below no longer meet at a
    // read boundary.
    constexpr std::size_t kRead = 64 * 1024;
    struct Parted {
        std::string first; // the end of the first read
        std::string rest;  // the start of the second
    };
    // Each pair joins by a different Unicode rule: a combining mark, a joiner between emoji, two
    // regional indicators, Hangul parts, and a sign that attaches to what follows it.
    for (const Parted& parted : std::vector<Parted>{{"e", "\u0301"},
                                                    {"\U0001F600", "\u200D\U0001F600"},
                                                    {"\U0001F1FA", "\U0001F1F8"},
                                                    {"\u1100", "\uAC00"},
                                                    {"\u0600", "a"}}) {
        const std::string paragraph =
            Repeat("x", kRead - parted.first.size()) + parted.first + parted.rest + "y";
        for (const std::size_t keep : {std::size_t{0}, std::size_t{10}, kRead, SIZE_MAX}) {
            const Read read = ReadAll(paragraph + "\nz", keep);
            // The x's count one each, the parted pair one and the closing y one: for "e" that is
            // 65,535 + 2 = 65,537. The final 1 is the paragraph "z".
            EXPECT_EQ(read.characters,
                      (std::vector<std::size_t>{kRead - parted.first.size() + 2, 1}))
                << parted.first << parted.rest << ", keeping " << keep;
        }
    }
}

} // namespace
} // namespace hueloom::cli

namespace hueloom::cli {
namespace {

// Input held for a second pass reads back whole, across its blocks.
TEST(HeldInput, ReadsBackWhatWasHeld) {
    std::string bytes;
    // The running number makes every line different, so a block lost, repeated or out of order
    // shows in the comparison.
    for (int i = 0; i < 300'000; ++i) {
        bytes += "line " + std::to_string(i) + "\n";
    }
    HeldInput held;
    for (std::size_t at = 0; at < bytes.size(); at += 70'001) {
        held.Append(std::string_view(bytes).substr(at, 70'001));
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(held.Open(), &std::fclose);
    ASSERT_NE(stream, nullptr);
    // Ten bytes more than were held, so that surplus output is read and fails the comparison; the
    // resize to the count read exposes a short result as well.
    std::string back(bytes.size() + 10, '\0');
    back.resize(std::fread(back.data(), 1, back.size(), stream.get()));
    EXPECT_EQ(back, bytes);
}

} // namespace
} // namespace hueloom::cli
