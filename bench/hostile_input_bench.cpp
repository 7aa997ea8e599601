// Inputs chosen to be the worst for each step the input takes, at growing
// sizes: every figure must grow in step with the size (Google Benchmark's
// fitted complexity says N), never with its square.
#include "core/gradient.h"
#include "core/input_rules.h"
#include "core/template_pattern.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

std::string Repeat(std::string_view piece, std::size_t count) {
    std::string text;
    text.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

// A text of NULs, each of which becomes U+FFFD.
void ReplaceAllNuls(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        std::string text(size, '\0');
        hueloom::ReplaceNuls(text);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(ReplaceAllNuls)->RangeMultiplier(4)->Range(1 << 14, 1 << 20)->Complexity();

// Embeddings opened, then as many isolate closers with no isolate open.
void BidiClosersOfStrayPdis(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const std::string line = Repeat("\u202B", count) + Repeat("\u2069", count);
    for (auto _ : state) {
        benchmark::DoNotOptimize(hueloom::BidiClosers(line));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BidiClosersOfStrayPdis)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();

// One line of `count` characters of `piece` over and over, as hueloom-html
// --no-limits takes it.
hueloom::GradientRequest OneLongLine(std::size_t count, hueloom::OutputFormatId format,
                                     std::string_view piece = "a") {
    hueloom::GradientRequest request;
    const std::string line = Repeat(piece, count / piece.size());
    const std::vector<std::string_view> lines = {line};
    request.text = hueloom::TextBlock::FromLines(lines, hueloom::BlockLimits::Unlimited());
    request.format = format;
    request.userTemplate = {hueloom::ParseTemplatePattern("<{r},{g},{b}>{c}").pieces, "\n"};
    return request;
}

// A limit that not even one colour fits, in formats whose colours differ in
// length, where one count cannot tell that no other step fits either.
void FitRefused(benchmark::State& state, hueloom::OutputFormatId format) {
    const hueloom::GradientRequest request =
        OneLongLine(static_cast<std::size_t>(state.range(0)), format);
    for (auto _ : state) {
        benchmark::DoNotOptimize(hueloom::FitToLimit(request, 10));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK_CAPTURE(FitRefused, ansi, hueloom::OutputFormatId::Ansi)
    ->RangeMultiplier(2)
    ->Range(1000, 16000)
    ->Complexity();
BENCHMARK_CAPTURE(FitRefused, template, hueloom::OutputFormatId::Template)
    ->RangeMultiplier(2)
    ->Range(1000, 16000)
    ->Complexity();

// A limit that only a step of about a hundred characters fits.
void FitOneLongLine(benchmark::State& state, hueloom::OutputFormatId format) {
    const hueloom::GradientRequest request =
        OneLongLine(static_cast<std::size_t>(state.range(0)), format);
    const std::size_t limit = static_cast<std::size_t>(state.range(0)) * 12 / 10;
    for (auto _ : state) {
        benchmark::DoNotOptimize(hueloom::FitToLimit(request, limit));
    }
    state.SetComplexityN(state.range(0));
}
// A limit that only one colour for the whole line fits; with `bareSpaces`,
// a space without an element between every two letters.
void FitOnlyInOneColor(benchmark::State& state, hueloom::OutputFormatId format, bool bareSpaces) {
    hueloom::GradientRequest request =
        OneLongLine(static_cast<std::size_t>(state.range(0)), format, bareSpaces ? "a " : "a");
    request.savings.plainBlanks = bareSpaces;
    const std::size_t limit = hueloom::FitToLimit(request, 0).oneColorLength;
    for (auto _ : state) {
        benchmark::DoNotOptimize(hueloom::FitToLimit(request, limit));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK_CAPTURE(FitOnlyInOneColor, font, hueloom::OutputFormatId::Font, false)
    ->RangeMultiplier(2)
    ->Range(1000, 16000)
    ->Complexity();
BENCHMARK_CAPTURE(FitOnlyInOneColor, font_bare_spaces, hueloom::OutputFormatId::Font, true)
    ->RangeMultiplier(2)
    ->Range(1000, 16000)
    ->Complexity();

BENCHMARK_CAPTURE(FitOneLongLine, font, hueloom::OutputFormatId::Font)
    ->RangeMultiplier(2)
    ->Range(1000, 16000)
    ->Complexity();
BENCHMARK_CAPTURE(FitOneLongLine, ansi, hueloom::OutputFormatId::Ansi)
    ->RangeMultiplier(2)
    ->Range(1000, 16000)
    ->Complexity();

} // namespace

BENCHMARK_MAIN();
