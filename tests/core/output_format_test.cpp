// Every format's bytes, checked against the plain model of tests/support,
// which spells each format from (character, colour) pairs on its own.
#include "core/gradient.h"
#include "core/gradient_request.h"
#include "core/output_format.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/format_model.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom {
namespace {

// Halfway between these two lies 80007F: red 128, blue 127.
constexpr Rgb kRed{0xFF, 0x00, 0x00};
constexpr Rgb kBlue{0x00, 0x00, 0xFF};

using fixture::Block;
using fixture::Cells;
using fixture::FixedMetrics;
using model::Spelling;

// The format picks the writer under test and the spelling picks the model's counterpart, so in
// each entry of kFormats the two must mean the same format.
struct FormatCase {
    const char* name;
    OutputFormatId format;
    Spelling spelling;
    std::string pattern; // template only
    std::string lineEnd; // template only
};

// Builds the red to blue request the tests share. It reads only the format, pattern and line end
// of the case, not its name or spelling.
GradientRequest Request(const TextBlock& block, GradientDirection direction,
                        const FormatCase& format) {
    GradientRequest request;
    request.text = block;
    request.stops = {kRed, kBlue};
    request.direction = direction;
    request.format = format.format;
    if (format.format == OutputFormatId::Template) {
        const TemplatePattern pattern = ParseTemplatePattern(format.pattern);
        // A pattern that does not parse fails the test here, with the pattern in the message, but
        // the helper still returns a request, since EXPECT does not stop it.
        EXPECT_EQ(pattern.error, "") << format.pattern;
        request.userTemplate = {pattern.pieces, format.lineEnd};
    }
    return request;
}

// The model gets the pattern as typed, while the engine gets the parsed pieces, so a mistake in
// parsing shows up as a difference in the output.
model::Format ModelOf(const FormatCase& c) {
    return model::Format{c.spelling, c.pattern, c.lineEnd, {}};
}

// Font must stay first: EveryFormatTest takes kFormats[0] as the source of its characters and
// colours. The names go into the test names, so they must be unique and hold only letters, digits
// and underscores. MiniMessageGradient is not in this list, as it writes one tag for a whole line;
// it has a worked example further down.
const std::vector<FormatCase> kFormats = {
    {"font", OutputFormatId::Font, Spelling::Font, "", ""},
    {"span", OutputFormatId::Span, Spelling::Span, "", ""},
    {"bbcode", OutputFormatId::BBCode, Spelling::BBCode, "", ""},
    {"codes", OutputFormatId::Codes, Spelling::Codes, "", ""},
    {"ansi", OutputFormatId::Ansi, Spelling::Ansi, "", ""},
    {"template", OutputFormatId::Template, Spelling::Template,
     "<{RRGGBB}|{rrggbb}|{r},{g},{b}>{c}{{}}", "¶\n"},
    // As long as a side may be: 64 bytes before {c} at the most, 64 after.
    {"template_longest", OutputFormatId::Template, Spelling::Template,
     "<span title=\"{r} {g} {b}\" style=\"color:#{rrggbb};font:bold\">{c}"
     "</span><!-- {RRGGBB} {r},{g},{b} .......................... -->",
     ""},
    {"template_digits", OutputFormatId::Template, Spelling::Template,
     "\u00A7x\u00A7{H1}\u00A7{H2}\u00A7{H3}\u00A7{H4}\u00A7{H5}\u00A7{H6}{c}&{h6}{h5}{h4}{h3}{h2}{"
     "h1}",
     "\n"},
    {"section", OutputFormatId::Section, Spelling::Section, "", ""},
    {"ampersand", OutputFormatId::Ampersand, Spelling::Ampersand, "", ""},
    {"minimessage", OutputFormatId::MiniMessage, Spelling::MiniMessage, "", ""},
    {"svg", OutputFormatId::Svg, Spelling::Svg, "", ""},
};

const std::vector<GradientDirection> kDirections = {
    GradientDirection::DiagonalUp, GradientDirection::DiagonalDown, GradientDirection::LeftToRight,
    GradientDirection::TopToBottom};

struct BlockCase {
    const char* name;
    // Views of string literals, which live as long as the program, so the table can be copied into
    // the test parameters freely.
    std::vector<std::string_view> lines;
};

// Each block runs with each format and direction: 12 formats, 4 directions and 5 blocks make 240
// cases for each test of the fixture. The emoji block holds characters of several code points,
// such as a flag of two and a woman with a laptop of three.
const std::vector<BlockCase> kBlocks = {
    {"worked", {"AB", "C"}},
    // Leading, inner and (left out) trailing blank lines of different lengths.
    {"ragged", {"", "abc", "", "d", "efghij", "", ""}},
    {"cyrillic", {"Привет, мир", "Ж <&> я"}},
    // What the game dialects would read as codes or tags.
    {"codes", {"\u00A7l&lx\\<b>", "&#FF0000\\\\<red>\u00A7"}},
    {"emoji", {"e\u0301\U0001F1E9\U0001F1EA", "\U0001F469\u200D\U0001F4BB ok"}},
};

using Param = std::tuple<FormatCase, GradientDirection, BlockCase>;

class EveryFormatTest : public testing::TestWithParam<Param> {};

// The model is fed the glyphs of the engine's own font run, so this test holds the spelling of
// each format, not the arithmetic of the colours. Those are checked against bytes written by hand
// in WorkedExampleInEachFormat.
TEST_P(EveryFormatTest, SpellsWhatTheModelSpells) {
    const auto& [format, direction, blockCase] = GetParam();
    const TextBlock block = Block(blockCase.lines);
    // The glyphs point into their request's text, which must outlive them.
    const GradientRequest fontRequest = Request(block, direction, kFormats[0]);
    const GradientRequest request = Request(block, direction, format);
    const GradientResult font = GenerateGradient(fontRequest, FixedMetrics());
    const GradientResult result = GenerateGradient(request, FixedMetrics());
    EXPECT_EQ(result.output, model::Spell(ModelOf(format), Cells(fontRequest.text, font.glyphs)));
    // The same characters, colours and places in every format.
    ASSERT_EQ(result.glyphs.size(), font.glyphs.size());
    // The sizes were asserted equal just above, so one index is good for both lists. Both runs use
    // the same metrics, so the places must match exactly too.
    for (std::size_t i = 0; i < font.glyphs.size(); ++i) {
        EXPECT_EQ(result.glyphs[i].character, font.glyphs[i].character);
        EXPECT_EQ(result.glyphs[i].color, font.glyphs[i].color);
        EXPECT_EQ(result.glyphs[i].x, font.glyphs[i].x);
        EXPECT_EQ(result.glyphs[i].y, font.glyphs[i].y);
    }
}

// Output may reach the caller through the flush callback, stay in the buffer, or be split between
// them; joined in that order it must equal the text made in one go. The "kept:" already in the
// buffer shows that writing appends and leaves earlier text alone.
TEST_P(EveryFormatTest, StreamsTheSameOutput) {
    const auto& [format, direction, blockCase] = GetParam();
    const TextBlock block = Block(blockCase.lines);
    std::string streamed = "kept:";
    std::string flushed;
    // The callback takes the text over and empties the buffer. Without the clear, text already
    // handed on would still be there and be counted twice.
    WriteGradient(Request(block, direction, format), streamed, [&flushed](std::string& text) {
        flushed += text;
        text.clear();
    });
    EXPECT_EQ(flushed + streamed,
              "kept:" + GenerateGradient(Request(block, direction, format), FixedMetrics()).output);
}

INSTANTIATE_TEST_SUITE_P(All, EveryFormatTest,
                         testing::Combine(testing::ValuesIn(kFormats),
                                          testing::ValuesIn(kDirections),
                                          testing::ValuesIn(kBlocks)),
                         [](const testing::TestParamInfo<Param>& testCase) {
                             // A name is the format, the number of the direction and the block,
                             // joined by underscores. GoogleTest needs each name within the suite
                             // to be unique, and these three parts together are.
                             return std::string(std::get<0>(testCase.param).name) + "_" +
                                    std::to_string(static_cast<int>(std::get<1>(testCase.param))) +
                                    "_" + std::get<2>(testCase.param).name;
                         });

// The worked example, AB over C on a diagonal from below, spelled out by hand
// in each format: A 80007F, B 0000FF, C FF0000.
struct Spelled {
    // Pattern and line end matter for the template format alone and are empty for the others. The
    // bytes are the whole output, the end of the last line included.
    OutputFormatId format;
    std::string_view pattern;
    std::string_view lineEnd;
    std::string_view bytes;
};

class WorkedExampleInEachFormat : public testing::TestWithParam<Spelled> {};

TEST_P(WorkedExampleInEachFormat, IsExact) {
    const Spelled& s = GetParam();
    std::string out;
    // The empty name and Spelling::Font only fill their places: Request does not read them, and no
    // model takes part in this test.
    WriteGradient(Request(Block({"AB", "C"}), GradientDirection::DiagonalUp,
                          FormatCase{"", s.format, Spelling::Font, std::string(s.pattern),
                                     std::string(s.lineEnd)}),
                  out);
    EXPECT_EQ(out, s.bytes);
}

// The two template cases show finer rules. In the first, doubled braces stand for a literal one,
// so "{{{c}" gives "{A". In the second, the case of each digit follows its own placeholder: blue,
// 0000FF, ends in "fF" because {h5} is lower case and {H6} upper. Section writes its digits in
// upper case, ampersand in lower.
INSTANTIATE_TEST_SUITE_P(
    Formats, WorkedExampleInEachFormat,
    testing::Values(
        Spelled{OutputFormatId::Font, "", "",
                "<font color=80007F>A</font><font color=0000FF>B</font><BR>"
                "<font color=FF0000>C</font><BR>"},
        Spelled{OutputFormatId::Span, "", "",
                "<span style=\"color:#80007f\">A</span><span style=\"color:#0000ff\">B</span><br>"
                "<span style=\"color:#ff0000\">C</span><br>"},
        Spelled{OutputFormatId::BBCode, "", "",
                "[color=#80007F]A[/color][color=#0000FF]B[/color]\n[color=#FF0000]C[/color]\n"},
        Spelled{OutputFormatId::Codes, "", "", "&#80007FA&#0000FFB\n&#FF0000C\n"},
        Spelled{OutputFormatId::Ansi, "", "",
                "\x1b[38;2;128;0;127mA\x1b[38;2;0;0;255mB\x1b[0m\n\x1b[38;2;255;0;0mC\x1b[0m\n"},
        Spelled{OutputFormatId::Template, "{{{c}:{r}.{g}.{b}}}", "<br>\n",
                "{A:128.0.127}{B:0.0.255}<br>\n{C:255.0.0}<br>\n"},
        Spelled{OutputFormatId::Template, "[{h1}{H2}{h3}{H4}{h5}{H6}]{c}", "\n",
                "[80007F]A[0000fF]B\n[fF0000]C\n"},
        Spelled{OutputFormatId::Section, "", "",
                "\u00A7x\u00A78\u00A70\u00A70\u00A70\u00A77\u00A7FA"
                "\u00A7x\u00A70\u00A70\u00A70\u00A70\u00A7F\u00A7FB\n"
                "\u00A7x\u00A7F\u00A7F\u00A70\u00A70\u00A70\u00A70C\n"},
        Spelled{OutputFormatId::Ampersand, "", "",
                "&x&8&0&0&0&7&fA&x&0&0&0&0&f&fB\n&x&f&f&0&0&0&0C\n"},
        Spelled{OutputFormatId::MiniMessage, "", "", "<#80007f>A<#0000ff>B\n<#ff0000>C\n"},
        Spelled{
            OutputFormatId::MiniMessageGradient, "", "",
            "<gradient:#80007f:#0000ff>AB</gradient>\n<gradient:#ff0000:#ff0000>C</gradient>\n"},
        Spelled{OutputFormatId::Svg, "", "",
                "<text x=\"4\" y=\"16\" xml:space=\"preserve\"><tspan fill=\"#80007f\">A</tspan>"
                "<tspan fill=\"#0000ff\">B</tspan></text>\n"
                "<text x=\"4\" y=\"31\" xml:space=\"preserve\"><tspan fill=\"#ff0000\">C</tspan>"
                "</text>\n"}));

// Nothing typed becomes markup or breaks the document: the reserved
// characters are entities wherever they stand in a character (also after a
// prepended mark, which joins them into one), CDATA's end is plain text, and
// what XML cannot hold is U+FFFD. Merged runs escape the same way.
TEST(SvgFormat, WritesEveryCharacterAsXmlText) {
    GradientRequest request;
    request.text = Block({"<&>\u0600<]]>\x01\x1b\uFFFE\t"});
    const Rgb teal{0x00, 0x80, 0x80};
    // With both stops alike no colour needs working out, and the whole line is one run that
    // merging can join.
    request.stops = {teal, teal};
    request.format = OutputFormatId::Svg;
    // One entry for each of the eleven characters of the text. The mark U+0600 and the "<" after
    // it share an entry, because they are coloured as one character.
    const std::vector<std::string> written = {"&lt;", "&amp;",  "&gt;",   "\u0600&lt;", "]", "]",
                                              "&gt;", "\uFFFD", "\uFFFD", "\uFFFD",     "\t"};
    const std::string open = "<tspan fill=\"#008080\">";
    std::string each;
    // Merged, the eleven characters share one opening and one closing tag; otherwise each has its
    // own pair. The escaped text between the tags is the same either way.
    std::string merged = open;
    for (const std::string& character : written) {
        each += open + character + "</tspan>";
        merged += character;
    }
    merged += "</tspan>";
    for (const bool merge : {false, true}) {
        request.savings.merge = merge;
        // A fresh string for each pass, since WriteGradient adds to what the buffer holds.
        std::string svg;
        WriteGradient(request, svg);
        EXPECT_EQ(svg, "<text x=\"4\" y=\"16\" xml:space=\"preserve\">" + (merge ? merged : each) +
                           "</text>\n");
        // Counted as written, in code points: U+0600 takes two bytes and
        // each U+FFFD three.
        EXPECT_EQ(OutputLength(request), svg.size() - 1 - 3 * 2);
    }
}

// A text cannot drive the terminal: every control but tab shows as U+FFFD,
// in its own colour, and only in the terminal format.
TEST(AnsiFormat, ShowsControlCharactersAsReplacements) {
    GradientRequest request;
    // ESC followed by "[2J" would clear a terminal's screen, and U+009B is the one-character form
    // of ESC and "[". The text also has a bell, a tab, a delete and the control U+0085, so it
    // covers the controls below space, the one at 0x7F and those from U+0080 up.
    request.text = Block({"\x1b[2J\a\t\x7f\u009b\u0085x"});
    const Rgb teal{0x00, 0x80, 0x80};
    request.stops = {teal, teal};
    request.format = OutputFormatId::Ansi;
    std::string ansi;
    WriteGradient(request, ansi);
    const std::string cell = "\x1b[38;2;0;128;128m";
    const std::string replaced = cell + "\xEF\xBF\xBD";
    // Only the control itself is replaced, so "[2J" stays as three plain characters. The colour is
    // written again before each character although it never changes, because merging is off, and
    // the reset comes once, at the end of the line.
    EXPECT_EQ(ansi, replaced + cell + "[" + cell + "2" + cell + "J" + replaced + cell + "\t" +
                        replaced + replaced + replaced + cell + "x\x1b[0m\n");
    request.format = OutputFormatId::Font;
    std::string font;
    WriteGradient(request, font);
    // The same request in the font format keeps the ESC byte as typed, which shows that the
    // replacement belongs to the terminal format and not to the text block.
    EXPECT_NE(font.find("<font color=008080>\x1b</font>"), std::string::npos);
}

TEST(OutputFormats, NamesAndKindsFromOneTable) {
    // Looks each entry up by name and by id, so an entry added to the table is covered without a
    // change here. Two entries with one name but different ids would fail, as the name can find
    // only one of them.
    for (const OutputFormatInfo& info : kOutputFormats) {
        EXPECT_EQ(FormatNamed(info.name), info.id);
        // Compares addresses: InfoOf must hand out the table's own entry, not a copy, and two
        // entries with the same id could not both pass.
        EXPECT_EQ(&InfoOf(info.id), &info);
        // Only font and span count as HTML; SVG does not, although it is markup as well.
        EXPECT_EQ(info.html, info.id == OutputFormatId::Font || info.id == OutputFormatId::Span)
            << info.name;
    }
    // Names match in their exact case, and an unknown or empty name gives no format instead of a
    // default one.
    EXPECT_EQ(FormatNamed("FONT"), std::nullopt);
    EXPECT_EQ(FormatNamed(""), std::nullopt);
}

} // namespace
} // namespace hueloom
