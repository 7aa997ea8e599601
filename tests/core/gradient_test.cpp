/*
 * Checks the gradient engine three ways: with colours worked out by hand, with rules tried in each
 * direction, and with GradientColor as the yardstick for long blocks. Block makes the text,
 * Request adds the stops and the direction, and GenerateGradient returns the markup together with
 * the preview glyphs. Glyphs view the text of their request, so Generate stores it through Kept
 * before the call. WriteGradient takes the same request but appends to the caller's string, if
 * wanted in chunks, and its text must equal the generated output.
 */
#include "core/gradient.h"
#include "tests/support/directions.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/repeat.h"

#include <array>
#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom {
namespace {

using fixture::Block;
using fixture::FixedMetrics;

// Red falls while blue rises and green stays 0, so a hex value tells the place in the span: AA0055
// is one third of the way.
constexpr Rgb kRed{0xFF, 0x00, 0x00};
constexpr Rgb kBlue{0x00, 0x00, 0xFF};
constexpr auto& kDirections = model::kAllDirections;

// The test-name form of a direction, in the order of its values.
std::string DirectionName(GradientDirection direction) {
    constexpr std::array<const char*, 4> kNames = {"DiagonalUp", "DiagonalDown", "LeftToRight",
                                                   "TopToBottom"};
    return kNames.at(static_cast<std::size_t>(direction));
}

std::string Hex(Rgb color) {
    // Six digits and the null that the conversion to std::string relies on take seven of the eight
    // bytes.
    std::array<char, 8> buffer;
    FormatHexColor(color.red, color.green, color.blue, buffer);
    return buffer.data();
}

// Spells the tags out by hand instead of using FontSpelling, so a change of the engine's spelling
// shows as a failure.
std::string Element(std::string_view hex, std::string_view character) {
    return "<font color=" + std::string(hex) + ">" + std::string(character) + "</font>";
}

GradientRequest Request(const TextBlock& block, GradientDirection direction, Rgb first = kRed,
                        Rgb last = kBlue) {
    GradientRequest request;
    request.text = block;
    request.stops = {first, last};
    request.direction = direction;
    return request;
}

// Glyphs point into their request's text, so every request made here lives
// as long as the test program.
const GradientRequest& Kept(GradientRequest request) {
    // Adding to the end of a deque leaves its elements where they are, so references and glyphs
    // from earlier calls stay valid; a vector would move its requests when it grows.
    static std::deque<GradientRequest> kept;
    return kept.emplace_back(std::move(request));
}

GradientResult Generate(const TextBlock& block, GradientDirection direction, Rgb first = kRed,
                        Rgb last = kBlue) {
    return GenerateGradient(Kept(Request(block, direction, first, last)), FixedMetrics());
}

std::vector<std::string> GlyphHexes(const GradientResult& result) {
    std::vector<std::string> hexes;
    for (const PreviewGlyph& glyph : result.glyphs) {
        hexes.push_back(Hex(glyph.color));
    }
    return hexes;
}

using model::Repeat;

TEST(GradientColor, DividesTowardZero) {
    // Half of 255 is 127.5. The change is cut to -127 for red and 127 for blue, giving 128 and
    // 127; rounding down would give red 7F.
    EXPECT_EQ(Hex(GradientColor(kRed, kBlue, 1, 2)), "80007F");
    const std::vector<std::string> expected = {"FF0000", "AA0055", "5500AA", "0000FF"};
    for (int k = 0; k <= 3; ++k) {
        EXPECT_EQ(Hex(GradientColor(kRed, kBlue, k, 3)), expected[static_cast<std::size_t>(k)]);
    }
}

TEST(GradientColor, EndsExactlyAtBothColours) {
    const Rgb first{0x12, 0xF0, 0x7A};
    const Rgb last{0xE1, 0x03, 0x7A};
    for (const int d : {1, 7, 59, 1'000'000'000}) {
        EXPECT_EQ(GradientColor(first, last, 0, d), first) << d;
        EXPECT_EQ(GradientColor(first, last, d, d), last) << d;
    }
}

TEST(GradientColor, HugeSpansDoNotOverflow) {
    // 255 * k is far beyond 32 bits here; the middle must still be the middle.
    EXPECT_EQ(Hex(GradientColor(kRed, kBlue, 500'000'000, 1'000'000'000)), "80007F");
    // One place before the end the change is 254.9999997, cut to 254: red is left with 1 and blue
    // reaches FE.
    EXPECT_EQ(Hex(GradientColor(kRed, kBlue, 1'000'000'000 - 1, 1'000'000'000)), "0100FE");
}

struct WorkedCase {
    GradientDirection direction;
    std::string_view a;
    std::string_view b;
    std::string_view c;
};

class WorkedExampleTest : public testing::TestWithParam<WorkedCase> {};

// For DiagonalUp the span is 2 + 2 - 2 = 2 and the place is the column plus the rows below, so A
// is at 1, B at 2 and C at 0. DiagonalDown adds the row instead: 0, 1 and 1. LeftToRight puts C,
// alone on its line, at the first colour, and TopToBottom goes by row.
TEST_P(WorkedExampleTest, TwoLinesABAndC) {
    const WorkedCase& w = GetParam();
    const GradientResult result = Generate(Block({"AB", "C"}), w.direction);
    EXPECT_EQ(result.output,
              Element(w.a, "A") + Element(w.b, "B") + "<BR>" + Element(w.c, "C") + "<BR>");
    EXPECT_EQ(GlyphHexes(result),
              (std::vector<std::string>{std::string(w.a), std::string(w.b), std::string(w.c)}));
}

INSTANTIATE_TEST_SUITE_P(
    Directions, WorkedExampleTest,
    testing::Values(WorkedCase{GradientDirection::DiagonalUp, "80007F", "0000FF", "FF0000"},
                    WorkedCase{GradientDirection::DiagonalDown, "FF0000", "80007F", "80007F"},
                    WorkedCase{GradientDirection::LeftToRight, "FF0000", "0000FF", "FF0000"},
                    WorkedCase{GradientDirection::TopToBottom, "FF0000", "FF0000", "0000FF"}),
    [](const testing::TestParamInfo<WorkedCase>& testCase) {
        return DirectionName(testCase.param.direction);
    });

TEST(GenerateGradient, DiagonalUpWorkedExampleIsExact) {
    EXPECT_EQ(Generate(Block({"AB", "C"}), GradientDirection::DiagonalUp).output,
              "<font color=80007F>A</font><font color=0000FF>B</font><BR>"
              "<font color=FF0000>C</font><BR>");
}

class EveryDirectionTest : public testing::TestWithParam<GradientDirection> {};

TEST_P(EveryDirectionTest, EmptyBlockGivesNothing) {
    const GradientResult result = Generate(TextBlock{}, GetParam());
    EXPECT_TRUE(result.output.empty());
    EXPECT_TRUE(result.glyphs.empty());
}

// One character makes the span 0 in each direction, so there is nothing to divide by and the first
// colour stands.
TEST_P(EveryDirectionTest, SingleCharacterTakesTheFirstColour) {
    EXPECT_EQ(Generate(Block({"A"}), GetParam()).output, "<font color=FF0000>A</font><BR>");
}

// The channels differ by 0, so no place in the block may change the colour, not even after an
// empty line.
TEST_P(EveryDirectionTest, EqualColoursColourEverything) {
    const Rgb teal{0x00, 0x80, 0x80};
    const GradientResult result =
        Generate(Block({"abc", "", "defgh", "i"}), GetParam(), teal, teal);
    for (const std::string& hex : GlyphHexes(result)) {
        EXPECT_EQ(hex, "008080");
    }
}

TEST_P(EveryDirectionTest, WriteGradientGivesTheSameOutput) {
    const TextBlock block = Block({"", "Привет, e\u0301!", "", "<&>", "x"});
    // The text already in the string must survive, because WriteGradient appends.
    std::string streamed = "kept:";
    WriteGradient(Request(block, GetParam()), streamed);
    EXPECT_EQ(streamed, "kept:" + Generate(block, GetParam()).output);
}

// Output is handed on in chunks of 64 KiB, not line by line: a short block
// comes in one piece at the end, a long one in chunks, none much larger.
TEST_P(EveryDirectionTest, FlushHandsOnChunksAndTheRest) {
    const std::string line = Repeat("x", 47);
    for (const std::size_t lines : {std::size_t{3}, std::size_t{500}}) {
        const std::vector<std::string_view> views(lines, line);
        const TextBlock block = TextBlock::FromLines(views, BlockLimits::Unlimited());
        std::string out;
        std::vector<std::string> flushed;
        WriteGradient(Request(block, GetParam()), out, [&](std::string& text) {
            flushed.push_back(text);
            text.clear();
        });
        const std::string whole = Generate(block, GetParam()).output;
        ASSERT_EQ(flushed.size(), whole.size() / (64 * 1024) + 1) << lines << " lines";
        for (std::size_t i = 0; i + 1 < flushed.size(); ++i) {
            EXPECT_GE(flushed[i].size(), 64u * 1024);
            // The chunk may run over by what was being written when it filled up; an element and a
            // line end come to 31 bytes, well under 64.
            EXPECT_LE(flushed[i].size(), 64u * 1024 + 64);
        }
        std::string joined;
        for (const std::string& piece : flushed) {
            joined += piece;
        }
        EXPECT_EQ(joined, whole);
        EXPECT_TRUE(out.empty());
    }
}

TEST_P(EveryDirectionTest, LargestBlockSizes) {
    const std::string line = Repeat("x", 47);
    const std::vector<std::string_view> lines(14, line);
    const GradientResult result = Generate(TextBlock::FromLines(lines), GetParam());
    // 14 lines of 1273 bytes, with 14 * 47 = 658 glyphs. The capacity equals the size, which shows
    // that the string was given its final length at once and not grown step by step.
    EXPECT_EQ(result.output.size(), 17'822u);
    EXPECT_EQ(result.glyphs.size(), 658u);
    EXPECT_EQ(result.output.capacity(), 17'822u);
}

TEST_P(EveryDirectionTest, GlyphsCarryTheColoursOfTheirElements) {
    const TextBlock block = Block({"Hue", "", "loom", "e\u0301\U0001F1E9\U0001F1EA", "ab"});
    const GradientResult result =
        Generate(block, GetParam(), Rgb{0x10, 0xF0, 0x33}, Rgb{0xFE, 0x01, 0x80});
    std::string expected;
    // Glyphs form one flat list over all the lines, so the index is not reset at a line end, and
    // an empty line adds none.
    std::size_t glyph = 0;
    for (const int length : block.lineLengths()) {
        for (int i = 0; i < length; ++i, ++glyph) {
            expected += Element(Hex(result.glyphs[glyph].color), result.glyphs[glyph].character);
        }
        expected += "<BR>";
    }
    EXPECT_EQ(glyph, result.glyphs.size());
    EXPECT_EQ(result.output, expected);
}

INSTANTIATE_TEST_SUITE_P(All, EveryDirectionTest, testing::ValuesIn(kDirections),
                         [](const testing::TestParamInfo<GradientDirection>& testCase) {
                             return DirectionName(testCase.param);
                         });

TEST(GenerateGradient, DiagonalsOverOneLine) {
    for (const GradientDirection direction :
         {GradientDirection::DiagonalUp, GradientDirection::DiagonalDown}) {
        // With one line both diagonals place a character by its column alone, at 0, 1 and 2 of a
        // span of 2.
        EXPECT_EQ(GlyphHexes(Generate(Block({"abc"}), direction)),
                  (std::vector<std::string>{"FF0000", "80007F", "0000FF"}));
    }
}

TEST(GenerateGradient, LeftToRightWithOneCharacterLinesIsAllFirstColour) {
    for (const std::string& hex :
         GlyphHexes(Generate(Block({"a", "b", "", "c"}), GradientDirection::LeftToRight))) {
        EXPECT_EQ(hex, "FF0000");
    }
}

TEST(GenerateGradient, LeftToRightOneCharacterLineBesideLongerOnes) {
    EXPECT_EQ(GlyphHexes(Generate(Block({"a", "bcd"}), GradientDirection::LeftToRight)),
              (std::vector<std::string>{"FF0000", "FF0000", "80007F", "0000FF"}));
}

TEST(GenerateGradient, TopToBottomOfOneLineIsAllFirstColour) {
    for (const std::string& hex :
         GlyphHexes(Generate(Block({"a long single line"}), GradientDirection::TopToBottom))) {
        EXPECT_EQ(hex, "FF0000");
    }
}

TEST(GenerateGradient, EmptyLinesStillCountAsRows) {
    const GradientResult result = Generate(Block({"A", "", "B"}), GradientDirection::TopToBottom);
    // B is on the last row with or without the empty line, so the colours alone would not prove
    // that it was kept; the second line end does.
    EXPECT_EQ(result.output, Element("FF0000", "A") + "<BR><BR>" + Element("0000FF", "B") + "<BR>");
}

TEST(GenerateGradient, LeadingEmptyLinesGiveOneBrEach) {
    const GradientResult result = Generate(Block({"", "", "A"}), GradientDirection::DiagonalUp);
    EXPECT_EQ(result.output, "<BR><BR>" + Element("FF0000", "A") + "<BR>");
}

TEST(GenerateGradient, ShortLinesNeverReachTheLastColour) {
    const GradientResult result = Generate(Block({"ab", "abcd"}), GradientDirection::LeftToRight);
    // The span comes from the longest line, 4 - 1 = 3, so ab stops at one third.
    EXPECT_EQ(GlyphHexes(result), (std::vector<std::string>{"FF0000", "AA0055", "FF0000", "AA0055",
                                                            "5500AA", "0000FF"}));
}

TEST(GenerateGradient, DiagonalsRunAlongTheirCellLines) {
    const std::string line = Repeat("x", 7);
    const std::vector<std::string_view> lines(5, line);
    const GradientResult up = Generate(Block(lines), GradientDirection::DiagonalUp);
    const GradientResult down = Generate(Block(lines), GradientDirection::DiagonalDown);
    // Every line has seven characters and none is empty, so row and column give the glyph's index
    // directly.
    const auto at = [](const GradientResult& result, int r, int i) {
        return Hex(result.glyphs[static_cast<std::size_t>(r * 7 + i)].color);
    };
    EXPECT_EQ(at(up, 4, 0), "FF0000");
    EXPECT_EQ(at(up, 0, 6), "0000FF");
    EXPECT_EQ(at(down, 0, 0), "FF0000");
    EXPECT_EQ(at(down, 4, 6), "0000FF");
    // For DiagonalUp a step down and to the right leaves the place unchanged; for DiagonalDown it
    // is a step down and to the left. Both loops start at 1 so that the neighbour exists.
    for (int r = 1; r < 5; ++r) {
        for (int i = 1; i < 7; ++i) {
            EXPECT_EQ(at(up, r, i), at(up, r - 1, i - 1)) << r << "," << i;
            EXPECT_EQ(at(down, r, i - 1), at(down, r - 1, i)) << r << "," << i;
        }
    }
}

TEST(GenerateGradient, LargestBlockUnderDiagonalDownEndsInTheLastColour) {
    const std::string line = Repeat("x", 47);
    const std::vector<std::string_view> lines(14, line);
    const GradientResult result =
        Generate(TextBlock::FromLines(lines), GradientDirection::DiagonalDown);
    // The last character is at 13 + 46 = 59, and the span is 14 + 47 - 2 = 59.
    EXPECT_EQ(result.glyphs.back().color, kBlue);
    EXPECT_EQ(result.glyphs.front().color, kRed);
    EXPECT_TRUE(result.output.ends_with(Element("0000FF", "x") + "<BR>"));
}

TEST(GenerateGradient, PensAdvanceByWidthAndLine) {
    const GradientResult result =
        Generate(Block({"ab", "c", "", "d"}), GradientDirection::DiagonalUp);
    ASSERT_EQ(result.glyphs.size(), 4u);
    const std::vector<std::array<int, 2>> pens = {{10, 10}, {18, 10}, {10, 26}, {10, 58}};
    for (std::size_t g = 0; g < pens.size(); ++g) {
        EXPECT_EQ(result.glyphs[g].x, pens[g][0]) << g;
        EXPECT_EQ(result.glyphs[g].y, pens[g][1]) << g;
    }
}

TEST(GenerateGradient, AnEmptyLineOneMovesLineTwoDownTwice) {
    const GradientResult result = Generate(Block({"a", "", "b"}), GradientDirection::TopToBottom);
    EXPECT_EQ(result.glyphs[1].x, 10);
    EXPECT_EQ(result.glyphs[1].y, 42);
}

TEST(GenerateGradient, WidthIsAskedOfEachWholeCharacter) {
    std::vector<std::string> asked;
    // Records each question and answers with the byte count, so widths of 1, 2 and 8 show which
    // character moved the pen.
    const PreviewMetrics metrics{20, [&asked](std::string_view character) {
                                     asked.emplace_back(character);
                                     return static_cast<int>(character.size());
                                 }};
    // Glyphs point into their block, which must outlive them.
    const TextBlock block = Block({"aж\U0001F1E9\U0001F1EAb"});
    const GradientResult result =
        GenerateGradient(Kept(Request(block, GradientDirection::LeftToRight)), metrics);
    EXPECT_EQ(asked, (std::vector<std::string>{"a", "ж", "\U0001F1E9\U0001F1EA", "b"}));
    const std::vector<int> xs = {10, 11, 13, 21};
    for (std::size_t g = 0; g < xs.size(); ++g) {
        EXPECT_EQ(result.glyphs[g].x, xs[g]) << g;
        EXPECT_EQ(result.glyphs[g].character, asked[g]);
    }
}

TEST(GenerateGradient, NothingIsEscaped) {
    const GradientResult result = Generate(Block({"<&\t\">"}), GradientDirection::TopToBottom);
    // Characters with a meaning in HTML go out as they are, each in its own element, and so does
    // the tab.
    EXPECT_EQ(result.output, Element("FF0000", "<") + Element("FF0000", "&") +
                                 Element("FF0000", "\t") + Element("FF0000", "\"") +
                                 Element("FF0000", ">") + "<BR>");
}

TEST(GenerateGradient, CharactersAreGraphemeClustersWithTheirBytesUnchanged) {
    const TextBlock block = Block({"Привет", "e\u0301", "\U0001F1E9\U0001F1EA"});
    const GradientResult result = Generate(block, GradientDirection::TopToBottom);
    ASSERT_EQ(result.glyphs.size(), 8u);
    EXPECT_EQ(result.glyphs[0].character, "П");
    EXPECT_EQ(result.glyphs[6].character, "e\u0301");
    EXPECT_EQ(result.glyphs[7].character, "\U0001F1E9\U0001F1EA");
    EXPECT_TRUE(result.output.starts_with(Element("FF0000", "П") + Element("FF0000", "р")));
    EXPECT_TRUE(result.output.ends_with(Element("0000FF", "\U0001F1E9\U0001F1EA") + "<BR>"));
    // The two tags take 26 bytes around each of 8 characters and a line end takes 4. The
    // characters add 12 + 3 + 8 bytes, so the total is 243.
    EXPECT_EQ(result.output.size(),
              8 * 26 + std::string_view("Приветe\u0301\U0001F1E9\U0001F1EA").size() + 3 * 4);
}

// Spans beyond the formatted-colour cache of the engine, which must still give
// every character its own colour.
TEST(GenerateGradient, LongSpansGiveEachPlaceItsColour) {
    const std::string longLine = Repeat("a", 10'000);
    const std::vector<std::string_view> manyLines(6'000, "ab");
    struct Case {
        std::vector<std::string_view> lines;
        GradientDirection direction;
    };
    for (const Case& c : {Case{{longLine}, GradientDirection::LeftToRight},
                          Case{manyLines, GradientDirection::DiagonalUp},
                          Case{manyLines, GradientDirection::TopToBottom}}) {
        const TextBlock block = Block(c.lines);
        const GradientResult result = Generate(block, c.direction);
        const int n = block.lineCount();
        const int m = block.longestLine();
        std::size_t glyph = 0;
        // Counted instead of checked one by one, so a wrong rule gives one failure and not up to
        // 12,000.
        int mismatches = 0;
        for (int r = 0; r < n; ++r) {
            for (int i = 0; i < block.lineLengths()[static_cast<std::size_t>(r)]; ++i, ++glyph) {
                // k counts places from the first colour and d is the whole span. In the tall block
                // DiagonalUp has d = 6000 + 2 - 2 = 6000 and TopToBottom 5999; the long line has
                // 9999.
                const int k = c.direction == GradientDirection::LeftToRight  ? i
                              : c.direction == GradientDirection::DiagonalUp ? i + n - 1 - r
                                                                             : r;
                const int d = c.direction == GradientDirection::LeftToRight  ? m - 1
                              : c.direction == GradientDirection::DiagonalUp ? n + m - 2
                                                                             : n - 1;
                mismatches += !(result.glyphs[glyph].color == GradientColor(kRed, kBlue, k, d));
            }
        }
        EXPECT_EQ(mismatches, 0);
    }
}

TEST(WriteGradient, FlushesWithinALongLine) {
    const std::string line = Repeat("x", 10'000);
    const TextBlock block = Block({line});
    std::string out;
    std::string all;
    std::size_t largest = 0;
    int calls = 0;
    WriteGradient(Request(block, GradientDirection::LeftToRight), out, [&](std::string& text) {
        ++calls;
        largest = std::max(largest, text.size());
        all += text;
        text.clear();
    });
    // The line makes 10,000 * 27 + 4 = 270,004 bytes, over four chunks; flushing only at line ends
    // would hand it on in one piece.
    EXPECT_GT(calls, 3);
    EXPECT_LE(largest, 64u * 1024 + 64);
    EXPECT_EQ(all, Generate(block, GradientDirection::LeftToRight).output);
}

} // namespace
} // namespace hueloom

namespace hueloom {
namespace {

// The controls a line leaves open are closed before its "<BR>", outside every
// element, so no character and no colour changes.
TEST(GenerateGradient, ClosesBidiControlsAtEachLineEnd) {
    const TextBlock block = Block({"\u202Ea", "b"});
    const GradientResult result = Generate(block, GradientDirection::TopToBottom);
    // U+202E is a character of its own and gets an element, while the closing U+202C is no glyph,
    // hence three glyphs in all. The line b opens nothing and gets no closing.
    EXPECT_EQ(result.output, Element("FF0000", "\u202E") + Element("FF0000", "a") + "\u202C<BR>" +
                                 Element("0000FF", "b") + "<BR>");
    EXPECT_EQ(result.glyphs.size(), 3u);
}

} // namespace
} // namespace hueloom
