/*
 * Pins down what ParseOptions makes of a command line: the values it stores, the defaults it
 * leaves, and the exact text of each error. Most tests pass a list of arguments through Parse and
 * then look at the error and the options in the result. Loops over the format, color space and
 * direction tables make a new row take part in the tests without an edit here, while the table at
 * the end pairs bad arguments with their messages. Usage is checked against the same tables.
 */
#include "cli/options.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom::cli {
namespace {

// Taking a vector lets the tests write the arguments as a braced list. It holds views only, so a
// string built for a test has to live until the call is done.
ParsedOptions Parse(const std::vector<std::string_view>& arguments) {
    return ParseOptions(arguments);
}

TEST(ParseOptions, DefaultsWithoutArguments) {
    // The list holds only the arguments proper, without the program's name, so an empty one stands
    // for a bare call.
    const ParsedOptions parsed = Parse({});
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.gradient.first(), (Rgb{0xFF, 0x00, 0x00}));
    EXPECT_EQ(parsed.options.gradient.last(), (Rgb{0x00, 0x00, 0xFF}));
    EXPECT_EQ(parsed.options.gradient.direction, GradientDirection::DiagonalUp);
    EXPECT_FALSE(parsed.options.noLimits);
    EXPECT_FALSE(parsed.options.help);
    // An empty path means that no file was named.
    EXPECT_EQ(parsed.options.inputPath, "");
}

TEST(ParseOptions, ValuesInBothForms) {
    // Both lists ask for the same thing and must give equal options. They differ in how a value is
    // attached (next argument or after '='), in the case of the hex digits, in the optional '#',
    // in naming the direction or numbering it, and in where the file name stands.
    for (const std::vector<std::string_view>& arguments :
         {std::vector<std::string_view>{"--first", "#12ab3C", "--last", "a0b0c0", "--direction",
                                        "top-to-bottom", "--no-limits", "in.txt"},
          std::vector<std::string_view>{"in.txt", "--first=12AB3c", "--last=#A0B0C0",
                                        "--direction=3", "--no-limits"}}) {
        const ParsedOptions parsed = Parse(arguments);
        EXPECT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.options.gradient.first(), (Rgb{0x12, 0xAB, 0x3C}));
        EXPECT_EQ(parsed.options.gradient.last(), (Rgb{0xA0, 0xB0, 0xC0}));
        EXPECT_EQ(parsed.options.gradient.direction, GradientDirection::TopToBottom);
        EXPECT_TRUE(parsed.options.noLimits);
        EXPECT_EQ(parsed.options.inputPath, "in.txt");
    }
}

TEST(ParseOptions, DirectionsByNumberAndName) {
    const std::vector<std::pair<std::string_view, std::string_view>> names = {
        {"0", "diagonal-up"},
        {"1", "diagonal-down"},
        {"2", "left-to-right"},
        {"3", "top-to-bottom"}};
    for (std::size_t index = 0; index < names.size(); ++index) {
        for (const std::string_view value : {names[index].first, names[index].second}) {
            const ParsedOptions parsed = Parse({"--direction", value});
            EXPECT_EQ(parsed.error, "") << value;
            // The number on the command line is the enumerator's value, so the rows above follow
            // the order of GradientDirection: "3" and "top-to-bottom" both give the enumerator
            // with value 3. Reordering the enum would change what users' numbers mean.
            EXPECT_EQ(parsed.options.gradient.direction, static_cast<GradientDirection>(index))
                << value;
        }
    }
}

TEST(ParseOptions, FormatsByName) {
    EXPECT_EQ(Parse({}).options.gradient.format, OutputFormatId::Font);
    EXPECT_FALSE(Parse({}).options.page);
    for (const OutputFormatInfo& info : kOutputFormats) {
        // Kept in a named string because the vector below stores only a view of it.
        const std::string argument = "--format=" + std::string(info.name);
        std::vector<std::string_view> arguments = {argument};
        // This format is refused without a pattern, and a pattern is refused without {c}, so the
        // row gets a minimal one to parse cleanly.
        if (info.id == OutputFormatId::Template) {
            arguments.push_back("--template={c}");
        }
        const ParsedOptions parsed = Parse(arguments);
        EXPECT_EQ(parsed.error, "") << info.name;
        EXPECT_EQ(parsed.options.gradient.format, info.id) << info.name;
    }
}

