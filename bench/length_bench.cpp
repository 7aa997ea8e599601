// The status line's update in the real main window, on the largest block the
// window takes (14 lines of 47 characters), after a choice of Settings and
// after a typed key, side by side with a plain Start's run of the view. Goals
// on the development machine: an update under 50 us, so that it fits any
// keystroke's frame, and a typed key with its update under 20 us.
#include "app/color_editor.h"
#include "app/main_dialog.h"
#include "core/legibility.h"
#include "memory_presets_store.h"
#include "memory_settings_store.h"
#include "platform/canvas_widget.h"
#include "platform/dialog_template.h"
#include "platform/menu_template.h"
#include "platform/text_box.h"
#include "recording_services.h"
#include "view/view_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTextCursor>
#include <benchmark/benchmark.h>

namespace {

using hueloom::CMainDialog;

QString LargestText() {
    const QString alphabet =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QStringList lines;
    for (int r = 0; r < 14; ++r) {
        QString line;
        for (int i = 0; i < 47; ++i) {
            line += alphabet[(r + i) % alphabet.size()];
        }
        lines << line;
    }
    return lines.join(u'\n');
}

struct Window {
    hueloom::RecordingServices services;
    hueloom::testing::MemorySettingsStore settings;
    hueloom::testing::MemoryPresetsStore presets;
    CMainDialog dialog{services, settings, presets, QIcon()};

    Window() {
        hueloom::Control<hueloom::TextBox>(dialog.clientArea(), CMainDialog::kTextBox)
            ->SetText(LargestText());
    }

    QAction* Item(int command) const {
        return hueloom::FindCommand(
            dialog.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly), command);
    }
};

// One choice of the Settings menu, as the user makes it, and the update of
// the status line that follows; the item is toggled on and off in turn.
void StatusUpdate(benchmark::State& state, bool fit) {
    Window window;
    if (fit) {
        hueloom::Savings savings;
        savings.limit = 10'000;
        savings.fit = true;
        window.dialog.SetSavings(savings);
    }
    QAction* keepSpaces = window.Item(CMainDialog::kKeepSpacesCommand);
    for (auto _ : state) {
        keepSpaces->trigger();
    }
}

// A key typed at the end of the box, as the user types it, with the update of
// the status line that follows: a letter on a block one letter short of the
// largest, then Backspace, in turn.
void TypedKey(benchmark::State& state) {
    Window window;
    auto* box = window.dialog.findChild<hueloom::TextBox*>();
    box->SetText(LargestText().chopped(1));
    box->moveCursor(QTextCursor::End);
    const auto type = [box](Qt::Key key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(box, &press);
        QApplication::sendEvent(box, &release);
    };
    const QString before = box->toPlainText();
    type(Qt::Key_X, QStringLiteral("x"));
    if (box->toPlainText() != before + u'x') {
        state.SkipWithError("the box did not take the typed letter");
        return;
    }
    bool letter = false;
    for (auto _ : state) {
        if (letter) {
            type(Qt::Key_X, QStringLiteral("x"));
        } else {
            type(Qt::Key_Backspace, QStringLiteral("\b"));
        }
        letter = !letter;
    }
}

// What one press of Start does before the view shows: read the block, make
// the HTML and the glyphs, draw them and copy the HTML.
void PlainStart(benchmark::State& state) {
    Window window;
    for (auto _ : state) {
        hueloom::CViewDialog view(window.dialog.Request(),
                                  window.dialog.colorEditor().color(hueloom::ColorSlot::Background),
                                  window.services, &window.dialog);
        benchmark::DoNotOptimize(view.html().data());
    }
}

// The legibility check that every update of the status line runs, alone, on
// the same block and colours. Goal: at most a fifth of StatusUpdate/Plain.
void LegibilityCheck(benchmark::State& state) {
    Window window;
    const hueloom::GradientRequest request = window.dialog.Request();
    const hueloom::Rgb background =
        window.dialog.colorEditor().color(hueloom::ColorSlot::Background);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            hueloom::CheckLegibility(request, background, hueloom::kDefaultMinContrast));
    }
}

BENCHMARK_CAPTURE(StatusUpdate, Plain, false)->Unit(benchmark::kMicrosecond);
BENCHMARK(LegibilityCheck)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StatusUpdate, FittedInto10000, true)->Unit(benchmark::kMicrosecond);
BENCHMARK(TypedKey)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainStart)->Unit(benchmark::kMicrosecond);

} // namespace
