/*
 * Tests the parsing of a template pattern into a list of text and placeholder pieces. Two
 * parameterised suites share ParseTemplatePattern: one expects the exact pieces and an empty
 * error, the other the exact error message and no pieces. The small builders at the top make the
 * expected pieces for the first suite.
 */
#include "core/template_pattern.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace hueloom {
namespace {

using Kind = TemplatePiece::Kind;

TemplatePiece Text(std::string text) {
    return {Kind::Text, std::move(text)};
}
// Leaves the text empty and the digit at its default, as pieces are compared whole and a stray
// value in either would count as a difference.
TemplatePiece Slot(Kind kind) {
    return {kind, {}};
}
// The digit counts from 0, while patterns count from 1: {h1} is digit 0 and {H6} is digit 5.
TemplatePiece Digit(Kind kind, int digit) {
    return {kind, {}, digit};
}

struct Accepted {
    std::string pattern;
    std::vector<TemplatePiece> pieces;
};

class AcceptedPatternTest : public testing::TestWithParam<Accepted> {};

TEST_P(AcceptedPatternTest, ReadsItsPieces) {
    const TemplatePattern parsed = ParseTemplatePattern(GetParam().pattern);
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.pieces, GetParam().pieces);
}

// The long case sits exactly on the limit: 58 + 6 hex digits = 64 bytes before {c}, and 3 * 3 + 55
// = 64 after it, with {r}, {g} and {b} each taken at three digits.
INSTANTIATE_TEST_SUITE_P(
    Patterns, AcceptedPatternTest,
    testing::Values(Accepted{"{c}", {Slot(Kind::Character)}},
                    Accepted{"[c={RRGGBB}]{c}",
                             {Text("[c="), Slot(Kind::HexUpper), Text("]"), Slot(Kind::Character)}},
                    Accepted{"{rrggbb}{r}{g}{b}{c}",
                             {Slot(Kind::HexLower), Slot(Kind::Red), Slot(Kind::Green),
                              Slot(Kind::Blue), Slot(Kind::Character)}},
                    // Doubled braces stand for themselves, also next to a placeholder.
                    Accepted{"{{{c}}}", {Text("{"), Slot(Kind::Character), Text("}")}},
                    // Filled in, 64 bytes on each side at most.
                    Accepted{std::string(58, 'x') + "{RRGGBB}{c}{r}{g}{b}" + std::string(55, 'y'),
                             {Text(std::string(58, 'x')), Slot(Kind::HexUpper),
                              Slot(Kind::Character), Slot(Kind::Red), Slot(Kind::Green),
                              Slot(Kind::Blue), Text(std::string(55, 'y'))}},
                    Accepted{"Ж {c} ☺", {Text("Ж "), Slot(Kind::Character), Text(" ☺")}},
                    // One digit at a time, in the case of the H.
                    Accepted{"&x&{h1}{H6}{c}{h3}",
                             {Text("&x&"), Digit(Kind::DigitLower, 0), Digit(Kind::DigitUpper, 5),
                              Slot(Kind::Character), Digit(Kind::DigitLower, 2)}}));

struct Refused {
    std::string pattern;
    std::string error;
};

class RefusedPatternTest : public testing::TestWithParam<Refused> {};

TEST_P(RefusedPatternTest, SaysWhy) {
    const TemplatePattern parsed = ParseTemplatePattern(GetParam().pattern);
    EXPECT_EQ(parsed.error, GetParam().error);
    // Nothing read before the error may remain: in "{c}{R}" the first placeholder is good, yet the
    // list has to be empty.
    EXPECT_TRUE(parsed.pieces.empty());
}

// Byte positions in the messages count from 1, so the stray brace in "{c}}" is at byte 4. In
// "x{c{c}" the brace reported is the first one, which meets another '{' before its '}'. The two
// long cases are one byte over the limit: 59 + 6 and 3 + 62.
INSTANTIATE_TEST_SUITE_P(
    Patterns, RefusedPatternTest,
    testing::Values(
        Refused{"{c}{R}", "unknown placeholder '{R}' in the template (known: {c}, {RRGGBB}, "
                          "{rrggbb}, {r}, {g}, {b}, {H1} to {H6}, {h1} to {h6}, {{ or }})"},
        Refused{"{}{c}", "unknown placeholder '{}' in the template (known: {c}, {RRGGBB}, "
                         "{rrggbb}, {r}, {g}, {b}, {H1} to {H6}, {h1} to {h6}, {{ or }})"},
        Refused{"{h7}{c}", "unknown placeholder '{h7}' in the template (known: {c}, {RRGGBB}, "
                           "{rrggbb}, {r}, {g}, {b}, {H1} to {H6}, {h1} to {h6}, {{ or }})"},
        Refused{"{c", "the '{' at byte 1 of the template is not closed (write '{{' for a brace)"},
        Refused{"x{c{c}",
                "the '{' at byte 2 of the template is not closed (write '{{' for a brace)"},
        Refused{"{c}}", "a single '}' at byte 4 of the template (write '}}' for a brace)"},
        Refused{"{RRGGBB}", "the template has no {c}, so the text would be lost"},
        Refused{"", "the template has no {c}, so the text would be lost"},
        Refused{"{c}{c}", "the template has {c} more than once"},
        Refused{std::string(59, 'x') + "{RRGGBB}{c}",
                "the template's text before or after {c} is longer than 64 bytes"},
        Refused{"{c}{r}" + std::string(62, 'y'),
                "the template's text before or after {c} is longer than 64 bytes"}));

} // namespace
} // namespace hueloom