// A row added to a table reaches the help: every format with its line, every
// space and direction by its name.
TEST(Usage, NamesEveryRow) {
    const std::string_view usage = Usage();
    for (const OutputFormatInfo& info : kOutputFormats) {
        // The space after the name matters where one name begins another: without it, minimessage
        // would be found inside minimessage-gradient even if its own line were missing.
        EXPECT_NE(usage.find(std::string(info.name) + " "), std::string_view::npos) << info.name;
        EXPECT_NE(usage.find(info.usage), std::string_view::npos) << info.name;
    }
    for (const ColorSpace space : kColorSpaces) {
        EXPECT_NE(usage.find(ColorSpaceName(space)), std::string_view::npos)
            << ColorSpaceName(space);
    }
    for (const DirectionInfo& direction : Directions()) {
        EXPECT_NE(usage.find(direction.name), std::string_view::npos) << direction.name;
    }
}

TEST(ParseOptions, TemplateAndItsLineEnd) {
    using Kind = TemplatePiece::Kind;
    // No --format is given: the pattern alone selects the template format. The empty argument
    // after --line-end is a real value, not a missing one.
    const ParsedOptions parsed = Parse({"--template", "<{RRGGBB}>{c}", "--line-end", ""});
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.gradient.format, OutputFormatId::Template);
    // The pattern splits into literal text and placeholders in their order. Only text pieces carry
    // a string; the upper-case {RRGGBB} becomes HexUpper and {c} becomes Character, both with an
    // empty one.
    EXPECT_EQ(
        parsed.options.gradient.userTemplate.pieces,
        (std::vector<TemplatePiece>{
            {Kind::Text, "<"}, {Kind::HexUpper, ""}, {Kind::Text, ">"}, {Kind::Character, ""}}));
    EXPECT_EQ(parsed.options.gradient.userTemplate.lineEnd, "");
    // Without --line-end a line feed is used, which sets this case apart from the empty line end
    // given above.
    EXPECT_EQ(
        Parse({"--format", "template", "--template", "{c}"}).options.gradient.userTemplate.lineEnd,
        "\n");
}

TEST(ParseOptions, PageOverItsBackground) {
    EXPECT_EQ(Parse({}).options.background, (Rgb{0xFF, 0xCC, 0x00}));
    const ParsedOptions parsed = Parse({"--format", "span", "--page", "--background", "#10a0Ff"});
    EXPECT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.page);
    EXPECT_EQ(parsed.options.background, (Rgb{0x10, 0xA0, 0xFF}));
    // Accepted without --format, because the default format, font, is one of the HTML formats that
    // a page can hold.
    EXPECT_EQ(Parse({"--page"}).error, "");
}

TEST(ParseOptions, StopsSpaceAndMirror) {
    // Each color in the list follows the rules of a single one, so '#' and lower-case digits may
    // differ from stop to stop.
    const ParsedOptions parsed =
        Parse({"--stops", "FF0000,#00ff00,0000FF", "--space=oklch", "--mirror"});
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.gradient.stops,
              (std::vector<Rgb>{{0xFF, 0, 0}, {0, 0xFF, 0}, {0, 0, 0xFF}}));
    EXPECT_EQ(parsed.options.gradient.colorSpace, ColorSpace::Oklch);
    EXPECT_TRUE(parsed.options.gradient.mirror);
    // Without them: two stops, rgb, not mirrored.
    EXPECT_EQ(Parse({}).options.gradient.colorSpace, ColorSpace::Rgb);
    EXPECT_FALSE(Parse({}).options.gradient.mirror);
    // Goes through the whole table, so each name that a space reports is also one that the option
    // accepts.
    for (const ColorSpace space : kColorSpaces) {
        const std::string argument = "--space=" + std::string(ColorSpaceName(space));
        EXPECT_EQ(Parse({argument}).options.gradient.colorSpace, space) << argument;
    }
}

