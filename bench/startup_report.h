#pragma once

#include <chrono>

class QWidget;

namespace hueloom::bench {

using Clock = std::chrono::steady_clock;

// Prints, one "name value" a line, what a window program looks like at the end
// of its first paint: the widgets in `window`, the resident memory, the time
// since main() began and, when the launcher put the wall-clock time of the
// launch (seconds, as bash's EPOCHREALTIME gives it) into HUELOOM_BENCH_LAUNCHED,
// the time since then. Then it ends the process at once: tearing it down is
// no part of start-up.
[[noreturn]] void ReportStartUpAndExit(const QWidget& window, Clock::time_point mainBegan);

} // namespace hueloom::bench
