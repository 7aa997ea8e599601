#include "break_rule_count.h"
#include "core/character_bound.h"
#include "core/utf8_text.h"
#include "support/repeat.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace hueloom {
namespace {

using model::Repeat;

struct Bounding {
    std::string kept;
    std::size_t characters = 0; // as Append counts them
};

// The text's code points that `bound` keeps, handed over `pieces` bytes at a
// time (cut between code points).
Bounding BoundInPieces(std::string_view text, std::size_t pieces = SIZE_MAX) {
    CharacterBound bound;
    Bounding bounding;
    while (!text.empty()) {
        std::size_t cut = std::min(pieces, text.size());
        while (cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
            ++cut;
        }
        bounding.characters += bound.Append(text.substr(0, cut), bounding.kept);
        text.remove_prefix(cut);
    }
    return bounding;
}

std::string Bounded(std::string_view text, std::size_t pieces = SIZE_MAX) {
    return BoundInPieces(text, pieces).kept;
}

std::size_t CodePoints(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

struct BoundCase {
    const char* name;
    std::string text;
    std::string kept;
};

class CharacterBoundTest : public testing::TestWithParam<BoundCase> {};

const std::string kZwj = "\u200D";
const std::string kEmoji = "\U0001F600";
const std::string kPrepend = "\u0600"; // Arabic number sign
const std::string kLeadingJamo = "\u1100";
const std::string kFlagUs = "\U0001F1FA\U0001F1F8";
const std::string kFlagFr = "\U0001F1EB\U0001F1F7";

// `count` marks, of every kind that joins any letter (spacing ones, an
// enclosing one, a non-joiner, one beyond the first plane), taken in turn.
std::string MarksInTurn(std::size_t count) {
    const std::vector<std::string> marks = {"\u0300", "\u0489", "\u05B0",     "\u093E",
                                            "\u200C", "\u0F71", "\U0001D167", "\u0903"};
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += marks[i % marks.size()];
    }
    return text;
}

// Sixteen emoji joined by fifteen joiners: a full character.
const std::string kFullEmojiChain = kEmoji + Repeat(kZwj + kEmoji, 15);

// What is kept, in one piece and in pieces of every size; every character of
// it holds at most 31 code points, and bounding it again keeps all of it.
TEST_P(CharacterBoundTest, KeepsEveryCharacterWithinThirtyOneCodePoints) {
    const std::string kept = Bounded(GetParam().text);
    EXPECT_EQ(kept, GetParam().kept);
    for (const std::size_t pieces : {1, 2, 3, 5, 64}) {
        EXPECT_EQ(Bounded(GetParam().text, pieces), kept) << pieces << "-byte pieces";
    }
    CharacterCursor cursor(kept);
    for (std::string_view character = cursor.Next(); !character.empty();
         character = cursor.Next()) {
        EXPECT_LE(CodePoints(character), kMostCodePointsInCharacter);
    }
    EXPECT_EQ(Bounded(kept), kept);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CharacterBoundTest,
    testing::Values(
        BoundCase{"Plain", "abc", "abc"},
        BoundCase{"CyrillicUntouched", "Привет, мир", "Привет, мир"},
        BoundCase{"ThirtyMarksKept", "e" + Repeat("\u0301", 30) + "x",
                  "e" + Repeat("\u0301", 30) + "x"},
        BoundCase{"ThirtyFirstMarkDropped", "e" + Repeat("\u0301", 31) + "x",
                  "e" + Repeat("\u0301", 30) + "x"},
        BoundCase{"HundredThousandMarks", "a" + Repeat("\u0308", 100000),
                  "a" + Repeat("\u0308", 30)},
        BoundCase{"MarksOfEveryKindPastThirty", "e" + MarksInTurn(100) + "x",
                  "e" + MarksInTurn(30) + "x"},
        BoundCase{"CountStartsAgainAtEachCharacter", Repeat("o" + Repeat("\u0323", 20), 3),
                  Repeat("o" + Repeat("\u0323", 20), 3)},
        BoundCase{"JoinersAndSelectors", "x" + Repeat("\u200D\uFE0F", 20),
                  "x" + Repeat("\u200D\uFE0F", 15)},
        // The joiner that would join a seventeenth emoji goes, and the chain
        // goes on as characters of sixteen.
        BoundCase{"EmojiChain", kEmoji + Repeat(kZwj + kEmoji, 299),
                  Repeat(kFullEmojiChain, 18) + kEmoji + Repeat(kZwj + kEmoji, 11)},
        BoundCase{"EmojiChainWithSkinTones", Repeat("\U0001F44D\U0001F3FD" + kZwj, 20) + "a",
                  Repeat("\U0001F44D\U0001F3FD" + kZwj, 10) + "\U0001F44D" +
                      Repeat("\U0001F44D\U0001F3FD" + kZwj, 9) + "a"},
        // The letter that Prepend characters come before stays.
        BoundCase{"PrependRun", Repeat(kPrepend, 100) + "ab", Repeat(kPrepend, 30) + "ab"},
        BoundCase{"LeadingJamoRun", Repeat(kLeadingJamo, 100) + "\uAC00\uB098",
                  Repeat(kLeadingJamo, 30) + "\uAC00\uB098"},
        BoundCase{"VowelJamoRun", "\u1100" + Repeat("\u1161", 100) + "\uAC00",
                  "\u1100" + Repeat("\u1161", 30) + "\uAC00"},
        BoundCase{"TrailingJamoRun", "\uAC00" + Repeat("\u11A8", 100) + "x",
                  "\uAC00" + Repeat("\u11A8", 30) + "x"},
        // A flag keeps both its halves or neither.
        BoundCase{"FlagsAfterPrepends", Repeat(kPrepend, 29) + kFlagUs + kFlagFr,
                  Repeat(kPrepend, 29) + kFlagUs + kFlagFr},
        BoundCase{"NoRoomForAFlag", Repeat(kPrepend, 30) + kFlagUs + kFlagFr + "a",
                  Repeat(kPrepend, 30) + "a"},
        BoundCase{"ManyFlags", Repeat(kFlagUs, 40), Repeat(kFlagUs, 40)},
        BoundCase{"CrLf", Repeat("\r\n", 40), Repeat("\r\n", 40)}),
    [](const testing::TestParamInfo<BoundCase>& testCase) { return testCase.param.name; });

// The bound without its runs: each code point asked about on its own.
std::string KeptOneByOne(std::string_view text) {
    CharacterBound bound;
    std::string kept;
    ForEachCodePoint(text, [&bound, &kept](char32_t codePoint, std::string_view bytes) {
        if (bound.Keep(codePoint)) {
            kept += bytes;
        }
    });
    return kept;
}

// Appending a run at a time keeps what asking about each code point keeps,
// and the characters it counts are those of what it kept, in whatever pieces
// the text comes: ASCII and Cyrillic runs that end at every place of a word,
// followed by what joins them or ends the run.
TEST(CharacterBound, RunsAgreeWithOneCodePointAtATime) {
    const std::vector<std::string> after = {
        "\u0301",       "\u0483" + Repeat("\u0301", 40), "\r\n",  "\n\u0301", kZwj + kEmoji,
        kPrepend + "a", kLeadingJamo + "\uAC00",         kFlagUs, "\u4E2D",   Repeat("\u0301", 31)};
    for (const std::string& letters : {std::string("a"), std::string("\u0436")}) {
        for (const std::string& joined : after) {
            for (std::size_t run = 0; run <= 17; ++run) {
                const std::string text = Repeat(letters, run) + joined + Repeat(letters, run);
                const std::string kept = KeptOneByOne(text);
                for (const std::size_t pieces :
                     {std::size_t{1}, std::size_t{3}, std::size_t{8}, std::size_t{9}, SIZE_MAX}) {
                    const Bounding bounding = BoundInPieces(text, pieces);
                    ASSERT_EQ(bounding.kept, kept)
                        << testing::PrintToString(text) << " in " << pieces;
                    ASSERT_EQ(bounding.characters, CountCharacters(kept))
                        << testing::PrintToString(text) << " in " << pieces;
                }
            }
        }
    }
}

// The marks that a full character drops are dropped without the character
// breaking rules being asked about each, in whatever pieces they come, and
// what follows them is kept: a million of them cost what thirty-one do.
TEST(CharacterBound, MarksPastAFullCharacterAreDroppedWholesale) {
    for (const std::size_t pieces : {std::size_t{7}, SIZE_MAX}) {
        const auto queriesToBound = [pieces](std::size_t marks) {
            const std::size_t before = BreakRuleQueries();
            EXPECT_EQ(Bounded("e" + MarksInTurn(marks) + "x", pieces), "e" + MarksInTurn(30) + "x");
            return BreakRuleQueries() - before;
        };
        EXPECT_EQ(queriesToBound(1'000'000), queriesToBound(31)) << pieces << "-byte pieces";
    }
}

// A run of one mark past a full character is passed over as a run, not
// looked at mark by mark, also when it comes in the reader's pieces; what
// follows it is kept.
TEST(CharacterBound, ARunOfOneMarkIsPassedOverWhole) {
    for (const std::size_t pieces : {std::size_t{64 * 1024}, SIZE_MAX}) {
        const auto lookUpsToBound = [pieces](std::size_t marks) {
            const std::size_t before = PropertyQueries();
            EXPECT_EQ(Bounded("e" + Repeat("\u0301", marks) + "x", pieces),
                      "e" + Repeat("\u0301", 30) + "x");
            return PropertyQueries() - before;
        };
        const std::size_t full = lookUpsToBound(31);
        const std::size_t million = lookUpsToBound(1'000'000);
        EXPECT_LT(million, full + 100) << pieces << "-byte pieces";
    }
}

} // namespace
} // namespace hueloom
