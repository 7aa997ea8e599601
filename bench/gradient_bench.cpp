// The largest block the window takes, 14 lines of 47 characters, in every
// direction. Goals on the development machine: text to HTML within 4 us for
// ASCII and 15 us for Cyrillic; every output format within 1.2 times the
// time of font per character.
#include "core/color_space.h"
#include "core/gradient.h"
#include "core/output_format.h"
#include "core/stop_gradient.h"
#include "core/text_block.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using hueloom::GradientDirection;

constexpr int kLines = 14;
constexpr int kCharacters = 47;
constexpr hueloom::Rgb kFirst{0xFF, 0x00, 0x00};
constexpr hueloom::Rgb kLast{0x00, 0x00, 0xFF};
constexpr hueloom::Rgb kLime{0x00, 0xFF, 0x00};

// Lines of `character` repeated, each line shifted so that they differ.
std::vector<std::string> LargestText(std::string_view alphabet, std::size_t characterBytes) {
    const std::size_t letters = alphabet.size() / characterBytes;
    std::vector<std::string> lines(kLines);
    for (int r = 0; r < kLines; ++r) {
        for (int i = 0; i < kCharacters; ++i) {
            const std::size_t letter = static_cast<std::size_t>(r + i) % letters;
            lines[static_cast<std::size_t>(r)].append(
                alphabet.substr(letter * characterBytes, characterBytes));
        }
    }
    return lines;
}

