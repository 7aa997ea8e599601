// The PNG of the largest block, 14 lines of 47 Cyrillic characters, at each
// scale: drawn by the preview's routine and encoded with its text, as Save
// Picture As, Copy a picture too and hueloom --picture make it.
#include "platform/picture.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

hueloom::GradientRequest LargestBlock() {
    std::string line;
    for (int i = 0; i < 47; ++i) {
        line += "Ж";
    }
    const std::vector<std::string_view> lines(14, line);
    hueloom::GradientRequest request;
    request.text = hueloom::TextBlock::FromLines(lines);
    return request;
}

void PngOfTheLargestBlock(benchmark::State& state) {
    const hueloom::GradientRequest request = LargestBlock();
    const QString text = hueloom::PlainText(request.text);
    const auto scale = static_cast<int>(state.range(0));
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray png = hueloom::EncodePng(hueloom::DrawPicture(request, {}, scale), text);
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["png_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(PngOfTheLargestBlock)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
