// Bold, italic, underline and strikethrough in every format that has them,
// checked against the plain model of tests/support, which spells each
// format's styles on its own: around each line with characters, or after
// every colour code in the chat dialects; with the savings, the stops, the
// length and Fit.
#include "core/gradient.h"
#include "core/gradient_request.h"
#include "core/output_format.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/format_model.h"

#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom {
namespace {

using fixture::Block;
using fixture::Cells;
using fixture::FixedMetrics;
using model::Spelling;

// Ties the engine's format id to the model's spelling of the same format. The name becomes part of
// a test's name, where GoogleTest takes only letters, digits and underscores, and two cases with
// the same name would clash.
struct FormatCase {
    const char* name;
    OutputFormatId format;
    Spelling spelling;
};

// Every format but the user's template, which is all the user's.
const std::vector<FormatCase> kFormats = {
    {"font", OutputFormatId::Font, Spelling::Font},
    {"span", OutputFormatId::Span, Spelling::Span},
    {"bbcode", OutputFormatId::BBCode, Spelling::BBCode},
    {"codes", OutputFormatId::Codes, Spelling::Codes},
    {"ansi", OutputFormatId::Ansi, Spelling::Ansi},
    {"section", OutputFormatId::Section, Spelling::Section},
    {"ampersand", OutputFormatId::Ampersand, Spelling::Ampersand},
    {"minimessage", OutputFormatId::MiniMessage, Spelling::MiniMessage},
    {"svg", OutputFormatId::Svg, Spelling::Svg},
};

struct StyleCase {
    const char* name;
    TextStyles styles;
};

// The flags stand in the order bold, italic, underline, strike. Each style comes alone, so that
// two swapped styles show, then as a pair that skips the middle two, then all together, which pins
// down the order of nesting.
const std::vector<StyleCase> kStyleSets = {
    {"bold", {true, false, false, false}},       {"italic", {false, true, false, false}},
    {"underline", {false, false, true, false}},  {"strike", {false, false, false, true}},
    {"bold_strike", {true, false, false, true}}, {"all", {true, true, true, true}},
};

// Copies flag by flag, since the engine's and the model's styles are separate types and a mix-up
// of their order here would make right output fail.
model::Styles ModelStyles(const TextStyles& styles) {
    return {styles.bold, styles.italic, styles.underline, styles.strike};
}

// The views point at string literals, which live as long as the program, so a case can be copied
// into the test parameters freely.
struct BlockCase {
    const char* name;
    std::vector<std::string_view> lines;
};

// Ragged has empty lines at the start, in the middle and at the end. Cyrillic has letters of two
// bytes with double and outer spaces, so a count of bytes taken for a count of characters shows.
const std::vector<BlockCase> kBlocks = {
    {"worked", {"AB", "C"}},
    // Empty lines take no styles.
    {"ragged", {"", "abc", "", "d", "efghij", "", ""}},
    {"cyrillic", {"Привет,  мир", " Ж я  "}},
    // What the game dialects would read as codes or tags.
    {"codes", {"\u00A7l&lx\\<b>", "&#FF0000\\\\<red>\u00A7"}},
};

// Runs from red to blue and leaves the savings and the colour step at their defaults, which the
// savings and Fit tests then set for themselves.
GradientRequest Request(const TextBlock& block, OutputFormatId format, const TextStyles& styles,
                        GradientDirection direction = GradientDirection::DiagonalUp) {
    GradientRequest request;
    request.text = block;
    request.stops = {{0xFF, 0x00, 0x00}, {0x00, 0x00, 0xFF}};
    request.direction = direction;
    request.format = format;
    request.styles = styles;
    return request;
}

// Gives no flush callback, so the whole output stays in the one string.
std::string Written(const GradientRequest& request) {
    std::string out;
    WriteGradient(request, out);
    return out;
}

// Counts the bytes that don't have the form 10xxxxxx, which in UTF-8 is one for each code point:
// of the two bytes C3 A9 the first gives C0 under the mask and counts, the second gives 80 and
// doesn't. The text must be well-formed for the count to mean code points.
std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }
    return count;
}