// --first A --last B is --stops A,B; a later option overrides an earlier one.
TEST(ParseOptions, FirstAndLastAreTheEndsOfTheStops) {
    // Compares the whole gradients, so the two spellings may not differ in any field that equality
    // covers.
    EXPECT_EQ(Parse({"--first", "111111", "--last", "222222"}).options.gradient,
              Parse({"--stops", "111111,222222"}).options.gradient);
    // Only the ends are replaced: the middle stop, 222222, stays, and there are still three.
    EXPECT_EQ(Parse({"--stops", "111111,222222,333333", "--first", "AAAAAA", "--last=BBBBBB"})
                  .options.gradient.stops,
              (std::vector<Rgb>{{0xAA, 0xAA, 0xAA}, {0x22, 0x22, 0x22}, {0xBB, 0xBB, 0xBB}}));
    // In the other order the list wins, since it sets all the stops, including the first one given
    // before it.
    EXPECT_EQ(Parse({"--first", "AAAAAA", "--stops", "111111,222222"}).options.gradient.stops,
              (std::vector<Rgb>{{0x11, 0x11, 0x11}, {0x22, 0x22, 0x22}}));
    // One color and fifteen more make sixteen, the longest list allowed; the list with a
    // seventeenth must fail. Its message says "not more" instead of a count, unlike the one for a
    // single stop, which says "not 1".
    std::string sixteen = "000000";
    for (int i = 1; i < 16; ++i) {
        sixteen += ",ABCDEF";
    }
    EXPECT_EQ(Parse({"--stops", sixteen}).options.gradient.stops.size(), 16u);
    EXPECT_EQ(Parse({"--stops", sixteen + ",000000"}).error,
              "--stops takes 2 to 16 colors, not more");
}

// The name is kept for the run, which reads the user's presets; the options
// that change what it sets are noted wherever they stand.
TEST(ParseOptions, PresetAndWhatChangesIt) {
    const ParsedOptions plain = Parse({"--preset", "Ocean"});
    EXPECT_EQ(plain.error, "");
    EXPECT_EQ(plain.options.preset, "Ocean");
    // Choosing a preset is not itself an override, so the flags stay at their defaults.
    EXPECT_EQ(plain.options.overrides, PresetOverrides{});
    // One overriding option stands before --preset and two after it, and all three have to be
    // noted. The one flag left false shows that nothing else is marked along with them.
    const ParsedOptions changed =
        Parse({"--last=000000", "--preset=Ocean", "--space", "hsv", "--first", "FFFFFF"});
    EXPECT_EQ(changed.error, "");
    EXPECT_EQ(changed.options.overrides, (PresetOverrides{true, true, false, true}));
    EXPECT_TRUE(Parse({"--stops", "000000,FFFFFF"}).options.overrides.stops);
    EXPECT_TRUE(Parse({"--list-presets"}).options.listPresets);
    // With nothing after it the option lacks its value; with a bare '=' it has one, which is
    // empty. The two cases get different messages.
    EXPECT_EQ(Parse({"--preset"}).error, "option --preset needs a value");
    EXPECT_EQ(Parse({"--preset="}).error, "--preset needs a name (see --list-presets)");
    EXPECT_EQ(Parse({"--list-presets=x"}).error, "option --list-presets takes no value");
}

TEST(ParseOptions, Help) {
    EXPECT_TRUE(Parse({"--help"}).options.help);
    EXPECT_NE(Usage().find("--no-limits"), std::string_view::npos);
}

TEST(ParseOptions, SavingsLengthAndCount) {
    const ParsedOptions parsed =
        Parse({"--merge", "--plain-blanks", "--keep-spaces", "--max-length=10000", "--count"});
    EXPECT_EQ(parsed.error, "");
    // Starts from the defaults and sets only what the arguments should change, so a saving
    // switched on by mistake fails the comparison.
    Savings expected;
    expected.merge = true;
    expected.plainBlanks = true;
    expected.keepSpaces = true;
    expected.limit = 10'000;
    // No argument names this one: --max-length sets the limit and also turns on fitting the output
    // to it.
    expected.fit = true;
    EXPECT_EQ(parsed.options.gradient.savings, expected);
    EXPECT_TRUE(parsed.options.count);
    const Options defaults = Parse({}).options;
    EXPECT_EQ(defaults.gradient.savings, Savings{});
    EXPECT_FALSE(defaults.count);
}

struct ErrorCase {
    // Becomes the end of the test's name, so it has to be unique within the table and made of
    // letters, digits and underscores only.
    const char* name;
    // The views point at string literals, which last for the whole run, so the cases can be stored
    // and copied freely.
    std::vector<std::string_view> arguments;
    std::string_view error;
};

