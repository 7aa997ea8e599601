// Lengths counted in characters, UTF-16 units and bytes, checked against
// glibc's own conversion of what is written: every format, every saving,
// texts of one, two, three and four bytes a code point.
#include "core/count_unit.h"
#include "core/gradient.h"
#include "core/template_pattern.h"
#include "model/output_model.h"
#include "tests/support/directions.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom {
namespace {

// What a text is in an encoding, by iconv, in that encoding's code units.
std::size_t ConvertedUnits(std::string_view text, const char* encoding, std::size_t unitSize) {
    // iconv_open takes the target encoding first and the source second, and reports failure as -1
    // cast to iconv_t, not as null.
    iconv_t convert = iconv_open(encoding, "UTF-8");
    EXPECT_NE(convert, reinterpret_cast<iconv_t>(-1));
    std::string in(text);
    // UTF-32 is the widest target: an ASCII byte grows to four, so four bytes for each input byte
    // are enough, and the extra four keep the buffer from being empty.
    std::string out(in.size() * 4 + 4, '\0');
    char* from = in.data();
    std::size_t fromLeft = in.size();
    char* to = out.data();
    std::size_t toLeft = out.size();
    // iconv moves both pointers and counts both lengths down as it works, so afterwards toLeft is
    // the space not used. An error gives -1.
    EXPECT_NE(iconv(convert, &from, &fromLeft, &to, &toLeft), static_cast<std::size_t>(-1));
    iconv_close(convert);
    return (out.size() - toLeft) / unitSize;
}

// The model: a count by each unit's own encoder.
std::size_t ModelLength(CountUnit unit, std::string_view text) {
    switch (unit) {
    case CountUnit::Characters:
        // A character is a code point here, not a grapheme cluster: e with a combining accent
        // counts as 2. Naming the byte order keeps iconv from writing a byte order mark, which
        // would add a unit.
        return ConvertedUnits(text, "UTF-32LE", 4);
    case CountUnit::Utf16:
        return ConvertedUnits(text, "UTF-16LE", 2);
    case CountUnit::Bytes:
        return text.size();
    }
    return 0;
}

// Each inner list is one block. The last has an empty line and one with blanks at both ends, so
// those are counted too.
const std::vector<std::vector<std::string>>& Texts() {
    static const std::vector<std::vector<std::string>> texts = {
        {"plain ASCII", "two lines"},
        {"Привет, мир", "e\xCC\x81 caf\xC3\xA9 <&>"},
        // Beyond U+FFFF: two UTF-16 units, four bytes each.
        {"\xF0\x9F\x98\x80 smile \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", "\xF0\x9D\x90\x80\xE2\x82\xAC"},
        {"\xF0\x9F\x87\xBA\xF0\x9F\x87\xA6", "", "  \xE2\x9C\x93  "},
    };
    return texts;
}

TextBlock Block(const std::vector<std::string>& lines) {
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    return TextBlock::FromLines(views, BlockLimits::Unlimited());
}

// Reads savings as three bits: 1 is merge, 2 plainBlanks, 4 keepSpaces. So 5 turns on merge and
// keepSpaces, and 0 to 7 cover all the combinations.
GradientRequest RequestOf(const std::vector<std::string>& text, OutputFormatId format, int savings,
                          CountUnit unit) {
    GradientRequest request;
    request.text = Block(text);
    request.stops = {{0xFF, 0x00, 0x00}, {0x00, 0x40, 0xFF}};
    request.format = format;
    if (format == OutputFormatId::Template) {
        request.userTemplate = {ParseTemplatePattern(model::kTestPattern).pieces,
                                std::string(model::kTestLineEnd)};
    }
    request.savings.merge = (savings & 1) != 0;
    request.savings.plainBlanks = (savings & 2) != 0;
    request.savings.keepSpaces = (savings & 4) != 0;
    request.savings.countUnit = unit;
    return request;
}

// Calls WriteGradient without a flush callback, so the whole output stays in out.
std::string Written(const GradientRequest& request) {
    std::string out;
    WriteGradient(request, out);
    return out;
}

std::string Describe(OutputFormatId format, int savings, CountUnit unit,
                     GradientDirection direction) {
    return std::string(InfoOf(format).name) + ", savings " + std::to_string(savings) + ", " +
           std::string(InfoOf(unit).name) + ", direction " +
           std::to_string(static_cast<int>(direction));
}

TEST(CountUnit, LengthInAgreesWithTheEncoders) {
    for (const auto& text : Texts()) {
        for (const std::string& line : text) {
            for (const CountUnitInfo& unit : kCountUnits) {
                EXPECT_EQ(LengthIn(unit.id, line), ModelLength(unit.id, line))
                    << unit.name << ": " << line;
            }
        }
    }
    // A worked example: an emoji, a Cyrillic letter, a euro sign, a letter.
    const std::string_view mixed = "\xF0\x9F\x98\x80\xD0\x96\xE2\x82\xAC"
                                   "a";
    // The characters take 1 code point each, then 2 + 1 + 1 + 1 UTF-16 units and 4 + 2 + 3 + 1
    // bytes. The letter a is a literal of its own because it would otherwise be read as a further
    // hex digit of the escape before it.
    EXPECT_EQ(LengthIn(CountUnit::Characters, mixed), 4u);
    EXPECT_EQ(LengthIn(CountUnit::Utf16, mixed), 5u);
    EXPECT_EQ(LengthIn(CountUnit::Bytes, mixed), 10u);
}

TEST(CountUnit, NamesReadBack) {
    for (const CountUnitInfo& unit : kCountUnits) {
        EXPECT_EQ(CountUnitNamed(unit.name), unit.id);
        // Comparing addresses shows that InfoOf hands out the table's own row, not a copy.
        EXPECT_EQ(&InfoOf(unit.id), &unit);
    }
    EXPECT_EQ(CountUnitNamed("utf8"), std::nullopt);
    EXPECT_EQ(CountUnitNamed(""), std::nullopt);
    EXPECT_EQ(GradientRequest{}.savings.countUnit, CountUnit::Characters);
}

// The length counted is the length written, in each unit.
TEST(OutputLength, CountsWhatIsWrittenInTheRequestsUnit) {
    for (const OutputFormatInfo& format : kOutputFormats) {
        for (const auto& text : Texts()) {
            for (const GradientDirection direction : model::kAllDirections) {
                for (int savings = 0; savings < 8; ++savings) {
                    for (const CountUnitInfo& unit : kCountUnits) {
                        GradientRequest request = RequestOf(text, format.id, savings, unit.id);
                        request.direction = direction;
                        const std::string output = Written(request);
                        EXPECT_EQ(OutputLength(request), ModelLength(unit.id, output))
                            << Describe(format.id, savings, unit.id, direction);
                    }
                }
            }
        }
    }
}

// Fitting into a limit in UTF-16 units or bytes: the smallest step whose
// output, counted in that unit, is within the limit.
TEST(FitToLimit, FitsInTheRequestsUnit) {
    std::vector<std::string> text(6, "\xF0\x9F\x98\x80 Привет \xF0\x9F\x98\x80 hello");
    int fitted = 0;
    for (const OutputFormatInfo& format : kOutputFormats) {
        for (const CountUnit unit : {CountUnit::Utf16, CountUnit::Bytes}) {
            GradientRequest request = RequestOf(text, format.id, 1, unit);
            const std::size_t full = OutputLength(request);
            // Three quarters of the unfitted length puts step 1 over the limit. Multiplying first
            // loses less to integer division.
            request.savings.limit = full * 3 / 4;
            request.savings.fit = true;
            const LengthPlan plan = PlanLength(request);
            const std::string what = Describe(format.id, 1, unit, request.direction);
            // plan.request carries the chosen step, so writing it has to give exactly plan.length.
            const std::string output = Written(plan.request);
            EXPECT_EQ(plan.length, ModelLength(unit, output)) << what;
            // A plan may miss the limit even at its best; its length has been checked by then, but
            // the step rules apply only to plans that fit.
            if (!plan.fitting.fits) {
                continue;
            }
            ++fitted;
            EXPECT_GT(plan.fitting.step, 1) << what;
            EXPECT_LE(plan.length, *request.savings.limit) << what;
            // Proves the step is the smallest: every one below it, written out in full, is still
            // too long.
            for (int smaller = 1; smaller < plan.fitting.step; ++smaller) {
                GradientRequest tighter = plan.request;
                tighter.colorStep = smaller;
                EXPECT_GT(ModelLength(unit, Written(tighter)), *request.savings.limit)
                    << what << ", step " << smaller;
            }
        }
    }
    // Without this the test could pass with every plan skipped above.
    EXPECT_GT(fitted, 10);
}

// A limit met in characters can be over in UTF-16 units and in bytes.
TEST(PlanLength, TheSameOutputIsLongerInUtf16UnitsAndBytes) {
    const std::vector<std::string> text = {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80"};
    GradientRequest request = RequestOf(text, OutputFormatId::Font, 0, CountUnit::Characters);
    // <font color=FF0000>😀</font><font color=0040FF>😀</font><BR>
    EXPECT_EQ(PlanLength(request).length, 2u * (19 + 1 + 7) + 4);
    request.savings.countUnit = CountUnit::Utf16;
    // Only the emoji grow: two units each make 60, and below four bytes each make 64.
    EXPECT_EQ(PlanLength(request).length, 2u * (19 + 2 + 7) + 4);
    request.savings.countUnit = CountUnit::Bytes;
    EXPECT_EQ(PlanLength(request).length, 2u * (19 + 4 + 7) + 4);
}

} // namespace
} // namespace hueloom