using Param = std::tuple<FormatCase, StyleCase, BlockCase, GradientDirection>;

// Runs for every combination of 9 formats, 6 style sets, 4 blocks and 2 directions, 432 tests in
// all.
class StyledFormatTest : public testing::TestWithParam<Param> {};

// The styled output is the model's, the glyphs (and so the preview's places)
// those of the plain output, and a stream writes the same bytes.
TEST_P(StyledFormatTest, SpellsWhatTheModelSpells) {
    const auto& [format, styles, blockCase, direction] = GetParam();
    const TextBlock block = Block(blockCase.lines);
    // The unstyled twin of the request below. Its glyphs give the model the colours, so the
    // expected text owes nothing to the styled run.
    const GradientRequest plain = Request(block, format.format, {}, direction);
    const GradientRequest styled = Request(block, format.format, styles.styles, direction);
    const GradientResult plainResult = GenerateGradient(plain, FixedMetrics());
    const GradientResult result = GenerateGradient(styled, FixedMetrics());
    model::Format spelling{format.spelling, "", "", ModelStyles(styles.styles)};
    EXPECT_EQ(result.output, model::Spell(spelling, Cells(plain.text, plainResult.glyphs)));
    // Must stop the test on a mismatch, because the loop below indexes both lists with the same i.
    ASSERT_EQ(result.glyphs.size(), plainResult.glyphs.size());
    for (std::size_t i = 0; i < result.glyphs.size(); ++i) {
        EXPECT_EQ(result.glyphs[i].color, plainResult.glyphs[i].color);
        EXPECT_EQ(result.glyphs[i].x, plainResult.glyphs[i].x);
    }
    std::string flushed;
    std::string rest;
    // Takes each piece and empties the buffer, so that bytes already handed over don't come again.
    // What is left after the last flush stays in rest, which is why the whole is flushed followed
    // by rest, in that order. Should nothing be flushed, rest alone must be the whole.
    WriteGradient(styled, rest, [&flushed](std::string& text) {
        flushed += text;
        text.clear();
    });
    EXPECT_EQ(flushed + rest, result.output);
    EXPECT_EQ(OutputLength(styled), CodePoints(result.output));
}

INSTANTIATE_TEST_SUITE_P(All, StyledFormatTest,
                         testing::Combine(testing::ValuesIn(kFormats),
                                          testing::ValuesIn(kStyleSets), testing::ValuesIn(kBlocks),
                                          testing::Values(GradientDirection::DiagonalUp,
                                                          GradientDirection::TopToBottom)),
                         [](const testing::TestParamInfo<Param>& testCase) {
                             // Gives names such as font_bold_worked_ followed by the direction's
                             // number; without that number the two directions would share a name.
                             return std::string(std::get<0>(testCase.param).name) + "_" +
                                    std::get<1>(testCase.param).name + "_" +
                                    std::get<2>(testCase.param).name + "_" +
                                    std::to_string(static_cast<int>(std::get<3>(testCase.param)));
                         });