std::vector<std::string> AsciiText() {
    return LargestText("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 1);
}

std::vector<std::string> CyrillicText() {
    return LargestText("абвгдежзийклмнопрстуфхцчшщъыьэюяАБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", 2);
}

std::vector<std::string_view> Views(const std::vector<std::string>& lines) {
    return {lines.begin(), lines.end()};
}

hueloom::GradientRequest Request(hueloom::TextBlock text, std::int64_t direction) {
    hueloom::GradientRequest request;
    request.text = std::move(text);
    request.stops = {kFirst, kLast};
    request.direction = static_cast<GradientDirection>(direction);
    return request;
}

hueloom::PreviewMetrics ConstantMetrics() {
    return hueloom::PreviewMetrics{16, [](std::string_view) { return 8; }};
}

void GenerateOnBlock(benchmark::State& state, std::vector<std::string> (*text)()) {
    const std::vector<std::string> lines = text();
    const hueloom::GradientRequest request =
        Request(hueloom::TextBlock::FromLines(Views(lines)), state.range(0));
    const hueloom::PreviewMetrics metrics = ConstantMetrics();
    for (auto _ : state) {
        benchmark::DoNotOptimize(hueloom::GenerateGradient(request, metrics));
    }
}

void TextToHtml(benchmark::State& state, std::vector<std::string> (*text)()) {
    const std::vector<std::string> lines = text();
    const std::vector<std::string_view> views = Views(lines);
    const hueloom::PreviewMetrics metrics = ConstantMetrics();
    for (auto _ : state) {
        const hueloom::GradientRequest request =
            Request(hueloom::TextBlock::FromLines(views), state.range(0));
        benchmark::DoNotOptimize(hueloom::GenerateGradient(request, metrics));
    }
}

// The HTML alone, as hueloom-html makes it: no preview glyphs.
void TextToHtmlOnly(benchmark::State& state, std::vector<std::string> (*text)()) {
    const std::vector<std::string> lines = text();
    const std::vector<std::string_view> views = Views(lines);
    std::string html;
    for (auto _ : state) {
        const hueloom::GradientRequest request =
            Request(hueloom::TextBlock::FromLines(views), state.range(0));
        html.clear();
        hueloom::WriteGradient(request, html);
        benchmark::DoNotOptimize(html.data());
    }
}

// The HTML alone in each colour space, with two stops and with sixteen, as
// "TextToHtmlInSpace/STOPS/SPACE".
void TextToHtmlInSpace(benchmark::State& state, hueloom::ColorSpace space, std::size_t stops) {
    const std::vector<std::string> lines = AsciiText();
    hueloom::GradientRequest request;
    request.text = hueloom::TextBlock::FromLines(Views(lines));
    request.colorSpace = space;
    request.stops.clear();
    for (std::size_t i = 0; i < stops; ++i) {
        request.stops.push_back(i % 2 == 0 ? kFirst : kLime);
    }
    std::string html;
    for (auto _ : state) {
        html.clear();
        hueloom::WriteGradient(request, html);
        benchmark::DoNotOptimize(html.data());
    }
}

const bool kSpacesRegistered = [] {
    for (const std::size_t stops : {hueloom::kMinStops, hueloom::kMaxStops}) {
        for (const hueloom::ColorSpace space : hueloom::kColorSpaces) {
            const std::string name = "TextToHtmlInSpace/" + std::to_string(stops) + "/" +
                                     std::string(hueloom::ColorSpaceName(space));
            benchmark::RegisterBenchmark(name.c_str(), TextToHtmlInSpace, space, stops);
        }
    }
    return true;
}();

// Every format through the same writer as hueloom-html streams it, with the
// bytes it writes, since the formats are compared per byte. The block is read
// once outside: reading the text is the same work for every format.
void WriteOutput(benchmark::State& state, hueloom::OutputFormatId format,
                 std::vector<std::string> (*text)(), hueloom::TextStyles styles) {
    const std::vector<std::string> lines = text();
    hueloom::GradientRequest request = Request(hueloom::TextBlock::FromLines(Views(lines)), 0);
    request.format = format;
    request.styles = styles;
    // BBCode spelled by hand, so that the template's row says what a user's
    // pattern costs beside the built-in format it copies.
    request.userTemplate = {hueloom::ParseTemplatePattern("[color=#{RRGGBB}]{c}[/color]").pieces,
                            "\n"};
    std::string out;
    for (auto _ : state) {
        out.clear();
        hueloom::WriteGradient(request, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes_written"] = static_cast<double>(out.size());
}

// "WriteOutput/NAME" for every format, "_" for the "-" of a name, and
// "WriteOutput/NAME_styled" with all four styles for every format that has
// them; the template has none.
const bool kFormatsRegistered = [] {
    constexpr hueloom::TextStyles kAllStyles{true, true, true, true};
    for (const hueloom::OutputFormatInfo& format : hueloom::kOutputFormats) {
        std::string name = "WriteOutput/" + std::string(format.name);
        std::replace(name.begin(), name.end(), '-', '_');
        benchmark::RegisterBenchmark(name.c_str(), WriteOutput, format.id, AsciiText,
                                     hueloom::TextStyles{});
        if (hueloom::StylesOf(format.id).place != hueloom::StylePlace::None) {
            benchmark::RegisterBenchmark((name + "_styled").c_str(), WriteOutput, format.id,
                                         AsciiText, kAllStyles);
        }
    }
    benchmark::RegisterBenchmark("WriteOutput/font_cyrillic", WriteOutput,
                                 hueloom::OutputFormatId::Font, CyrillicText,
                                 hueloom::TextStyles{});
    return true;
}();

// What the status line counts on every edit: the length Start would copy,
// without writing it.
void CountLength(benchmark::State& state, std::vector<std::string> (*text)()) {
    const std::vector<std::string> lines = text();
    const hueloom::GradientRequest request =
        Request(hueloom::TextBlock::FromLines(Views(lines)), state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(hueloom::OutputLength(request));
    }
}

// The smallest colour step at which the largest block fits 10,000 characters.
void FitIntoTenThousand(benchmark::State& state, std::vector<std::string> (*text)()) {
    const std::vector<std::string> lines = text();
    const hueloom::GradientRequest request =
        Request(hueloom::TextBlock::FromLines(Views(lines)), state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(hueloom::FitToLimit(request, 10'000));
    }
}

// The longest search: a limit that only one colour for the whole text meets,
// so that every step is tried.
void FitOnlyInOneColor(benchmark::State& state, std::vector<std::string> (*text)()) {
    const std::vector<std::string> lines = text();
    const hueloom::GradientRequest request =
        Request(hueloom::TextBlock::FromLines(Views(lines)), state.range(0));
    hueloom::GradientRequest oneColor = request;
    oneColor.savings.merge = true;
    oneColor.colorStep = kLines + kCharacters;
    const std::size_t limit = hueloom::OutputLength(oneColor);
    for (auto _ : state) {
        benchmark::DoNotOptimize(hueloom::FitToLimit(request, limit));
    }
}

BENCHMARK_CAPTURE(CountLength, Ascii, AsciiText)->DenseRange(0, 3);
BENCHMARK_CAPTURE(CountLength, Cyrillic, CyrillicText)->DenseRange(0, 3);
BENCHMARK_CAPTURE(FitIntoTenThousand, Ascii, AsciiText)->DenseRange(0, 3);
BENCHMARK_CAPTURE(FitIntoTenThousand, Cyrillic, CyrillicText)->DenseRange(0, 3);
BENCHMARK_CAPTURE(FitOnlyInOneColor, Ascii, AsciiText)->DenseRange(0, 3);
BENCHMARK_CAPTURE(GenerateOnBlock, Ascii, AsciiText)->DenseRange(0, 3);
BENCHMARK_CAPTURE(GenerateOnBlock, Cyrillic, CyrillicText)->DenseRange(0, 3);
BENCHMARK_CAPTURE(TextToHtml, Ascii, AsciiText)->DenseRange(0, 3);
BENCHMARK_CAPTURE(TextToHtml, Cyrillic, CyrillicText)->DenseRange(0, 3);
BENCHMARK_CAPTURE(TextToHtmlOnly, Ascii, AsciiText)->DenseRange(0, 3);
BENCHMARK_CAPTURE(TextToHtmlOnly, Cyrillic, CyrillicText)->DenseRange(0, 3);

} // namespace
