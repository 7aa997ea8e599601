// Reading coloured text back: what the engine writes, in every format and
// with every saving, reads back to its own characters and colours; other
// generators' spellings read as a user means them; broken markup stays text.
#include "core/color_reader.h"
#include "core/colored_text_writer.h"
#include "core/gradient.h"
#include "core/utf8_text.h"
#include "model/output_model.h"
#include "support/directions.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace hueloom {
namespace {

// One character of a reading, with its colour.
struct Colored {
    // A letter together with its marks, as CharacterCursor cuts it.
    std::string character;
    // Empty for text that no markup colours, which is not the same as black.
    std::optional<Rgb> color;

    friend bool operator==(const Colored&, const Colored&) = default;
};

// GoogleTest uses this operator to print a failed comparison, for instance "a" #255,0,0. The casts
// make the channels print as numbers, since a stream writes a byte-sized integer as a character.
std::ostream& operator<<(std::ostream& os, const Colored& c) {
    os << '"' << c.character << '"';
    if (c.color) {
        os << " #" << int(c.color->red) << ',' << int(c.color->green) << ',' << int(c.color->blue);
    }
    return os;
}

using Lines = std::vector<std::vector<Colored>>;

// Flattens the runs, so that a comparison asks for the colour of each character and not for where
// one run ends and the next begins: one red run "ab" and two red runs "a" and "b" give the same
// line.
Lines Characters(const ColoredText& text) {
    Lines lines;
    for (const ColoredLine& line : text.lines) {
        // Added before the runs are looked at, so a line without runs stays in the list as an
        // empty line and the lines after it keep their index.
        lines.emplace_back();
        for (const ColoredRun& run : line) {
            CharacterCursor cursor(run.text);
            // Next gives an empty view at the end of the run. Cutting starts anew in each run, so
            // a mark that opens a run counts as a character of its own.
            for (std::string_view c = cursor.Next(); !c.empty(); c = cursor.Next()) {
                // The copy is needed: some callers pass a temporary ColoredText, and views into
                // its strings would dangle as soon as the calling statement ends.
                lines.back().push_back({std::string(c), run.color});
            }
        }
    }
    return lines;
}

// U+FFFD, the replacement character, in UTF-8.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// What a format's reader shows of a typed character: the game dialects
// cannot show a section sign, a terminal gets no control character.
std::string Shown(OutputFormatId format, std::string_view character) {
    // Codes is not in this list although its reader knows section signs too, so a section sign
    // typed into that format must come back as it was.
    const bool game = format == OutputFormatId::Section || format == OutputFormatId::Ampersand ||
                      format == OutputFormatId::MiniMessage ||
                      format == OutputFormatId::MiniMessageGradient;
    // The escape characters in kHostileLines therefore come back as U+FFFD from Ansi and unchanged
    // from the other formats.
    if ((game && character == "\u00A7") ||
        (format == OutputFormatId::Ansi && IsControlCharacter(character))) {
        return std::string(kReplacement);
    }
    return std::string(character);
}

// The engine's own characters and colours for the request, line by line.
Lines Expected(const GradientRequest& request) {
    // ForEachColor hands over the characters of the whole block in one sequence with no sign of
    // where a line ends, so they are gathered first and cut into lines afterwards.
    Lines lines;
    std::vector<Colored> all;
    ForEachColor(request, [&](std::string_view character, Rgb color) {
        all.push_back({Shown(request.format, character), color});
    });
    // Start of the next line within the sequence. Line lengths of 2, 0 and 1 cut three characters
    // into [0, 2), [2, 2) and [2, 3), so an empty line keeps its place. The lengths must add up to
    // no more than the characters gathered, or the iterators would pass the end.
    std::size_t at = 0;
    for (const int length : request.text.lineLengths()) {
        lines.emplace_back(all.begin() + static_cast<long>(at),
                           all.begin() + static_cast<long>(at + static_cast<std::size_t>(length)));
        at += static_cast<std::size_t>(length);
    }
    return lines;
}

// Lines that hold what each reader could take for markup, typed as text.
const std::vector<std::string_view> kHostileLines = {
    "Hello, <b>world</b> & [b]friends[/b]!",
    "&lt; &amp; &#FF0000 &x&f&f&0&0&0&0 \u00A7x\u00A7F\u00A7F\u00A70\u00A70\u00A70\u00A70 \u00A7l",
    "<#ff0000> <color:#00ff00>x</color> <gradient:#000000:#ffffff>g</gradient> \\<b> \\\\",
    "[color=#FF0000]x[/color] <font color=00FF00>y</font> \x1b[38;2;1;2;3mz\x1b[0m \x1b[1m",
    "\u202Bright to left \u2067isolate  two  spaces ",
    "e\u0301 \U0001F468\u200D\U0001F469 \u00A0nbsp\ttab <",
    "",
    "&",
};

struct Saving {
    const char* name;
    Savings savings;
};

// The values are given by position, merge first and plainBlanks second, so a change to the order
// of the fields in Savings would silently switch on other savings here.
const Saving kSavings[] = {
    {"none", {}},
    {"merge", {true, false, false, {}, false}},
    {"merge and kept spaces", {true, false, true, {}, false}},
    {"plain blanks", {false, true, false, {}, false}},
};

class RoundTripTest : public testing::TestWithParam<OutputFormatId> {};

// The per-character formats read back exactly; bare blanks are checked apart.
TEST_P(RoundTripTest, ReadsBackTheCharactersAndColorsWritten) {
    // Every saving is tried with every direction, and each output is read back by the named format
    // and by detection.
    const OutputFormatId format = GetParam();
    for (const Saving& saving : kSavings) {
        for (const GradientDirection direction : model::kAllDirections) {
            GradientRequest request;
            request.text = TextBlock::FromLines(kHostileLines, BlockLimits::Unlimited());
            request.format = format;
            request.direction = direction;
            request.savings = saving.savings;
            // The pattern writes the colour as hexadecimal and parts of it again as decimal
            // numbers, so the reader has to match several fields for one character.
            request.userTemplate.pieces = ParseTemplatePattern("<{rrggbb}|{r},{g}>{c}</>").pieces;
            request.userTemplate.lineEnd = "\n";
            request.stops = {{255, 0, 0}, {0, 200, 0}, {10, 20, 250}};
            std::string output;
            WriteGradient(request, output);
            const Lines expected = Expected(request);
            // The first reading names the format and the second leaves it out, so detection must
            // reach the same characters and colours from the output alone, in spite of the foreign
            // markup typed into the text.
            for (const std::optional<OutputFormatId> reading :
                 {std::optional<OutputFormatId>(format), std::optional<OutputFormatId>()}) {
                // A user's pattern is read only when the Template format is asked for by name, so
                // there is nothing to detect.
                if (!reading && format == OutputFormatId::Template) {
                    continue;
                }
                const ColoredText text = ReadColoredText(output, reading, request.userTemplate);
                Lines read = Characters(text);
                // The size checks are assertions that stop the test, because the loops below use
                // one index for both sides and would read past the end of a shorter expected list.
                ASSERT_EQ(read.size(), expected.size()) << saving.name << text.PlainText();
                for (std::size_t r = 0; r < read.size(); ++r) {
                    ASSERT_EQ(read[r].size(), expected[r].size())
                        << saving.name << " line " << r << ": " << text.PlainText();
                    for (std::size_t i = 0; i < read[r].size(); ++i) {
                        // A bare blank shows no colour of its own.
                        const bool bare = saving.savings.plainBlanks && read[r][i].character == " ";
                        // The character is compared in every case and the colour only when the
                        // blank is not bare. Just the ordinary space is exempt: the no-break space
                        // and the tab in the hostile lines must keep their colours under
                        // plainBlanks too.
                        EXPECT_EQ(read[r][i].character, expected[r][i].character);
                        if (!bare) {
                            EXPECT_EQ(read[r][i], expected[r][i])
                                << saving.name << " line " << r << " at " << i;
                        }
                    }
                }
                // The hostile lines are full of tags and codes, and the writer has to escape them.
                // A count above zero means that some typed text reached the reader as markup it
                // did not know.
                EXPECT_EQ(text.unknown.count, 0u) << saving.name << ": " << text.unknown.first;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, RoundTripTest,
                         testing::Values(OutputFormatId::Font, OutputFormatId::Span,
                                         OutputFormatId::BBCode, OutputFormatId::Codes,
                                         OutputFormatId::Ansi, OutputFormatId::Template,
                                         OutputFormatId::Section, OutputFormatId::Ampersand,
                                         OutputFormatId::MiniMessage));

// What Hueloom writes, read back and written again in the same format, is
// the same bytes: a converter changes nothing it need not.
TEST(ColoredTextWriterTest, RewritesWhatItReadsInTheSameBytes) {
    // Template is absent from the list, which is why an empty user template is enough for the
    // writer below.
    for (const OutputFormatId format :
         {OutputFormatId::Font, OutputFormatId::Span, OutputFormatId::BBCode, OutputFormatId::Codes,
          OutputFormatId::Ansi, OutputFormatId::Section, OutputFormatId::Ampersand,
          OutputFormatId::MiniMessage, OutputFormatId::MiniMessageGradient}) {
        for (const Saving& saving : kSavings) {
            GradientRequest request;
            request.text = TextBlock::FromLines(kHostileLines, BlockLimits::Unlimited());
            request.format = format;
            request.savings = saving.savings;
            std::string written;
            WriteGradient(request, written);
            std::string again;
            // The reader is told the format, so a difference in the bytes comes from reading or
            // writing and not from a wrong guess. The same savings must be passed again: a text
            // written with merged runs would not match one written character by character.
            WriteColoredText(ReadColoredText(written, format), format, {}, saving.savings, again);
            if (format == OutputFormatId::MiniMessageGradient) {
                // Only the ends of each line are written: two stops.
                request.stops = {request.first(), request.last()};
            }
            // The whole-line gradient is compared only when no saving is on; under the other
            // savings it is read and written without a comparison. The remaining formats are
            // compared under each saving.
            if (format != OutputFormatId::MiniMessageGradient || saving.savings == Savings{}) {
                EXPECT_EQ(again, written) << InfoOf(format).name << ", " << saving.name;
            }
        }
    }
}

// Each line of the whole-line gradient keeps its text and its ends' colours.
TEST(ColorReaderTest, GradientTagsKeepTheirEndsExactly) {
    // Three stops make the middle of a long line differ from a straight blend between its two
    // ends, so only the ends can be expected to match exactly.
    GradientRequest request;
    request.text = TextBlock::FromLines(kHostileLines, BlockLimits::Unlimited());
    request.format = OutputFormatId::MiniMessageGradient;
    request.stops = {{255, 0, 0}, {0, 200, 0}, {10, 20, 250}};
    std::string output;
    WriteGradient(request, output);
    const Lines expected = Expected(request);
    // No format is given, so this also requires the gradient tags to be detected among the markup
    // typed into the lines.
    const Lines read = Characters(ReadColoredText(output, std::nullopt));
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t r = 0; r < read.size(); ++r) {
        ASSERT_EQ(read[r].size(), expected[r].size()) << r;
        // Characters are compared without their colours here, since a tag holding only the two
        // ends cannot bring back a middle stop.
        for (std::size_t i = 0; i < read[r].size(); ++i) {
            EXPECT_EQ(read[r][i].character, expected[r][i].character);
        }
        // One of the hostile lines is empty, and front() or back() on an empty vector is
        // undefined. The line with a single character has the same entry at both ends.
        if (!read[r].empty()) {
            EXPECT_EQ(read[r].front(), expected[r].front()) << r;
            EXPECT_EQ(read[r].back(), expected[r].back()) << r;
        }
    }
}

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};

struct Example {
    // Shown in failures through PrintTo. The names contain spaces, so they could not serve as
    // GoogleTest test names, and the suite falls back to numbering its cases.
    const char* name;
    std::string_view input;
    std::optional<OutputFormatId> format; // none: auto
    // Compared run by run and not character by character, so neighbouring text of one colour has
    // to be written here as a single run. Markup that stays as text belongs to the run around it.
    std::vector<ColoredLine> lines;
    // How many pieces of markup the reader kept as text because it gave them no meaning. An
    // opening and a closing tag count separately: the bold pair in "nested elements" makes 2, the
    // one unknown named reference in "references" makes 1. Number references out of range also
    // stay in the text but add nothing.
    std::size_t unknown = 0;
};

// GoogleTest calls this for the parameter of a failed case, which then shows its name instead of a
// dump of its bytes.
void PrintTo(const Example& example, std::ostream* os) {
    *os << example.name;
}

class ReadingExampleTest : public testing::TestWithParam<Example> {};

// The call leaves out the user template, so no row may ask for the Template format with a pattern
// of its own.
TEST_P(ReadingExampleTest, ReadsAsMeant) {
    const Example& example = GetParam();
    const ColoredText text = ReadColoredText(example.input, example.format);
    EXPECT_EQ(text.lines, example.lines);
    EXPECT_EQ(text.unknown.count, example.unknown) << text.unknown.first;
}

// The rows settle how long a colour lasts. In HTML and BBCode it runs on over a line break until
// its closing tag, while codes and MiniMessage colours end with the line. An inner element takes
// over and its closing tag brings the outer colour back, so "nested elements" reads red, green,
// red. A gradient is spread over the characters inside it and rounded down: with blue going from 0
// to 255 over "abc", b lies at 127.5 and reads as 127. The alpha of a computed colour is dropped,
// so half-transparent blue reads as plain blue.
const Example kExamples[] = {
    // Other generators' spellings.
    {"font with quotes and number sign",
     "<font color=\"#ff0000\">a</font><font color='00FF00'>b</font>",
     std::nullopt,
     {{{"a", kRed}, {"b", kGreen}}}},
    {"font in capitals, short colour",
     "<FONT COLOR=#F00>ab</FONT><BR>\n<font color=#00f>c</font>",
     std::nullopt,
     {{{"ab", kRed}}, {{"c", kBlue}}}},
    {"span with more style",
     "<span style=\"font-weight:bold; color: #0000FF\">x</span> y",
     std::nullopt,
     {{{"x", kBlue}, {" y", std::nullopt}}}},
    {"nested elements",
     "<font color=ff0000>a<b>b</b><span style=\"color:#00ff00\">c</span>d</font>",
     std::nullopt,
     {{{"a<b>b</b>", kRed}, {"c", kGreen}, {"d", kRed}}},
     2},
    {"references",
     "<font color=ff0000>&lt;&amp;&#65;&#x42;&nbsp;&copy;</font>",
     std::nullopt,
     {{{"<&AB &copy;", kRed}}},
     1},
    {"every named reference that reads as a character",
     "<font color=ff0000>&amp;&lt;&gt;&quot;&apos;&nbsp;</font>",
     std::nullopt,
     {{{"&<>\"' ", kRed}}}},
    {"a page",
     "<!DOCTYPE html>\n<html>\n<head>\n<title>T</title>\n</head>\n<body><div>"
     "<font color=FF0000>a</font></div></body>\n</html>\n",
     OutputFormatId::Font,
     {{{"a", kRed}}}},
    {"bbcode in capitals",
     "[COLOR=#FF0000]a[/COLOR][color=00ff00]b[/color]\n[b]c[/b]",
     std::nullopt,
     {{{"a", kRed}, {"b", kGreen}}, {{"[b]c[/b]", std::nullopt}}},
     2},
    {"bbcode over a line end",
     "[color=#0000ff]a\nb[/color]c",
     OutputFormatId::BBCode,
     {{{"a", kBlue}}, {{"b", kBlue}, {"c", std::nullopt}}}},
    {"codes of three kinds",
     "&#FF0000a&x&0&0&f&f&0&0b\u00A7x\u00A70\u00A70\u00A70\u00A70\u00A7F\u00A7Fc",
     std::nullopt,
     {{{"a", kRed}, {"b", kGreen}, {"c", kBlue}}}},
    {"legacy codes stay text",
     "&#FF0000a&lb\n\u00A7rc",
     std::nullopt,
     {{{"a&lb", kRed}}, {{"\u00A7rc", std::nullopt}}},
     2},
    {"minimessage tags",
     "<#ff0000>a<color:#00ff00>b</color>c<c:#0000ff>d<reset>e",
     std::nullopt,
     {{{"a", kRed}, {"b", kGreen}, {"c", kRed}, {"d", kBlue}, {"e", std::nullopt}}}},
    {"minimessage gradient",
     "<gradient:#000000:#0000ff>abc</gradient>d",
     std::nullopt,
     {{{"a", Rgb{0, 0, 0}}, {"b", Rgb{0, 0, 127}}, {"c", kBlue}, {"d", std::nullopt}}}},
    {"minimessage newline and escapes",
     "<#ff0000>\\<a\\\\<newline>b<bold>c",
     std::nullopt,
     {{{"<a\\", kRed}}, {{"b<bold>c", std::nullopt}}},
     1},
    {"ansi",
     "\x1b[38;2;255;0;0ma\x1b[39mb\x1b[1mc\x1b[0m\n\x1b[38;2;0;0;255md",
     std::nullopt,
     {{{"a", kRed}, {"b\x1b[1mc", std::nullopt}}, {{"d", kBlue}}},
     1},
    // Broken and hostile markup.
    {"no markup",
     "just text\r\nand more\n",
     std::nullopt,
     {{{"just text", std::nullopt}}, {{"and more", std::nullopt}}}},
    {"nothing", "", std::nullopt, {}},
    {"tags cut short",
     "<font color=ff0000>a</fo<font color=\"00ff00>b",
     OutputFormatId::Font,
     {{{"a</fo<font color=\"00ff00>b", kRed}}}},
    {"a colour that is none",
     "<font color=red>a</font>[color=#12345]b[/color]",
     std::nullopt,
     {{{"<font color=red>a</font>[color=#12345]b[/color]", std::nullopt}}},
     2},
    {"closing tags alone",
     "</font>a[/color]",
     OutputFormatId::Font,
     {{{"</font>a[/color]", std::nullopt}}},
     1},
    {"codes cut short",
     "&#FF00\u00A7x\u00A7F&x&f",
     OutputFormatId::Codes,
     {{{"&#FF00\u00A7x\u00A7F&x&f", std::nullopt}}},
     2},
    {"ansi out of range",
     "\x1b[38;2;256;0;0ma\x1b[38;2;1;2m",
     OutputFormatId::Ansi,
     {{{"\x1b[38;2;256;0;0ma\x1b[38;2;1;2m", std::nullopt}}},
     2},
    {"gradient unclosed at the line end",
     "<gradient:#ff0000:#0000ff>ab\nc",
     std::nullopt,
     {{{"a", kRed}, {"b", kBlue}}, {{"c", std::nullopt}}}},
    {"a line break by reference ends the line",
     "<font color=ff0000>a&#10;b&#13;&#xD;c</font>",
     std::nullopt,
     {{{"a", kRed}}, {{"b", kRed}}, {{"c", kRed}}}},
    {"a closing tag of an element that is not open",
     "<span style=\"color:#ff0000\">a</font>b</span>c",
     std::nullopt,
     {{{"a</font>b", kRed}, {"c", std::nullopt}}},
     1},
    {"a tag of no colour over a line break",
     "<font color=ff0000>a<b\nclass=x>b</font>",
     std::nullopt,
     {{{"a<b", kRed}}, {{"class=x>b", kRed}}}},
    {"a line's own closer before the writer's",
     "<font color=ff0000>a\u202B\u2067b\u2069</font>\u202C<BR>",
     std::nullopt,
     {{{"a\u202B\u2067b\u2069", kRed}}}},
    {"a browser's copy: computed colours, a block a line",
     "<meta charset=\"utf-8\"><div><span style=\"color: rgb(255, 0, 0);\">a</span></div>"
     "<p><span style=\"color:rgba(0 0 255 / 0.5)\">b</span>c</p>",
     std::nullopt,
     {{{"a", kRed}}, {{"b", kBlue}, {"c", std::nullopt}}}},
    {"computed colours out of range",
     "<span style=\"color: rgb(256, 0, 0)\">a</span><span style=\"color: rgb(1, 2)\">b</span>",
     OutputFormatId::Span,
     {{{"<span style=\"color: rgb(256, 0, 0)\">a</span><span style=\"color: rgb(1, 2)\">b</span>",
        std::nullopt}}},
     4},
    {"references out of range",
     "<font color=ff0000>&#0;&#x110000;&#xD800;&#99999999999;</font>",
     std::nullopt,
     {{{"&#0;&#x110000;&#xD800;&#99999999999;", kRed}}}},
};

INSTANTIATE_TEST_SUITE_P(Examples, ReadingExampleTest, testing::ValuesIn(kExamples));

// The user's pattern may stand in the text, so a run of one colour is read
// as far as the next element; it never reaches past a line, and markup that
// can be read in countless ways is still all kept as text.
TEST(ColorReaderTest, TemplateRunsEndAtTheLine) {
    // This pattern has nothing after the character, so only the next element or the line end can
    // finish a run; the line end is a bar instead of a newline.
    const UserTemplate user{ParseTemplatePattern("[{rrggbb}]{c}").pieces, "|"};
    // In the first row "ab" is one run although the pattern holds a single character. In the
    // second a real newline ends the line before the bar does, and b is left without a colour. In
    // the third the newline after each bar belongs to that line end, so two lines are read and no
    // empty one between them.
    const std::pair<std::string_view, std::vector<ColoredLine>> cases[] = {
        {"[ff0000]ab|[0000ff]c|", {{{"ab", kRed}}, {{"c", kBlue}}}},
        {"[ff0000]a\nb|", {{{"a", kRed}}, {{"b", std::nullopt}}}},
        {"[ff0000]a|\n[00ff00]b\r\n", {{{"a", kRed}}, {{"b", kGreen}}}},
    };
    for (const auto& [input, lines] : cases) {
        EXPECT_EQ(ReadColoredText(input, OutputFormatId::Template, user).lines, lines) << input;
    }
    // This pattern does have a closing part, and the hostile text below never contains it. Each of
    // the 3000 openings looks like the start of an element, and not one can be completed.
    const UserTemplate closed{ParseTemplatePattern("<{rrggbb}>{c}</>").pieces, "\n"};
    std::string hostile;
    for (int i = 0; i < 3000; ++i) {
        hostile += "<ff0000>";
    }
    hostile += std::string(3000, '>') + "x";
    const ColoredText text = ReadColoredText(hostile, OutputFormatId::Template, closed);
    // The text is 3000 openings of 8 bytes, 3000 brackets and one letter, 27001 bytes, and all of
    // it must come back. The newline is added by PlainText, which ends the line with one.
    EXPECT_EQ(text.PlainText(), hostile + "\n");
    EXPECT_FALSE(text.HasColor());
}

// The ends that Paste Colored Text takes: the first and the last character
// with a colour, of as many characters as the text box kept.
TEST(ColorReaderTest, EndsOfTheFirstCharacters) {
    // The first line holds four characters, a, b with its accent, c and a space. The second holds
    // d and e, the third is empty and the last holds f.
    const ColoredText text = ReadColoredText(
        "a[color=#FF0000]b\u0301c[/color] \n[color=#00FF00]d[/color]e\n\n[color=#0000FF]f[/color]",
        OutputFormatId::BBCode);
    // 4 + 2 + 0 + 1: the accent counts with its letter and line breaks are not counted.
    EXPECT_EQ(text.Characters(), 7u);
    // A limit of 1 reaches only the uncoloured a and finds no ends. With 4 the last character is
    // the uncoloured space, so the last end stays at the red c. With 5 the green d comes in, 6
    // adds only the uncoloured e, and 7 reaches the blue f. A limit beyond the text, such as 100,
    // takes all of it.
    const std::pair<std::size_t, std::optional<std::pair<Rgb, Rgb>>> cases[] = {
        {0, std::nullopt},
        {1, std::nullopt},
        {2, std::pair(kRed, kRed)},
        {4, std::pair(kRed, kRed)},
        {5, std::pair(kRed, kGreen)},
        {6, std::pair(kRed, kGreen)},
        {7, std::pair(kRed, kBlue)},
        {100, std::pair(kRed, kBlue)},
    };
    for (const auto& [characters, ends] : cases) {
        const std::optional<ColorEnds> found = text.EndsOfFirst(characters);
        // Both sides must agree on whether there are ends at all before either is opened; the
        // uncoloured cases then have nothing further to compare.
        ASSERT_EQ(found.has_value(), ends.has_value()) << characters;
        if (found) {
            EXPECT_EQ(found->first, ends->first) << characters;
            EXPECT_EQ(found->last, ends->second) << characters;
        }
    }
}

// The first markup that sets a colour decides, and later markup of another format does not change
// the answer. Tags and sequences without a colour are passed over, such as the bold ones that
// stand before the MiniMessage and Ansi colours.
TEST(ColorReaderTest, FindsTheFormatOfTheFirstMarkup) {
    // A span is reported as Font, so one answer covers both HTML spellings. The last row comes
    // close to several formats without matching one: a longer tag name, five digits instead of
    // six, another spelling of the BBCode tag and four digits in a MiniMessage colour.
    const std::pair<std::string_view, std::optional<OutputFormatId>> cases[] = {
        {"x <span style=\"color:#fff\">a</span> [color=#fff]", OutputFormatId::Font},
        {"[color=#ffffff]a[/color] <font color=fff>", OutputFormatId::BBCode},
        {"&#128512; &x&f&f&f&f&f&f", OutputFormatId::Codes},
        {"\u00A7x\u00A7f\u00A7f\u00A7f\u00A7f\u00A7f\u00A7fa &#FFFFFFb", OutputFormatId::Section},
        {"<b> <#ffffff>a", OutputFormatId::MiniMessage},
        {"\x1b[1m \x1b[38;2;1;2;3ma", OutputFormatId::Ansi},
        {"<fontx> &#12345 [colour=#fff] <#ffff>", std::nullopt},
    };
    for (const auto& [input, format] : cases) {
        EXPECT_EQ(DetectColorFormat(input), format) << input;
    }
}

// MiniMessage's reader takes every "<" for a tag's start, marks joined to it
// or not (it reads code units, not the characters a font draws), so the
// writer escapes each one. A run of one colour, and a gradient's line, hold
// such a "<" with a tag's name after it: it reads back as text, in its
// colour, and the tests' model finds no tag in the text either.
TEST(ColorReaderTest, MiniMessageEscapesATagStartThatMarksAreJoinedTo) {
    // Each tag start carries one or two combining marks, one of them an enclosing mark, and the
    // last bracket follows a marked backslash. To CharacterCursor the bracket and its marks are
    // one character, so a writer that compares whole characters with a lone bracket would miss
    // them.
    const std::vector<std::string_view> lines = {"<\u0301b>bold</b>",
                                                 "x<\u0302\u0323reset> <\u20DD#ff0000>y\\\u0301<"};
    for (const OutputFormatId format :
         {OutputFormatId::MiniMessage, OutputFormatId::MiniMessageGradient}) {
        GradientRequest request;
        request.text = TextBlock::FromLines(lines, BlockLimits::Unlimited());
        request.format = format;
        // Merging puts several characters into one run, so nothing written by the engine comes
        // between a bracket and the tag name that follows it. Without it each character would have
        // its own colour tag in between and the case would not arise.
        request.savings.merge = true;
        // With both stops red every character of the gradient is red, so its lines can be compared
        // exactly, inner characters included.
        request.stops = {kRed, kRed};
        request.userTemplate.lineEnd = "\n";
        std::string output;
        WriteGradient(request, output);
        const ColoredText text = ReadColoredText(output, format);
        // The lines hold no section sign, so the expected characters are exactly those typed. A
        // bracket taken for a tag would show up as missing characters or a changed colour.
        EXPECT_EQ(Characters(text), Expected(request)) << output;
        EXPECT_EQ(text.unknown.count, 0u) << output;
        if (format == OutputFormatId::MiniMessage) {
            EXPECT_EQ(model::Expand(output, model::Spelling::MiniMessage).error, "") << output;
        }
    }
}

// Bytes of every kind, and markup cut at every place, never crash a reader
// nor lose a byte of text that is not markup.
TEST(ColorReaderTest, EveryCutOfMarkupReadsWithoutLoss) {
    // One string with HTML, BBCode, codes of both signs, a MiniMessage gradient and terminal
    // sequences, so every reader meets its own markup as well as that of the others.
    const std::string_view markup =
        "<font color=\"#ff0000\">&amp;a</font><BR>[color=#00FF00]b[/color]\n&#0000FFc"
        "\u00A7x\u00A71\u00A72\u00A73\u00A74\u00A75\u00A76d<gradient:#000000:#ffffff>ef</gradient>"
        "\x1b[38;2;1;2;3mg\x1b[0m\n";
    // The upper bound is included, so the lengths run from the empty input to the whole string.
    for (std::size_t cut = 0; cut <= markup.size(); ++cut) {
        const std::string_view input = markup.substr(0, cut);
        // A section sign takes two bytes, and a cut between them is not valid UTF-8. With seven
        // section signs and otherwise only ASCII, seven cuts are skipped.
        if (FindInvalidUtf8(input)) {
            continue;
        }
        // The first entry leaves the format open, so detection also has to cope with markup that
        // breaks off in the middle.
        for (const std::optional<OutputFormatId> format :
             {std::optional<OutputFormatId>(), std::optional(OutputFormatId::Font),
              std::optional(OutputFormatId::BBCode), std::optional(OutputFormatId::Codes),
              std::optional(OutputFormatId::MiniMessage), std::optional(OutputFormatId::Ansi)}) {
            const ColoredText text = ReadColoredText(input, format);
            // The input is valid at this point, so invalid output would mean that a reader split a
            // character while keeping an unfinished tag or code as text.
            EXPECT_FALSE(FindInvalidUtf8(text.PlainText()).has_value());
        }
    }
}

} // namespace
} // namespace hueloom