// The model of styles under the savings: the plain output with the styles
// put in, by pattern, where each format takes them. The savings' own output
// is checked by their own tests; what styles add must not change it.
std::string WithStylesPutIn(const FormatCase& format, const TextStyles& styles,
                            const std::string& plain) {
    // Works in two ways. The chat dialects get the style codes after each colour code, found by a
    // regular expression; the other formats get one pair of opening and closing marks around each
    // line that isn't empty.
    const model::Format spelling{format.spelling, "", "", ModelStyles(styles)};
    // Built for every format but used only by the chat dialects, where Section takes the section
    // sign and the other two take the ampersand.
    const std::string codes =
        model::ChatStyles(format.spelling == Spelling::Section ? "\u00A7" : "&", spelling.styles);
    // The case of the hex digits matters: Codes and Section write capitals, Ampersand small
    // letters, and a pattern in the wrong case would match nothing and put no styles in. The group
    // holds the sign together with its digit, so {6} repeats the pair, even where the sign is two
    // bytes long. A null pattern means a format that wraps whole lines.
    const char* colorCode = format.spelling == Spelling::Codes       ? "&#[0-9A-F]{6}"
                            : format.spelling == Spelling::Section   ? "\u00A7x(\u00A7[0-9A-F]){6}"
                            : format.spelling == Spelling::Ampersand ? "&x(&[0-9a-f]){6}"
                                                                     : nullptr;
    if (colorCode != nullptr) {
        // In the replacement $& stands for the whole match and a bare ampersand for itself, so the
        // codes can be appended as they are: with bold, &#FF0000a becomes &#FF0000&la.
        return std::regex_replace(plain, std::regex(colorCode), "$&" + codes);
    }
    const model::StyleWrap wrap = model::Wrap(spelling);
    const std::string lineEnd = model::LineEnd(spelling);
    std::string out;
    // Goes line by line and counts on every line, the last one too, closing with lineEnd.
    for (std::size_t at = 0; at < plain.size();) {
        const std::size_t end = plain.find(lineEnd, at);
        std::string line = plain.substr(at, end - at);
        std::string start;
        // The styles belong inside the text element, so its opening tag, up to and including the
        // first >, is split off and put back before the wrap. In a line without a > the npos from
        // find plus 1 wraps to 0, and nothing is split off.
        if (format.spelling == Spelling::Svg) {
            const std::size_t open = line.find('>') + 1;
            start = line.substr(0, open);
            line = line.substr(open);
        }
        // An empty line gets its line end alone, with no pair of marks around nothing.
        out += start + (line.empty() ? line : wrap.open + line + wrap.close) + lineEnd;
        at = end + lineEnd.size();
    }
    return out;
}

// The fields go straight into the request: three switches of its savings, the number of characters
// that share a colour, and the colour stops.
struct SavingsCase {
    const char* name;
    bool merge;
    bool plainBlanks;
    bool keepSpaces;
    int colorStep;
    std::vector<Rgb> stops;
};

// Each switch comes alone first, then all together, then merging with coarser colour steps, the
// last of them over three stops.
const std::vector<SavingsCase> kSavings = {
    {"merge", true, false, false, 1, {{0xFF, 0, 0}, {0, 0, 0xFF}}},
    {"plain_blanks", false, true, false, 1, {{0xFF, 0, 0}, {0, 0, 0xFF}}},
    {"keep_spaces", false, false, true, 1, {{0xFF, 0, 0}, {0, 0, 0xFF}}},
    {"all_three", true, true, true, 1, {{0xFF, 0, 0}, {0, 0, 0xFF}}},
    // A fitted request's shape: one colour every 3 characters, merged.
    {"step_3_merged", true, false, false, 3, {{0xFF, 0, 0}, {0, 0, 0xFF}}},
    {"three_stops_merged", true, true, false, 2, {{0xFF, 0, 0}, {0, 0xFF, 0}, {0, 0, 0xFF}}},
};

using SavingsParam = std::tuple<FormatCase, SavingsCase>;

class StyledSavingsTest : public testing::TestWithParam<SavingsParam> {};

// Runs once for each pair of format and savings, 54 tests, and goes through the style sets inside
// the test, which is why the failure messages name the set.
TEST_P(StyledSavingsTest, PutTheStylesWhereThePlainOutputTakesThem) {
    const auto& [format, savings] = GetParam();
    // Has an empty first line, one between others, runs of one, two and three spaces, and spaces
    // at both ends of a line: the places where the savings about blanks and merging act.
    const TextBlock block = Block({"", "aa  bb   cc", "Привет  мир", "", " x "});
    for (const StyleCase& styles : kStyleSets) {
        GradientRequest request = Request(block, format.format, {});
        request.stops = savings.stops;
        request.colorStep = savings.colorStep;
        request.savings.merge = savings.merge;
        request.savings.plainBlanks = savings.plainBlanks;
        request.savings.keepSpaces = savings.keepSpaces;
        // Must be written before the styles are set below; the two outputs then come from one
        // request that differs in nothing else.
        const std::string plain = Written(request);
        request.styles = styles.styles;
        const std::string styled = Written(request);
        EXPECT_EQ(styled, WithStylesPutIn(format, styles.styles, plain)) << styles.name;
        EXPECT_EQ(OutputLength(request), CodePoints(styled)) << styles.name;
    }
}

