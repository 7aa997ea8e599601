// Inputs chosen to be the worst for each step the input takes, at growing
// sizes: every figure must grow in step with the size (Google Benchmark's
// fitted complexity says N), never with its square.
#include "core/input_rules.h"

#include <benchmark/benchmark.h>
#include <string>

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

} // namespace

BENCHMARK_MAIN();
