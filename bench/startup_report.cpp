#include "bench/startup_report.h"

#include "bench/resident_memory.h"

#include <QWidget>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace hueloom::bench {
namespace {

// Milliseconds since the launch time in HUELOOM_BENCH_LAUNCHED, or a negative
// number when there is none. The launcher's clock is the wall clock, the one
// clock that two processes share.
double MillisecondsSinceLaunch() {
    const char* launched = std::getenv("HUELOOM_BENCH_LAUNCHED");
    if (launched == nullptr) {
        return -1;
    }
    // from_chars, not strtod: Qt has set the C library's locale from the
    // environment, and some locales write a decimal comma.
    double seconds = 0;
    std::from_chars(launched, launched + std::strlen(launched), seconds);
    const std::chrono::duration<double> since =
        std::chrono::system_clock::now().time_since_epoch() -
        std::chrono::duration<double>(seconds);
    return std::chrono::duration<double, std::milli>(since).count();
}

} // namespace

void ReportStartUpAndExit(const QWidget& window, Clock::time_point mainBegan) {
    const double sinceLaunch = MillisecondsSinceLaunch();
    const std::chrono::duration<double, std::milli> sinceMain = Clock::now() - mainBegan;
    std::printf("widgets %lld\n", static_cast<long long>(window.findChildren<QWidget*>().size()));
    std::printf("rss_kib %ld\n", ResidentKib());
    std::printf("main_to_paint_ms %.3f\n", sinceMain.count());
    if (sinceLaunch >= 0) {
        std::printf("launch_to_paint_ms %.3f\n", sinceLaunch);
    }
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace hueloom::bench