class ParseOptionsErrorTest : public testing::TestWithParam<ErrorCase> {};

// The whole message is compared, so a change of wording has to be made here too. This includes the
// lists of accepted names: a new format or color space alters the messages that spell them out.
TEST_P(ParseOptionsErrorTest, NamesTheOptionAndTheValue) {
    EXPECT_EQ(Parse(GetParam().arguments).error, GetParam().error);
}

// Some rows fix less obvious rules. The argument after an option that takes a value is that value
// even if it starts with '-', so "-5" is a bad length and not an unknown option. Blanks around a
// color are not trimmed, and an empty piece between or after commas is an error. Options that do
// not go together are refused in either order: --template ahead of --format bbcode fails although
// the format comes later. The length 9999999999999999999 would fit an unsigned 64-bit number,
// whose maximum is about 1.8e19, yet it is refused.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ParseOptionsErrorTest,
    testing::Values(
        ErrorCase{"FiveDigits",
                  {"--first", "12345"},
                  "invalid color for --first: '12345' (expected six hex digits, optionally "
                  "after '#')"},
        ErrorCase{"SevenDigitsAfterHash",
                  {"--last=#1234567"},
                  "invalid color for --last: '#1234567' (expected six hex digits, optionally "
                  "after '#')"},
        ErrorCase{"NotAHexDigit",
                  {"--first", "12345G"},
                  "invalid color for --first: '12345G' (expected six hex digits, optionally "
                  "after '#')"},
        ErrorCase{"EmptyAfterEquals",
                  {"--first="},
                  "invalid color for --first: '' (expected six hex digits, optionally after "
                  "'#')"},
        ErrorCase{"TwoHashes",
                  {"--first", "##123456"},
                  "invalid color for --first: '##123456' (expected six hex digits, optionally "
                  "after '#')"},
        ErrorCase{"DirectionOutOfRange",
                  {"--direction", "4"},
                  "invalid direction for --direction: '4' (expected 0-3, diagonal-up, "
                  "diagonal-down, left-to-right or top-to-bottom)"},
        ErrorCase{"DirectionNameInOtherCase",
                  {"--direction=Diagonal-Up"},
                  "invalid direction for --direction: 'Diagonal-Up' (expected 0-3, diagonal-up, "
                  "diagonal-down, left-to-right or top-to-bottom)"},
        ErrorCase{"OneStop", {"--stops", "FF0000"}, "--stops takes 2 to 16 colors, not 1"},
        ErrorCase{"EmptyStop",
                  {"--stops=FF0000,,0000FF"},
                  "invalid color in --stops: '' (expected six hex digits, optionally after "
                  "'#', between commas)"},
        ErrorCase{"TrailingComma",
                  {"--stops=FF0000,0000FF,"},
                  "invalid color in --stops: '' (expected six hex digits, optionally after "
                  "'#', between commas)"},
        ErrorCase{"BlankAfterComma",
                  {"--stops", "FF0000, 0000FF"},
                  "invalid color in --stops: ' 0000FF' (expected six hex digits, optionally "
                  "after '#', between commas)"},
        ErrorCase{"NoStops",
                  {"--stops="},
                  "invalid color in --stops: '' (expected six hex digits, optionally after "
                  "'#', between commas)"},
        ErrorCase{"UnknownSpace",
                  {"--space", "lab"},
                  "invalid color space for --space: 'lab' (expected rgb, hsv, hsv-long, oklab "
                  "or oklch)"},
        ErrorCase{"SpaceInOtherCase",
                  {"--space=OKLab"},
                  "invalid color space for --space: 'OKLab' (expected rgb, hsv, hsv-long, "
                  "oklab or oklch)"},
        ErrorCase{"ValueForMirror", {"--mirror=on"}, "option --mirror takes no value"},
        ErrorCase{"MissingStops", {"--stops"}, "option --stops needs a value"},
        ErrorCase{"MissingValue", {"--last"}, "option --last needs a value"},
        ErrorCase{"NegativeLength",
                  {"--max-length", "-5"},
                  "invalid length for --max-length: '-5' (expected a number of characters)"},
        ErrorCase{"LengthWithAUnit",
                  {"--max-length=10k"},
                  "invalid length for --max-length: '10k' (expected a number of characters)"},
        ErrorCase{"LengthBeyondAnyOutput",
                  {"--max-length", "9999999999999999999"},
                  "invalid length for --max-length: '9999999999999999999' (expected a number of "
                  "characters)"},
        ErrorCase{"UnknownCountUnit",
                  {"--count", "--count-unit", "utf8"},
                  "unknown unit for --count-unit: 'utf8' (expected chars, utf16 or bytes)"},
        ErrorCase{"CountUnitAlone",
                  {"--count-unit=bytes"},
                  "--count-unit goes with --count or --max-length"},
        ErrorCase{"ValueForASaving", {"--merge=1"}, "option --merge takes no value"},
        ErrorCase{"ValueForAFlag", {"--no-limits=yes"}, "option --no-limits takes no value"},
        ErrorCase{"ValueForHelp", {"--help=1"}, "option --help takes no value"},
        ErrorCase{"UnknownLongOption", {"--colour", "red"}, "unknown option '--colour'"},
        ErrorCase{"UnknownShortOption", {"-x"}, "unknown option '-x'"},
        ErrorCase{
            "TwoFiles", {"a.txt", "b.txt"}, "unexpected argument 'b.txt' (only one file is read)"},
        ErrorCase{"UnknownFormat",
                  {"--format", "html"},
                  "unknown format for --format: 'html' (expected font, span, bbcode, codes, ansi, "
                  "template, svg, section, ampersand, minimessage or minimessage-gradient)"},
        ErrorCase{"FormatNameInOtherCase",
                  {"--format=ANSI"},
                  "unknown format for --format: 'ANSI' (expected font, span, bbcode, codes, ansi, "
                  "template, svg, section, ampersand, minimessage or minimessage-gradient)"},
        ErrorCase{"TemplateWithoutPattern",
                  {"--format", "template"},
                  "--format template needs --template PATTERN"},
        ErrorCase{"PatternWithAnotherFormat",
                  {"--template", "{c}", "--format", "bbcode"},
                  "--template goes with --format template, not bbcode"},
        ErrorCase{"LineEndWithAnotherFormat",
                  {"--line-end", "<br>"},
                  "--line-end goes with --format template, minimessage or minimessage-gradient, "
                  "not font"},
        ErrorCase{"UnknownPlaceholder",
                  {"--template", "{C}"},
                  "invalid pattern for --template: unknown placeholder '{C}' in the template "
                  "(known: {c}, {RRGGBB}, {rrggbb}, {r}, {g}, {b}, {H1} to {H6}, {h1} to {h6}, "
                  "{{ or }})"},
        ErrorCase{"PatternWithoutCharacter",
                  {"--template", "{RRGGBB}"},
                  "invalid pattern for --template: the template has no {c}, so the text would "
                  "be lost"},
        ErrorCase{"PageOfTerminalOutput",
                  {"--format", "ansi", "--page"},
                  "--page needs an HTML format (font or span), not ansi"},
        ErrorCase{"PageOfTemplateOutput",
                  {"--template={c}", "--page"},
                  "--page needs an HTML format (font or span), not template"},
        ErrorCase{"BackgroundWithoutPage",
                  {"--background", "FFFFFF"},
                  "--background is the color of a page or a picture and goes with --page, "
                  "--format svg, --contrast, --min-contrast or --readable"},
        ErrorCase{"TransparentText",
                  {"--transparent", "--format", "bbcode"},
                  "--transparent goes with --format svg, not bbcode"},
        ErrorCase{"TransparentOverABackground",
                  {"--format", "svg", "--transparent", "--background", "000000"},
                  "--transparent leaves out the background that --background sets"},
        ErrorCase{"PictureOfEveryLine",
                  {"--format", "svg", "--no-limits"},
                  "--format svg draws the window's 14 lines and does not go with --no-limits"},
        ErrorCase{"BadBackground",
                  {"--page", "--background", "white"},
                  "invalid color for --background: 'white' (expected six hex digits, optionally "
                  "after '#')"},
        ErrorCase{"ValueForPage", {"--page=yes"}, "option --page takes no value"}),
    [](const testing::TestParamInfo<ErrorCase>& testCase) { return testCase.param.name; });

} // namespace
} // namespace hueloom::cli
