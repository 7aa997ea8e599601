// The main window measured from outside: the real CMainDialog, built as the
// program builds it (with recording services, so that no run touches the
// desktop's clipboard) and started the same way, by exec().
//
//   window_probe                  reports and ends at the end of the first
//                                 paint, like bare_dialog
//   window_probe starts N FILE    puts the text of FILE into the text box,
//                                 then presses Start N times, timing each from
//                                 the press to the end of the view's first
//                                 paint, and reports
#include "app/main_dialog.h"
#include "bench/first_paint.h"
#include "bench/resident_memory.h"
#include "bench/startup_report.h"
#include "memory_presets_store.h"
#include "memory_settings_store.h"
#include "platform/canvas_widget.h"
#include "platform/dialog_template.h"
#include "platform/text_box.h"
#include "recording_services.h"
#include "view/view_dialog.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

using hueloom::CMainDialog;
using hueloom::CViewDialog;
using hueloom::bench::Clock;

// Lets the window settle between two Starts, so that no repaint left over
// from one is counted in the next.
constexpr int kPauseMs = 20;

// Presses Start a number of times, one press after the previous view closed.
class StartRuns {
public:
    StartRuns(CMainDialog& dialog, int runs) : m_dialog(dialog), m_runs(runs) {}

    void MainWindowPainted() { m_startUpKib = hueloom::bench::ResidentKib(); }

    // The view of the automatic Start at the first paint, or of a press.
    void ViewPainted(CViewDialog& view) {
        if (m_pressed) {
            m_times.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - m_pressed.value())
                    .count());
            m_viewOpenKib = std::max(m_viewOpenKib, hueloom::bench::ResidentKib());
            m_htmlBytes = view.html().size();
            m_pressed.reset();
        }
        view.accept();
        QTimer::singleShot(kPauseMs, [this] { PressNext(); });
    }

private:
    // Only from the main window's own loop, once the last view has closed.
    void PressNext() {
        if (QApplication::activeModalWidget() != &m_dialog) {
            QTimer::singleShot(kPauseMs, [this] { PressNext(); });
            return;
        }
        if (static_cast<int>(m_times.size()) == m_runs) {
            Report();
        }
        m_pressed = Clock::now();
        hueloom::Control<QPushButton>(m_dialog.clientArea(), CMainDialog::kStartButton)->click();
    }

    [[noreturn]] void Report() const {
        const QScreen* screen = QGuiApplication::primaryScreen();
        std::printf("screen %dx%d\n", screen->size().width(), screen->size().height());
        std::printf("device_pixel_ratio %.2f\n", screen->devicePixelRatio());
        std::printf("html_bytes %zu\n", m_htmlBytes);
        std::printf("rss_kib %ld\n", m_startUpKib);
        std::printf("view_open_rss_kib %ld\n", m_viewOpenKib);
        std::printf("start_ms");
        for (const double time : m_times) {
            std::printf(" %.3f", time);
        }
        std::printf("\n");
        std::fflush(stdout);
        std::_Exit(0);
    }

    CMainDialog& m_dialog;
    const int m_runs;
    std::optional<Clock::time_point> m_pressed;
    std::vector<double> m_times;
    long m_startUpKib = 0;
    long m_viewOpenKib = 0;
    std::size_t m_htmlBytes = 0;
};

QString FileText(const char* path) {
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "window_probe: cannot read %s\n", path);
        std::exit(1);
    }
    return QString::fromUtf8(file.readAll()).trimmed();
}

} // namespace

int main(int argc, char** argv) {
    const Clock::time_point mainBegan = Clock::now();
    QApplication app(argc, argv);
    const bool timeStarts = argc == 4 && qstrcmp(argv[1], "starts") == 0;
    if (argc != 1 && !timeStarts) {
        std::fprintf(stderr, "usage: window_probe [starts RUNS FILE]\n");
        return 2;
    }
    hueloom::RecordingServices services;
    hueloom::testing::MemorySettingsStore settings;
    hueloom::testing::MemoryPresetsStore presets;
    CMainDialog dialog(services, settings, presets,
                       QIcon(QStringLiteral(":/icons/hueloom_32.png")));
    StartRuns runs(dialog, timeStarts ? std::atoi(argv[2]) : 0);
    if (timeStarts) {
        hueloom::Control<hueloom::TextBox>(dialog.clientArea(), CMainDialog::kTextBox)
            ->SetText(FileText(argv[3]));
    }
    hueloom::bench::FirstPaintWatcher watcher([&](QWidget* window) {
        if (window == &dialog) {
            if (!timeStarts) {
                hueloom::bench::ReportStartUpAndExit(dialog, mainBegan);
            }
            runs.MainWindowPainted();
        } else if (auto* view = qobject_cast<CViewDialog*>(window)) {
            runs.ViewPainted(*view);
        }
    });
    app.installEventFilter(&watcher);
    dialog.exec();
    return 0;
}
