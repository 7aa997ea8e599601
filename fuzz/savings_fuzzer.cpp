// Any UTF-8 text with any savings and colour step: the output reads back, in
// the tests' own model of the format, into the same text with every character
// in its colour, and no tag, link or code of the format comes from the text;
// kept spaces all survive a browser; the length counted without writing is
// the length written; and fitting picks the smallest step that fits.
#include "core/gradient.h"
#include "core/template_pattern.h"
#include "core/text_block.h"
#include "core/utf8_text.h"
#include "fuzz_check.h"
#include "markup_pieces.h"
#include "model/output_model.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace hueloom;

// The step from which every character takes the first colour, for any block
// of the window: a span is at most 14 + 47 - 2.
constexpr int kOneColorStep = 60;

// Each format with the model's reading of it, and what markup of it a text
// must not hold for the reading to be sure: only the user's template, whose
// pattern the text may spell, has any.
struct Format {
    OutputFormatId id;
    model::Spelling spelling;
    std::array<std::string_view, 3> markup;
};

constexpr std::array<Format, 6> kFormats = {{
    {OutputFormatId::Font, model::Spelling::Font, {}},
    {OutputFormatId::Span, model::Spelling::Span, {}},
    {OutputFormatId::BBCode, model::Spelling::BBCode, {}},
    {OutputFormatId::Codes, model::Spelling::Codes, {}},
    {OutputFormatId::Ansi, model::Spelling::Ansi, {}},
    {OutputFormatId::Template, model::Spelling::Template, {"{", "}", "|"}},
}};

// Pieces of markup that bytes which UTF-8 never uses stand for, so that
// random text holds tags, links and codes of every format often.
constexpr std::array<std::string_view, 11> kMarkupPieces = {
    "<b>",     "&lt;",  "[url=https://x]", "&#00FF00", "</font>", "<!--",
    "\u00A7c", "&amp;", "[/color]",        "<BR>",     "&nbsp;",
};

std::string Output(const GradientRequest& request) {
    return GenerateGradient(request, PreviewMetrics{16, [](std::string_view) { return 8; }}).output;
}

model::Spelling SpellingOf(const GradientRequest& request) {
    return kFormats[static_cast<std::size_t>(request.format)].spelling;
}

model::Expanded Read(const std::string& output, model::Spelling spelling) {
    model::Expanded expanded = model::Expand(output, spelling);
    FUZZ_CHECK(expanded.error.empty());
    return expanded;
}

// A text that holds the markup itself cannot be read back by anyone; nor
// can one with a control character, which ansi shows as U+FFFD.
bool HoldsMarkup(std::string_view text, const Format& format) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t' && c != '\n') || byte == 0x7F) {
            return true;
        }
    }
    for (std::string_view piece : format.markup) {
        if (!piece.empty() && text.find(piece) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

// Whether every space and tab of the line is a character of its own: one
// that a combining mark joins is drawn as that mark, and a browser's rules
// for it are its own.
bool BlanksStandAlone(std::string_view line) {
    CharacterCursor cursor(line);
    for (std::string_view character = cursor.Next(); !character.empty();
         character = cursor.Next()) {
        if ((character[0] == ' ' || character[0] == '\t') && character.size() > 1) {
            return false;
        }
    }
    return true;
}

void CheckSavings(const GradientRequest& request) {
    GradientRequest plain = request;
    plain.savings = {};
    const model::Expanded reference = Read(Output(plain), SpellingOf(request));
    const std::string output = Output(request);
    const model::Expanded saved = Read(output, SpellingOf(request));
    FUZZ_CHECK(OutputLength(request) == model::CodePoints(output));
    FUZZ_CHECK(saved.lines.size() == reference.lines.size());
    const Savings& savings = request.savings;
    for (std::size_t r = 0; r < saved.lines.size(); ++r) {
        const model::Line& line = saved.lines[r];
        FUZZ_CHECK(model::Text(line) == model::Text(reference.lines[r]));
        // A browser shows a tab as a space; kept spaces are about spaces.
        const std::string text = model::Text(line);
        FUZZ_CHECK(!savings.keepSpaces || !InfoOf(request.format).html ||
                   text.find('\t') != std::string::npos || !BlanksStandAlone(text) ||
                   model::BrowserVisible(line) == text);
        for (std::size_t u = 0; u < line.size(); ++u) {
            const bool space = line[u].text == " ";
            FUZZ_CHECK((space && savings.plainBlanks) ||
                       line[u].color == reference.lines[r][u].color);
            FUZZ_CHECK(line[u].element >= 0 || (space && savings.plainBlanks));
        }
    }
}

void CheckFitting(GradientRequest request, std::size_t limit) {
    const Fitting fitting = FitToLimit(request, limit);
    request.savings.merge = true;
    const auto lengthAt = [&request](int step) {
        request.colorStep = step;
        return model::CodePoints(Output(request));
    };
    FUZZ_CHECK(fitting.oneColorLength == lengthAt(kOneColorStep));
    if (!fitting.fits) {
        FUZZ_CHECK(fitting.oneColorLength > limit);
        return;
    }
    FUZZ_CHECK(fitting.length <= limit && fitting.length == lengthAt(fitting.step));
    for (int smaller = 1; smaller < fitting.step; ++smaller) {
        FUZZ_CHECK(lengthAt(smaller) > limit);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    GradientRequest request;
    const auto color = [&provider] {
        return Rgb{provider.ConsumeIntegral<std::uint8_t>(),
                   provider.ConsumeIntegral<std::uint8_t>(),
                   provider.ConsumeIntegral<std::uint8_t>()};
    };
    request.stops = {color(), color()};
    request.direction = static_cast<GradientDirection>(provider.ConsumeIntegralInRange(0, 3));
    request.savings.merge = provider.ConsumeBool();
    request.savings.plainBlanks = provider.ConsumeBool();
    request.savings.keepSpaces = provider.ConsumeBool();
    request.colorStep = provider.ConsumeIntegralInRange(1, kOneColorStep + 1);
    const Format& format = kFormats[provider.ConsumeIntegralInRange<std::size_t>(0, 5)];
    request.format = format.id;
    request.userTemplate = {ParseTemplatePattern(model::kTestPattern).pieces,
                            std::string(model::kTestLineEnd)};
    const std::size_t limit = provider.ConsumeIntegralInRange<std::size_t>(0, 20'000);
    const std::string text =
        WithMarkupPieces(provider.ConsumeRemainingBytesAsString(), kMarkupPieces);
    if (FindInvalidUtf8(text) || HoldsMarkup(text, format)) {
        return 0;
    }
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(std::string_view(text).substr(start, end - start));
        start = end + 1;
    }
    request.text = TextBlock::FromLines(lines);
    CheckSavings(request);
    CheckFitting(request, limit);
    return 0;
}
