// One drawing of the swatch and ramps as a slider drag makes it: one ramp
// left out, so 276 columns, on a canvas the size of a full-HD screen.
#include "app/swatch_and_ramps.h"
#include "platform/canvas.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kGreenSlider = 1007;

void BM_DrawSwatchAndRampsDuringDrag(benchmark::State& state) {
    hueloom::Canvas canvas(1920, 1080, QColor(240, 240, 240));
    std::uint8_t green = 0;
    for (auto _ : state) {
        const hueloom::DrawnBoxes drawn =
            hueloom::DrawSwatchAndRamps(canvas, {40, green++, 200}, kGreenSlider);
        benchmark::DoNotOptimize(drawn);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawSwatchAndRampsDuringDrag);

} // namespace
