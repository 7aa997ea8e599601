#include "web/whole_text_progress.h"

#include <algorithm>
#include <emscripten.h>

namespace {

constexpr int kStages = 3;

// clang-format off
EM_JS(void, hueloom_tell_progress, (int thousandths), {
    if (Module.onProgress) Module.onProgress(thousandths / 1000);
});
// clang-format on

} // namespace

namespace hueloom::web {

void WholeTextProgress::Tell(double part) {
    const int thousandths =
        static_cast<int>((m_stage + std::clamp(part, 0.0, 1.0)) * 1000 / kStages);
    // Fitting counts the text more than once; the bar does not go back.
    if (thousandths > m_told) {
        m_told = thousandths;
        hueloom_tell_progress(thousandths);
    }
}

void WholeTextProgress::LineDone(void* context, int walked, int lines) {
    static_cast<WholeTextProgress*>(context)->Tell(static_cast<double>(walked) / lines);
}

} // namespace hueloom::web
