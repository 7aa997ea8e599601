// The savings and the fitting, checked against the tests' own reading of the
// output: every character keeps the colour it has without savings, and what
// a browser shows keeps every space.
#include "core/gradient.h"
#include "core/template_pattern.h"
#include "model/output_model.h"
#include "tests/support/directions.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hueloom {
namespace {

constexpr Rgb kRed{0xFF, 0x00, 0x00};
constexpr Rgb kBlue{0x00, 0x00, 0xFF};
constexpr auto& kDirections = model::kAllDirections;

model::Color ModelColor(Rgb color) {
    return {color.red, color.green, color.blue};
}

// Texts that the savings act on: runs of spaces at both ends and inside,
// empty lines, Cyrillic, markup characters, characters of two code points.
const std::vector<std::vector<std::string>>& Texts() {
    static const std::vector<std::vector<std::string>> texts = {
        {"AB", "C"},
        {"  indented  text  ", "", "x", " ascii  art   "},
        {"Привет, мир <&>", " a b  c ", "e\xCC\x81 caf\xC3\xA9"},
        // Codes and tags of the game dialects, which must stay text.
        {"\u00A7l&lx \\<b>&&x", "&&  &\\\\<#ff0000>"},
        {" "},
        {"a"},
        {std::string(47, 'W'), std::string(47, ' '),
         std::string(20, '#') + "  " + std::string(25, '-')},
        // A Prepend character and the space after it are one character.
        {"ab\u0603 ", "x\u0603  y", "\u0603 "},
    };
    return texts;
}

// The largest block: 14 lines of 47 characters of prose.
std::vector<std::string> LargestBlock() {
    const std::string prose = "The quick brown fox jumps over the lazy dog and ";
    std::vector<std::string> lines;
    for (int r = 0; r < 14; ++r) {
        std::string line;
        for (int i = 0; i < 47; ++i) {
            line += prose[static_cast<std::size_t>(r * 47 + i) % prose.size()];
        }
        lines.push_back(line);
    }
    return lines;
}

// Whether every character is one code point, so that the model's units are
// the engine's characters.
bool OneCodePointEach(const TextBlock& block) {
    for (std::size_t r = 0; r < block.lines().size(); ++r) {
        if (model::CodePoints(block.lines()[r]) !=
            static_cast<std::size_t>(block.lineLengths()[r])) {
            return false;
        }
    }
    return true;
}

TextBlock Block(const std::vector<std::string>& lines) {
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    return TextBlock::FromLines(views, BlockLimits::Unlimited());
}

// Each output format, with the model's reading of it.
struct Format {
    OutputFormatId id;
    model::Spelling spelling;
    bool html; // a browser shows it, so kept spaces apply
};

constexpr Format kFont{OutputFormatId::Font, model::Spelling::Font, true};

const std::vector<Format>& Formats() {
    static const std::vector<Format> formats = {
        kFont,
        {OutputFormatId::Span, model::Spelling::Span, true},
        {OutputFormatId::BBCode, model::Spelling::BBCode, false},
        {OutputFormatId::Codes, model::Spelling::Codes, false},
        {OutputFormatId::Ansi, model::Spelling::Ansi, false},
        {OutputFormatId::Template, model::Spelling::Template, false},
        {OutputFormatId::Section, model::Spelling::Section, false},
        {OutputFormatId::Ampersand, model::Spelling::Ampersand, false},
        {OutputFormatId::MiniMessage, model::Spelling::MiniMessage, false},
    };
    return formats;
}

// The savings a test chooses, the colour step and the format.
struct Choice {
    bool merge = false;
    bool plainBlanks = false;
    bool keepSpaces = false;
    int step = 1;
    Format format = kFont;
};

GradientRequest RequestOf(const TextBlock& block, GradientDirection direction, const Choice& choice,
                          Rgb first = kRed, Rgb last = kBlue) {
    GradientRequest request;
    request.text = block;
    request.stops = {first, last};
    request.direction = direction;
    request.savings.merge = choice.merge;
    request.savings.plainBlanks = choice.plainBlanks;
    request.savings.keepSpaces = choice.keepSpaces;
    request.colorStep = choice.step;
    request.format = choice.format.id;
    if (choice.format.id == OutputFormatId::Template) {
        request.userTemplate = {ParseTemplatePattern(model::kTestPattern).pieces,
                                std::string(model::kTestLineEnd)};
    }
    return request;
}

PreviewMetrics Metrics() {
    return PreviewMetrics{16, [](std::string_view) { return 8; }};
}

std::string Output(const TextBlock& block, GradientDirection direction, const Choice& savings,
                   Rgb first = kRed, Rgb last = kBlue) {
    return GenerateGradient(RequestOf(block, direction, savings, first, last), Metrics()).output;
}

model::Expanded Expand(const std::string& output, const Format& format = kFont) {
    model::Expanded expanded = model::Expand(output, format.spelling);
    EXPECT_EQ(expanded.error, "") << output;
    return expanded;
}

std::string Describe(const Choice& savings, GradientDirection direction) {
    return "merge " + std::to_string(savings.merge) + ", bare spaces " +
           std::to_string(savings.plainBlanks) + ", keep spaces " +
           std::to_string(savings.keepSpaces) + ", step " + std::to_string(savings.step) +
           ", format " + std::to_string(static_cast<int>(savings.format.id)) + ", direction " +
           std::to_string(static_cast<int>(direction));
}

std::vector<Choice> EverySaving() {
    std::vector<Choice> all;
    for (const Format& format : Formats()) {
        for (int bits = 0; bits < 8; ++bits) {
            for (int step : {1, 2, 5}) {
                all.push_back(
                    Choice{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, step, format});
            }
        }
    }
    return all;
}

struct Case {
    GradientDirection direction;
    int step;
    Format format;
};

// Every direction at each of the steps, in every format.
std::vector<Case> Cases(std::initializer_list<int> steps) {
    std::vector<Case> cases;
    for (const Format& format : Formats()) {
        for (const GradientDirection direction : kDirections) {
            for (const int step : steps) {
                cases.push_back({direction, step, format});
            }
        }
    }
    return cases;
}

// Each character, at every step, in the colour the formula gives its place:
// checked on the plain output, which the savings are then compared with.
TEST(ModelReading, PlainOutputIsOneElementACharacterInTheFormulasColour) {
    for (const auto& text : Texts()) {
        const TextBlock block = Block(text);
        for (const auto& [direction, step, format] : Cases({1, 3})) {
            {
                Choice savings;
                savings.step = step;
                savings.format = format;
                const std::string output = Output(block, direction, savings);
                const model::Expanded expanded = Expand(output, format);
                ASSERT_EQ(expanded.lines.size(), block.lines().size());
                if (OneCodePointEach(block)) {
                    EXPECT_EQ(model::OneElementPerUnit(expanded, format.spelling), output);
                }
                for (std::size_t r = 0; r < block.lines().size(); ++r) {
                    // Units are code points; the character index advances
                    // at each new element.
                    const model::Line& line = expanded.lines[r];
                    for (const model::Unit& unit : line) {
                        const auto i = static_cast<long long>(unit.element);
                        const auto place = model::PlaceOf(
                            static_cast<int>(direction), static_cast<long long>(r), i,
                            block.lineLengths()[r], block.lineCount(), block.longestLine());
                        const model::Color expected =
                            place ? model::GradientColor(ModelColor(kRed), ModelColor(kBlue),
                                                         place->k - place->k % step, place->d)
                                  : ModelColor(kRed);
                        ASSERT_TRUE(unit.color.has_value());
                        EXPECT_EQ(*unit.color, expected)
                            << output << " line " << r << " character " << i;
                    }
                    EXPECT_EQ(expanded.Elements(r), block.lineLengths()[r]);
                }
            }
        }
    }
}

TEST(ModelReading, BrowserCollapsesSpacesAtTheEndsAndInRuns) {
    const model::Expanded expanded =
        Expand("<font color=FF0000> </font>a<font color=FF0000> </font> \tb&nbsp; c  <BR>");
    ASSERT_EQ(expanded.lines.size(), 1u);
    EXPECT_EQ(model::BrowserVisible(expanded.lines[0]), "a b  c");
    EXPECT_EQ(model::Text(expanded.lines[0]), " a  \tb  c  ");
}

TEST(Savings, KeepEveryCharactersColourInEveryDirection) {
    for (const auto& text : Texts()) {
        const TextBlock block = Block(text);
        for (const GradientDirection direction : kDirections) {
            for (const Choice& savings : EverySaving()) {
                Choice plain;
                plain.step = savings.step;
                plain.format = savings.format;
                const model::Expanded reference =
                    Expand(Output(block, direction, plain), savings.format);
                const std::string output = Output(block, direction, savings);
                const model::Expanded saved = Expand(output, savings.format);
                const std::string what = Describe(savings, direction) + ": " + output;
                ASSERT_EQ(saved.lines.size(), reference.lines.size()) << what;
                for (std::size_t r = 0; r < saved.lines.size(); ++r) {
                    const model::Line& line = saved.lines[r];
                    ASSERT_EQ(model::Text(line), model::Text(reference.lines[r])) << what;
                    for (std::size_t u = 0; u < line.size(); ++u) {
                        const bool space = line[u].text == " ";
                        if (!(space && savings.plainBlanks)) {
                            EXPECT_EQ(line[u].color, reference.lines[r][u].color)
                                << what << " line " << r << " unit " << u;
                        }
                    }
                }
            }
        }
    }
}

// Whether an element ends with what ends a run in a format that has no escape
// for it; bare spaces after it read as the element's in the formats whose
// colour holds until the next.
bool EndsItsRun(const Format& format, std::string_view element) {
    element = element.substr(0, element.find_last_not_of(' ') + 1);
    switch (format.spelling) {
    case model::Spelling::BBCode:
        return element.ends_with("[");
    case model::Spelling::Codes:
        return element.ends_with("&") || element.ends_with("\u00A7");
    case model::Spelling::Ampersand:
        return element.ends_with("&"); // a "§" is written as U+FFFD
    default:
        return false;
    }
}

// Merged: no two elements of one line in a row have one colour, unless a
// character of another colour stands between them or the first ends with
// what ends a run. Bare spaces: no element holds only spaces.
TEST(Savings, MergeAsFarAsColoursAllowAndLeaveSpacesBare) {
    for (const auto& text : Texts()) {
        const TextBlock block = Block(text);
        for (const GradientDirection direction : kDirections) {
            for (const Choice& savings : EverySaving()) {
                const std::string output = Output(block, direction, savings);
                const model::Expanded saved = Expand(output, savings.format);
                const std::string what = Describe(savings, direction) + ": " + output;
                for (const model::Line& line : saved.lines) {
                    std::vector<std::string> elementTexts;
                    std::vector<model::Color> colors;
                    std::optional<model::Color> previous; // the last coloured unit's
                    int previousElement = -1;
                    for (const model::Unit& unit : line) {
                        if (unit.element < 0) {
                            EXPECT_TRUE(savings.plainBlanks && unit.text == " ") << what;
                            continue;
                        }
                        if (unit.element != previousElement) {
                            const bool ended = !elementTexts.empty() &&
                                               EndsItsRun(savings.format, elementTexts.back());
                            if (savings.merge && previous && !ended) {
                                EXPECT_NE(*unit.color, *previous) << what;
                            }
                            elementTexts.emplace_back();
                        }
                        elementTexts.back() += unit.text;
                        previous = unit.color;
                        previousElement = unit.element;
                    }
                    if (savings.plainBlanks) {
                        for (const std::string& content : elementTexts) {
                            EXPECT_NE(content.find_first_not_of(' '), std::string::npos) << what;
                        }
                    }
                }
            }
        }
    }
}

TEST(Savings, MergedOutputExpandsBackToTheUnmergedBytes) {
    for (const auto& text : {std::vector<std::string>{"AB", "C"}, LargestBlock()}) {
        const TextBlock block = Block(text);
        for (const auto& [direction, step, format] : Cases({1})) {
            const std::string merged =
                Output(block, direction, Choice{true, false, false, step, format});
            EXPECT_EQ(model::OneElementPerUnit(Expand(merged, format), format.spelling),
                      Output(block, direction, Choice{false, false, false, step, format}))
                << merged;
        }
    }
}

TEST(Savings, MergingShrinksAShallowGradientSeveralFold) {
    const TextBlock block = Block(LargestBlock());
    const Rgb shallowLast{0xFF, 0x0A, 0x00};
    const std::string plain =
        Output(block, GradientDirection::LeftToRight, Choice{}, kRed, shallowLast);
    const std::string merged = Output(block, GradientDirection::LeftToRight,
                                      Choice{true, false, false, 1}, kRed, shallowLast);
    EXPECT_GT(plain.size(), 3 * merged.size()) << merged;
}

TEST(Savings, KeptSpacesAllSurviveABrowserAndOnlyThoseItWouldCollapseAreKept) {
    for (const auto& text : Texts()) {
        const TextBlock block = Block(text);
        for (const GradientDirection direction : kDirections) {
            for (const Choice& savings : EverySaving()) {
                const std::string output = Output(block, direction, savings);
                const model::Expanded saved = Expand(output, savings.format);
                const std::string what = Describe(savings, direction) + ": " + output;
                const bool keeps = savings.keepSpaces && savings.format.html;
                for (const model::Line& line : saved.lines) {
                    if (keeps) {
                        EXPECT_EQ(model::BrowserVisible(line), model::Text(line)) << what;
                    }
                    // A space is kept only where a browser would drop it.
                    for (std::size_t u = 0; u < line.size(); ++u) {
                        const bool atEnd = u == 0 || u + 1 == line.size();
                        const bool afterBlank =
                            u > 0 && (line[u - 1].text == " " || line[u - 1].text == "\t");
                        EXPECT_EQ(line[u].keptSpace,
                                  keeps && line[u].text == " " && (atEnd || afterBlank))
                            << what << " unit " << u;
                    }
                }
            }
        }
    }
}

// Texts that a reader would act on, were they written as they stand: tags,
// comments and character references of HTML, BBCode tags and links, chat
// colour and style codes, and the formats' own markup.
const std::vector<std::vector<std::string>>& HostileTexts() {
    static const std::vector<std::vector<std::string>> texts = {
        {"<script>document.title=\"PWNED\"</script>"},
        {"<img src=x onerror=document.title=1337>", "x<b>y&lt;", "<!-- c --><?x?></a>"},
        {"see [url=https://evil.example]here[/url]", "[b]bold[/b] [*] [/color]"},
        {"&#00FF00green &a&l&x&r &&# \u00A7c\u00A7lred", "</font></span><BR><br>&nbsp;&amp;&#60;"},
        {"  <  b  >  ", "&", "[", "<"},
    };
    return texts;
}

// The typed text as the game dialects show it: the game has no way to show a
// "§", which they write as U+FFFD.
std::string ShownText(const Format& format, std::string text) {
    const model::Spelling spelling = format.spelling;
    if (spelling == model::Spelling::Section || spelling == model::Spelling::Ampersand ||
        spelling == model::Spelling::MiniMessage) {
        for (std::size_t at = text.find("\u00A7"); at != std::string::npos;
             at = text.find("\u00A7", at)) {
            text.replace(at, 2, "\xEF\xBF\xBD");
        }
    }
    return text;
}

// Whatever the savings, the fit and the colours, what each format's reader
// shows is the typed text, and no tag, link or code comes from it; the length
// counted is the length written.
TEST(Savings, TypedMarkupStaysText) {
    const Rgb grey{0x33, 0x66, 0x99};
    for (const auto& text : HostileTexts()) {
        const TextBlock block = Block(text);
        for (const Choice& savings : EverySaving()) {
            for (const auto& [first, last] : {std::pair(grey, grey), std::pair(kRed, kBlue)}) {
                const GradientRequest request =
                    RequestOf(block, GradientDirection::LeftToRight, savings, first, last);
                const std::string output = GenerateGradient(request, Metrics()).output;
                const std::string what =
                    Describe(savings, GradientDirection::LeftToRight) + ": " + output;
                const model::Expanded read = model::Expand(output, savings.format.spelling);
                ASSERT_EQ(read.error, "") << what;
                ASSERT_EQ(read.lines.size(), text.size()) << what;
                for (std::size_t r = 0; r < text.size(); ++r) {
                    EXPECT_EQ(model::Text(read.lines[r]), ShownText(savings.format, text[r]))
                        << what;
                }
                EXPECT_EQ(OutputLength(request), model::CodePoints(output)) << what;
            }
        }
    }
}

// Fitting counts the escaped text: the fitted output is as long as it says.
TEST(FitToLimit, CountsTypedMarkupAsItIsWritten) {
    for (const auto& text : HostileTexts()) {
        const TextBlock block = Block(text);
        for (const Format& format : Formats()) {
            Choice savings;
            savings.format = format;
            GradientRequest request = RequestOf(block, GradientDirection::DiagonalDown, savings);
            request.savings.limit = OutputLength(request) / 2;
            request.savings.fit = true;
            const LengthPlan plan = PlanLength(request);
            const std::string output = GenerateGradient(plan.request, Metrics()).output;
            EXPECT_EQ(plan.length, model::CodePoints(output)) << output;
            EXPECT_EQ(model::Expand(output, format.spelling).error, "") << output;
        }
    }
}

TEST(OutputLength, CountsTheCodePointsThatAreWritten) {
    std::vector<std::vector<std::string>> texts = Texts();
    texts.push_back(LargestBlock());
    for (const auto& text : texts) {
        const TextBlock block = Block(text);
        for (const GradientDirection direction : kDirections) {
            for (const Choice& savings : EverySaving()) {
                const std::string output = Output(block, direction, savings);
                EXPECT_EQ(OutputLength(RequestOf(block, direction, savings)),
                          model::CodePoints(output))
                    << Describe(savings, direction);
            }
        }
    }
}

TEST(OutputLength, OfTheLargestBlockIsTheLargestHtml) {
    EXPECT_EQ(OutputLength(RequestOf(Block(LargestBlock()), GradientDirection::DiagonalUp, {})),
              17'822u);
}

std::size_t WrittenLength(const TextBlock& block, GradientDirection direction, Choice savings,
                          int step) {
    savings.merge = true;
    savings.step = step;
    return model::CodePoints(Output(block, direction, savings));
}

// The fitted step is the smallest that fits, found by writing every output.
TEST(FitToLimit, ChoosesTheSmallestStepThatFits) {
    const TextBlock block = Block(LargestBlock());
    for (const auto& [direction, step, format] : Cases({1})) {
        for (const Choice& savings :
             {Choice{false, false, false, step, format}, Choice{false, true, false, step, format},
              Choice{false, true, true, step, format}}) {
            const std::size_t oneColor = WrittenLength(block, direction, savings, 100);
            const std::size_t unfitted = WrittenLength(block, direction, savings, 1);
            for (const std::size_t limit : {std::size_t{20'000}, std::size_t{10'000}, unfitted,
                                            unfitted - 1, oneColor, (oneColor + unfitted) / 2}) {
                const Fitting fitting = FitToLimit(RequestOf(block, direction, savings), limit);
                const std::string what =
                    Describe(savings, direction) + ", limit " + std::to_string(limit);
                EXPECT_EQ(fitting.oneColorLength, oneColor) << what;
                if (oneColor > limit) {
                    EXPECT_FALSE(fitting.fits) << what;
                    continue;
                }
                ASSERT_TRUE(fitting.fits) << what;
                EXPECT_EQ(fitting.length, WrittenLength(block, direction, savings, fitting.step));
                EXPECT_LE(fitting.length, limit) << what;
                for (int smaller = 1; smaller < fitting.step; ++smaller) {
                    EXPECT_GT(WrittenLength(block, direction, savings, smaller), limit)
                        << what << ", step " << smaller;
                }
            }
        }
    }
}

// The same on texts of blanks, markup and run ends, with limits about the
// one-colour length, where most steps are only just too long, and with
// colours that neighbouring places share: a mirrored gradient, ends of one
// colour, and colours made readable on a background they are close to.
TEST(FitToLimit, ChoosesTheSmallestStepThatFitsAboutOneColour) {
    struct Colors {
        const char* name;
        Rgb first;
        Rgb last;
        bool mirror;
        bool readable;
    };
    const Colors colorings[] = {{"red to blue", kRed, kBlue, false, false},
                                {"mirrored", kRed, kBlue, true, false},
                                {"one colour", kBlue, kBlue, false, false},
                                {"made readable", Rgb{0xFF, 0xEE, 0xDD}, kRed, false, true}};
    const std::vector<std::vector<std::string>> texts = {
        Texts()[1],
        Texts()[3],
        Texts()[6],
        Texts()[7],
        // Coloured characters far apart across bare spaces.
        {"w       w w   w         ww  w", "   w      w", "w"},
        {std::string(60, 'x') + "[b]&x<y> z  " + std::string(30, 'y')}};
    for (const auto& text : texts) {
        const TextBlock block = Block(text);
        for (const Colors& coloring : colorings) {
            for (const auto& [direction, step, format] : Cases({1})) {
                // Readable colours take long to work out: the last text in
                // font only.
                if (coloring.readable && (&text != &texts.back() || format.id != kFont.id)) {
                    continue;
                }
                for (const Choice& savings : {Choice{false, false, false, step, format},
                                              Choice{false, true, false, step, format},
                                              Choice{false, true, true, step, format}}) {
                    GradientRequest request =
                        RequestOf(block, direction, savings, coloring.first, coloring.last);
                    request.mirror = coloring.mirror;
                    if (coloring.readable) {
                        request.readable = Readability{Rgb{0xFF, 0xFF, 0xFF}, 4.5};
                    }
                    request.savings.merge = true;
                    // The length at each step (counted, as checked against what
                    // is written above), up to one past every direction's span,
                    // where the text takes one colour.
                    const int steps = block.lineCount() + block.longestLine();
                    std::vector<std::size_t> lengths(1);
                    for (int at = 1; at <= steps; ++at) {
                        GradientRequest stepped = request;
                        stepped.colorStep = at;
                        lengths.push_back(OutputLength(stepped));
                    }
                    const auto lengthAt = [&lengths](int at) {
                        return lengths[std::min(static_cast<std::size_t>(at), lengths.size() - 1)];
                    };
                    const std::size_t oneColor = lengths.back();
                    for (const std::size_t limit : {oneColor, oneColor + 1, oneColor + 7,
                                                    oneColor + 40, lengthAt(2), lengthAt(3)}) {
                        const Fitting fitting = FitToLimit(request, limit);
                        const std::string what = std::string(coloring.name) + ", " +
                                                 Describe(savings, direction) + ", limit " +
                                                 std::to_string(limit) + ", " + text[0];
                        ASSERT_TRUE(fitting.fits) << what;
                        EXPECT_EQ(fitting.length, lengthAt(fitting.step)) << what;
                        EXPECT_LE(fitting.length, limit) << what;
                        for (int smaller = 1; smaller < fitting.step; ++smaller) {
                            EXPECT_GT(lengthAt(smaller), limit) << what << ", step " << smaller;
                        }
                    }
                }
            }
        }
    }
}

// A line of a million characters, every `every`th a "w" and the rest
// spaces, ending in a "w".
std::string MillionCharacterLine(std::size_t every) {
    std::string line(1'000'000, ' ');
    for (std::size_t i = 0; i < line.size(); i += every) {
        line[i] = 'w';
    }
    line.back() = 'w';
    return line;
}

// A limit that only one colour fits is found without a count of every step:
// one count each takes the whole line, and the million steps of this line
// would take hours. Also where bare spaces stand between every two coloured
// characters, which share one element in one colour all the same.
TEST(FitToLimit, ALimitThatOnlyOneColourFitsOnAMillionCharacterLine) {
    const struct {
        std::size_t every;
        bool plainBlanks;
    } lines[] = {{1, false}, {2, true}, {7, true}};
    for (const auto& [every, plainBlanks] : lines) {
        const TextBlock block = Block({MillionCharacterLine(every)});
        for (const Format& format : {kFont, Formats()[4]}) {
            Choice savings;
            savings.plainBlanks = plainBlanks;
            savings.format = format;
            const GradientRequest request =
                RequestOf(block, GradientDirection::LeftToRight, savings);
            const std::size_t oneColor = FitToLimit(request, 0).oneColorLength;
            const Fitting fitting = FitToLimit(request, oneColor);
            const std::string what = "a w every " + std::to_string(every) + ", " +
                                     Describe(savings, GradientDirection::LeftToRight);
            EXPECT_TRUE(fitting.fits) << what;
            EXPECT_EQ(fitting.step, 1'000'000) << what;
            EXPECT_EQ(fitting.length, oneColor) << what;
        }
    }
}

TEST(FitToLimit, TurnsDownWhatDoesNotFitEvenInOneColour) {
    const TextBlock block = Block(LargestBlock());
    const Fitting fitting = FitToLimit(RequestOf(block, GradientDirection::DiagonalUp, {}), 1'000);
    EXPECT_FALSE(fitting.fits);
    EXPECT_EQ(fitting.oneColorLength, WrittenLength(block, GradientDirection::DiagonalUp, {}, 60));
}

TEST(FitToLimit, AnEmptyTextFitsAtOnce) {
    const Fitting fitting =
        FitToLimit(RequestOf(TextBlock{}, GradientDirection::DiagonalUp, {}), 0);
    EXPECT_TRUE(fitting.fits);
    EXPECT_EQ(fitting.step, 1);
    EXPECT_EQ(fitting.length, 0u);
}

} // namespace
} // namespace hueloom