INSTANTIATE_TEST_SUITE_P(All, StyledSavingsTest,
                         testing::Combine(testing::ValuesIn(kFormats), testing::ValuesIn(kSavings)),
                         [](const testing::TestParamInfo<SavingsParam>& testCase) {
                             return std::string(std::get<0>(testCase.param).name) + "_" +
                                    std::get<1>(testCase.param).name;
                         });

// Fit counts the styles: what it fits into a limit that the plain output
// alone would meet at a finer step is no longer than the limit, in each unit,
// and one step finer would be longer.
TEST(StyledFit, FitsWhatIsWrittenIntoTheLimit) {
    // The emoji is one code point, two UTF-16 units and four bytes, and the Cyrillic letters are
    // two bytes each, so the units give different lengths for the same output.
    const TextBlock block = Block({"The quick brown fox", "jumps over the lazy dog", "Ёжик 😀"});
    for (const FormatCase& format : kFormats) {
        for (const CountUnit unit : {CountUnit::Characters, CountUnit::Utf16, CountUnit::Bytes}) {
            GradientRequest request = Request(block, format.format, {true, true, true, true});
            // Set before the output is measured, so that the limit and the plan count in the same
            // unit.
            request.savings.countUnit = unit;
            const std::string whole = Written(request);
            // Two thirds of the full length, so the output can't fit as it is. Multiplying first
            // matters in whole numbers: a length of 100 gives 200 / 3 = 66, while 2 / 3 taken
            // first would be 0.
            request.savings.limit = LengthIn(unit, whole) * 2 / 3;
            request.savings.fit = true;
            // The plan holds a request of its own with the step it settled on. That one is written
            // below, and its real length must equal the length the plan foretold.
            const LengthPlan plan = PlanLength(request);
            ASSERT_TRUE(plan.Copies()) << format.name;
            const std::string fitted = Written(plan.request);
            EXPECT_EQ(plan.length, LengthIn(unit, fitted)) << format.name;
            EXPECT_LE(LengthIn(unit, fitted), *request.savings.limit) << format.name;
            // At a step of 1 there would be no finer step to compare with, so the test stops here
            // before counting down.
            ASSERT_GT(plan.fitting.step, 1) << format.name;
            GradientRequest finer = plan.request;
            // Shows that the step is the smallest that will do: if 3 was chosen, the output at 2
            // must be over the limit.
            --finer.colorStep;
            EXPECT_GT(LengthIn(unit, Written(finer)), *request.savings.limit) << format.name;
        }
    }
}

// Each family's syntax written out by hand: AB over C, A 80007F, B 0000FF,
// C FF0000.
struct Spelled {
    // The expected bytes are literals that owe nothing to the model, so an error shared by the
    // engine and the model would still show here.
    OutputFormatId format;
    TextStyles styles;
    std::string_view bytes;
};

class StyledWorkedExample : public testing::TestWithParam<Spelled> {};

TEST_P(StyledWorkedExample, IsExact) {
    const Spelled& s = GetParam();
    EXPECT_EQ(Written(Request(Block({"AB", "C"}), s.format, s.styles)), s.bytes);
}

