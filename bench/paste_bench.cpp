// A paste of megabytes into the real main window's text box with Ctrl+V, as
// the user pastes a whole file: 10.8 MB of ASCII lines, 18 MB of Cyrillic
// ones, and 10.8 MB of marks on one letter. The box keeps what fits its
// lines, so the paste should cost little more than the clipboard's own
// transfer.
//   InTheBox: the clipboard is the window's own (any platform), so the figure
//     is the box's work alone.
//   FromXclip: under xcb, with xclip holding the text as another program
//     would; beside it the bare transfer, the text read off the clipboard.
#include "app/main_dialog.h"
#include "memory_presets_store.h"
#include "memory_settings_store.h"
#include "platform/text_box.h"
#include "recording_services.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <benchmark/benchmark.h>

namespace {

using hueloom::CMainDialog;

// Lines of `line` up to about `bytes` bytes of UTF-8.
QString Lines(const QString& line, qsizetype bytes) {
    const QString withBreak = line + u'\n';
    return withBreak.repeated(bytes / withBreak.toUtf8().size());
}

QString Ascii() {
    return Lines(QStringLiteral("The quick brown fox jumps over the lazy dog"), 10'800'000);
}

QString Cyrillic() {
    return Lines(QStringLiteral("Съешь же ещё этих мягких французских булок"), 18'000'000);
}

// One letter under 5.4 million combining marks (10.8 MB), of which the box
// keeps 30, then ASCII lines: the bound reads past every mark it leaves out.
QString Marks() {
    return u'e' + QString(5'400'000, QChar(0x0301)) + u'\n' + Ascii().left(100'000);
}

struct Window {
    hueloom::RecordingServices services;
    hueloom::testing::MemorySettingsStore settings;
    hueloom::testing::MemoryPresetsStore presets;
    CMainDialog dialog{services, settings, presets, QIcon()};
    hueloom::TextBox* box = dialog.findChild<hueloom::TextBox*>();

    // Ctrl+A, then Ctrl+V, as the user presses them.
    void PasteOverAll() {
        for (const Qt::Key key : {Qt::Key_A, Qt::Key_V}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::ControlModifier);
            QApplication::sendEvent(box, &press);
            QApplication::sendEvent(box, &release);
        }
    }
};

// Whether the box shows the second line of the pasted text as its second
// line, as it does once the paste has gone in.
bool ShowsPasted(const hueloom::TextBox& box, const QString& pasted) {
    return box.DisplayedLine(1) == pasted.section(u'\n', 1, 1);
}

void InTheBox(benchmark::State& state, QString (*text)()) {
    Window window;
    const QString pasted = text();
    QApplication::clipboard()->setText(pasted);
    for (auto _ : state) {
        window.PasteOverAll();
    }
    if (!ShowsPasted(*window.box, pasted)) {
        state.SkipWithError("the box does not show the pasted text");
    }
}

// xclip, which holds the text on the clipboard as long as it runs.
class Xclip {
public:
    explicit Xclip(const QString& text) {
        if (QGuiApplication::platformName() != QLatin1String("xcb") ||
            QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty() || !m_file.open()) {
            return;
        }
        m_file.write(text.toUtf8());
        m_file.flush();
        // -quiet keeps it in the foreground, where it can be ended.
        m_xclip.start(QStringLiteral("xclip"),
                      {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                       QStringLiteral("clipboard"), QStringLiteral("-i"), m_file.fileName()});
        m_xclip.waitForStarted();
        QElapsedTimer waited;
        waited.start();
        while (m_xclip.state() == QProcess::Running && waited.elapsed() < 10'000 && !m_held) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            const QMimeData* data = QApplication::clipboard()->mimeData();
            m_held = data != nullptr && data->hasText();
        }
    }
    ~Xclip() {
        m_xclip.kill();
        m_xclip.waitForFinished();
    }

    bool held() const { return m_held; }

private:
    QTemporaryFile m_file;
    QProcess m_xclip;
    bool m_held = false;
};

void FromXclip(benchmark::State& state, QString (*text)()) {
    const QString pasted = text();
    const Xclip xclip(pasted);
    if (!xclip.held()) {
        state.SkipWithError("needs QT_QPA_PLATFORM=xcb and xclip");
        return;
    }
    Window window;
    for (auto _ : state) {
        window.PasteOverAll();
    }
    if (!ShowsPasted(*window.box, pasted)) {
        state.SkipWithError("the box does not show the pasted text");
    }
}

void TransferFromXclip(benchmark::State& state, QString (*text)()) {
    const Xclip xclip(text());
    if (!xclip.held()) {
        state.SkipWithError("needs QT_QPA_PLATFORM=xcb and xclip");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            QApplication::clipboard()->mimeData()->data(QStringLiteral("text/plain")).size());
    }
}

BENCHMARK_CAPTURE(InTheBox, ascii_10_8MB, Ascii)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(InTheBox, cyrillic_18MB, Cyrillic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(InTheBox, marks_10_8MB, Marks)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FromXclip, ascii_10_8MB, Ascii)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FromXclip, cyrillic_18MB, Cyrillic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FromXclip, marks_10_8MB, Marks)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TransferFromXclip, ascii_10_8MB, Ascii)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TransferFromXclip, cyrillic_18MB, Cyrillic)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TransferFromXclip, marks_10_8MB, Marks)->Unit(benchmark::kMillisecond);

} // namespace
