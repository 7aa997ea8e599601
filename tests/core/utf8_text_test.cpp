/*
 * Checks how text is split into grapheme clusters, cut after a number of them and searched for
 * ill-formed UTF-8. Small tables of cases fix the results for known texts. The fast routines,
 * which look for bad bytes and for runs of code points that stand alone, are then compared with
 * slow and simple counterparts at many positions, since an error in them could depend on where a
 * sequence falls within a word of eight bytes. The last test ties the rule for standing alone to
 * the properties in utf8proc.
 */
#include "core/utf8_text.h"
#include "tests/model/strict_utf8.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <utf8proc.h>
#include <vector>

namespace hueloom {
namespace {

// An empty view from Next ends the walk, so no character may come back empty. The pieces are
// copied into strings, which keeps the result independent of the text passed in.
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

// Holds the cursor and CountCharacters to one expected list, so the two can't drift apart in what
// they take for a character.
TEST_P(CharacterCursorTest, SplitsIntoGraphemeClusters) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(Characters(c.text), c.characters);
    EXPECT_EQ(CountCharacters(c.text), c.characters.size());
}

// Regional indicators pair up from the left, so of three the first two make a flag and the third
// stands alone. A CR joins only an LF right after it. Bytes that aren't valid UTF-8 count as a
// character each, so a\x80\xFF has three.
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

// The number counts clusters, not bytes: two of the accented letters are six bytes, and one flag
// is eight. A number beyond the end gives the whole text, and 0 gives nothing.
TEST(LeadingCharacters, CutsWholeCharacters) {
    EXPECT_EQ(LeadingCharacters("abcdef", 3), "abc");
    EXPECT_EQ(LeadingCharacters("Привет", 2), "Пр");
    EXPECT_EQ(LeadingCharacters("e\u0301e\u0301e", 2), "e\u0301e\u0301");
    EXPECT_EQ(LeadingCharacters("\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7", 1),
              "\U0001F1E9\U0001F1EA");
    EXPECT_EQ(LeadingCharacters("ab", 5), "ab");
    EXPECT_EQ(LeadingCharacters("ab", 0), "");
}

// The offset counts bytes and points at the start of the ill-formed sequence, not at the byte that
// breaks it; nullopt means that the text is well-formed.
struct InvalidCase {
    const char* name;
    std::string_view text;
    std::optional<std::size_t> offset;
};

class FindInvalidUtf8Test : public testing::TestWithParam<InvalidCase> {};

TEST_P(FindInvalidUtf8Test, FindsTheFirstBadByte) {
    EXPECT_EQ(FindInvalidUtf8(GetParam().text), GetParam().offset);
}

// In TruncatedInside the z at 2 breaks the sequence, but the answer is 0, where its lead byte
// stands. AfterGoodMultibyte has six letters of two bytes before the bad one, hence 12. The text
// with a NUL needs its length spelled out, or the view would end at the NUL.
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

// The byte sequences where well-formedness turns: every lead byte's edges and
// the trail bytes on both sides of each range a lead allows.
std::vector<std::string> EdgeSequences() {
    // C0, C1 and F5 upwards never occur in UTF-8. E0, ED, F0 and F4 allow only part of the usual
    // range for the second byte: from A0, up to 9F, from 90 and up to 8F, which is why those
    // values and their neighbours are among the trails.
    const std::vector<unsigned> leads = {0x00, 0x41, 0x7F, 0x80, 0xBF, 0xC0, 0xC1, 0xC2,
                                         0xD0, 0xDF, 0xE0, 0xE1, 0xEC, 0xED, 0xEE, 0xEF,
                                         0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xF8, 0xFF};
    const std::vector<unsigned> trails = {0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0};
    std::vector<std::string> sequences;
    for (const unsigned lead : leads) {
        sequences.push_back(std::string(1, static_cast<char>(lead)));
        for (const unsigned first : trails) {
            // Every sequence pushed so far for this lead begins with it, so the first byte of the
            // last one is always the lead. Each lead gives itself and four sequences for each of 9
            // trails, 37 in all, and the 23 leads give 851.
            const std::string two = sequences.back().substr(0, 1) + static_cast<char>(first);
            sequences.push_back(two);
            sequences.push_back(two + '\x80');
            sequences.push_back(two + "\x80\x80");
            // Breaks off with an ASCII letter in the fourth place, which a four-byte lead must
            // reject and a three-byte one may leave as a letter of its own.
            sequences.push_back(two + "\xBF\x41");
        }
    }
    return sequences;
}

// The eight-bytes-at-a-time check agrees with the table of well-formed
// sequences wherever a sequence falls against the words: after runs of ASCII
// or of two-byte letters ending at every place of a word, and with ASCII or
// two-byte letters after.
TEST(FindInvalidUtf8, AgreesWithTheTableAtEveryPlaceOfAWord) {
    for (const std::string& sequence : EdgeSequences()) {
        for (const std::string letter : {"a", "\u0436"}) {
            std::string before;
            // The step of the loop lengthens the prefix, so the run of 0 has none. With one-byte
            // letters 0 to 17 covers every place in two words and goes one past them.
            for (std::size_t run = 0; run <= 17; ++run, before += letter) {
                for (const std::string after :
                     {"", "abcdefghijklmnop", "\u0416abcdefgh", "\u0416\u0416\u0416\u0416\u0416"}) {
                    const std::string text = before + sequence + after;
                    ASSERT_EQ(FindInvalidUtf8(text), model::FirstIllFormedSequence(text))
                        << testing::PrintToString(text);
                }
            }
        }
    }
}

// The run of code points that stand alone, found code point by code point.
StandAloneRun RunOneByOne(std::string_view text, std::size_t offset) {
    // Starts as an empty run at the offset and moves its end forward. With codePoints still 0 the
    // last code point has no meaning.
    StandAloneRun run{offset, 0, 0};
    while (run.end < text.size()) {
        std::int32_t codePoint = 0;
        const std::size_t length = DecodeAt(text, run.end, codePoint);
        // A negative code point marks bytes that don't decode, and it must be tested before the
        // cast, which would turn it into a large positive value.
        if (codePoint < 0 || !StandsAlone(static_cast<char32_t>(codePoint))) {
            break;
        }
        run.end += length;
        ++run.codePoints;
        run.last = static_cast<char32_t>(codePoint);
    }
    return run;
}

// The run ends where the one-by-one walk ends it: at a CR, an LF, a mark, a
// code point of three bytes or a bad byte at every place of a word, and at
// the end of the text.
TEST(StandAloneRunAt, EndsWhereTheWalkOneCodePointAtATimeEnds) {
    // The empty string, the tab and U+0416 don't end a run; they check that it goes on across
    // them. The lone D0 is a lead byte whose trail is missing, since an x follows it.
    const std::vector<std::string> stops = {"",       "\r",     "\n",     "\u0301", "\u0483",
                                            "\u200D", "\u0600", "\u1100", "\u4E2D", "\x80",
                                            "\xD0",   "\xFF",   "\t",     "\u0416"};
    for (const std::string& stop : stops) {
        for (std::size_t before = 0; before <= 17; ++before) {
            for (const std::string& letters : {std::string("a"), std::string("\u0436")}) {
                std::string text;
                for (std::size_t i = 0; i < before; ++i) {
                    text += letters;
                }
                // Nine letters after the stop leave more than a full word to read, so a run that
                // wrongly passes the stop shows up as a later end.
                text += stop + "xyzxyzxyz";
                // Steps by whole letters, so within the prefix the offset is at the start of a
                // code point. It also goes up to the text's size, where the run must be empty.
                for (std::size_t offset = 0; offset <= text.size(); offset += letters.size()) {
                    const StandAloneRun fast = StandAloneRunAt(text, offset);
                    const StandAloneRun slow = RunOneByOne(text, offset);
                    ASSERT_EQ(fast.end, slow.end)
                        << testing::PrintToString(text) << " at " << offset;
                    ASSERT_EQ(fast.codePoints, slow.codePoints);
                    if (slow.codePoints > 0) {
                        ASSERT_EQ(fast.last, slow.last);
                    }
                }
            }
        }
    }
}

// The short code points that stand alone are those of the grapheme classes
// Other and Control in the utf8proc that the program is linked with, which
// the breaking rules follow: every one below U+0800, and the first above.
TEST(StandsAlone, FollowsTheLinkedBreakingRules) {
    // CR and LF have classes of their own in utf8proc, neither Other nor Control, so they don't
    // stand alone. The loop includes 0x800 to check the upper bound: that code point must be
    // refused whatever its class.
    for (char32_t codePoint = 0; codePoint <= 0x800; ++codePoint) {
        const int boundClass =
            utf8proc_get_property(static_cast<utf8proc_int32_t>(codePoint))->boundclass;
        const bool otherOrControl =
            boundClass == UTF8PROC_BOUNDCLASS_OTHER || boundClass == UTF8PROC_BOUNDCLASS_CONTROL;
        ASSERT_EQ(StandsAlone(codePoint), otherOrControl && codePoint < 0x800)
            << std::hex << static_cast<std::uint32_t>(codePoint);
    }
}

} // namespace
} // namespace hueloom