// With DiagonalUp the lower left C takes the first stop, the upper right B the last, and A the
// middle, 128, 0, 127. Paired tags close in the reverse of their opening order, while Ansi ends a
// line with a single reset. MiniMessageGradient isn't in kFormats and is checked here: it names
// the first and last colour of a line, so the lone C has the same one twice.
INSTANTIATE_TEST_SUITE_P(
    Formats, StyledWorkedExample,
    testing::Values(
        Spelled{OutputFormatId::Font,
                {true, false, false, false},
                "<b><font color=80007F>A</font><font color=0000FF>B</font></b><BR>"
                "<b><font color=FF0000>C</font></b><BR>"},
        Spelled{OutputFormatId::Span,
                {false, true, true, false},
                "<i><u><span style=\"color:#80007f\">A</span><span style=\"color:#0000ff\">B</span>"
                "</u></i><br><i><u><span style=\"color:#ff0000\">C</span></u></i><br>"},
        Spelled{OutputFormatId::BBCode,
                {true, false, false, true},
                "[b][s][color=#80007F]A[/color][color=#0000FF]B[/color][/s][/b]\n"
                "[b][s][color=#FF0000]C[/color][/s][/b]\n"},
        Spelled{OutputFormatId::Codes,
                {true, true, true, true},
                "&#80007F&l&o&n&mA&#0000FF&l&o&n&mB\n&#FF0000&l&o&n&mC\n"},
        Spelled{OutputFormatId::Section,
                {true, false, false, false},
                "\u00A7x\u00A78\u00A70\u00A70\u00A70\u00A77\u00A7F\u00A7lA"
                "\u00A7x\u00A70\u00A70\u00A70\u00A70\u00A7F\u00A7F\u00A7lB\n"
                "\u00A7x\u00A7F\u00A7F\u00A70\u00A70\u00A70\u00A70\u00A7lC\n"},
        Spelled{OutputFormatId::Ampersand,
                {false, true, false, false},
                "&x&8&0&0&0&7&f&oA&x&0&0&0&0&f&f&oB\n&x&f&f&0&0&0&0&oC\n"},
        Spelled{OutputFormatId::MiniMessage,
                {false, false, true, true},
                "<underlined><strikethrough><#80007f>A<#0000ff>B</strikethrough></underlined>\n"
                "<underlined><strikethrough><#ff0000>C</strikethrough></underlined>\n"},
        Spelled{OutputFormatId::MiniMessageGradient,
                {true, false, false, false},
                "<gradient:#80007f:#0000ff><bold>AB</bold></gradient>\n"
                "<gradient:#ff0000:#ff0000><bold>C</bold></gradient>\n"},
        Spelled{OutputFormatId::Ansi,
                {true, false, true, false},
                "\x1b[1m\x1b[4m\x1b[38;2;128;0;127mA\x1b[38;2;0;0;255mB\x1b[0m\n"
                "\x1b[1m\x1b[4m\x1b[38;2;255;0;0mC\x1b[0m\n"},
        Spelled{OutputFormatId::Svg,
                {false, false, false, true},
                "<text x=\"4\" y=\"16\" xml:space=\"preserve\">"
                "<tspan text-decoration=\"line-through\"><tspan fill=\"#80007f\">A</tspan>"
                "<tspan fill=\"#0000ff\">B</tspan></tspan></text>\n"
                "<text x=\"4\" y=\"31\" xml:space=\"preserve\">"
                "<tspan text-decoration=\"line-through\"><tspan fill=\"#ff0000\">C</tspan>"
                "</tspan></text>\n"}));

// Only the user's template has none; no style is the output of old.
TEST(TextStyles, EveryFormatButTheTemplateHasThem) {
    for (const OutputFormatInfo& format : kOutputFormats) {
        // Compares two truths, so it fails both for a format that lacks a place for styles and for
        // a template that has one. A format newly added to kOutputFormats is covered at once.
        EXPECT_EQ(StylesOf(format.id).place == StylePlace::None,
                  format.id == OutputFormatId::Template)
            << format.name;
    }
    const TextBlock block = Block({"AB", "C"});
    EXPECT_EQ(Written(Request(block, OutputFormatId::Font, {})),
              "<font color=80007F>A</font><font color=0000FF>B</font><BR>"
              "<font color=FF0000>C</font><BR>");
}

} // namespace
} // namespace hueloom
