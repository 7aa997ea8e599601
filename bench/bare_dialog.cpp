// The reference for the main window's start-up: a QDialog with the same
// widgets (the same Qt classes, as many of each, at the same pixel
// rectangles, with the same captions and text, and the menus of the window's
// own menu table) started the same way, by QApplication and exec(), but with
// none of Hueloom's own code: no canvas, no translation, no fonts of its own,
// no colour editor. It reports and ends at the end of its first paint, as
// window_probe does.
#include "bench/first_paint.h"
#include "bench/startup_report.h"
#include "hueloom_version.h"
#include "res/templates.h"

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStatusBar>
#include <QTextEdit>
#include <QVBoxLayout>
#include <utility>
#include <vector>

namespace {

using hueloom::bench::Clock;

QSlider* ChannelSlider(QWidget* client) {
    auto* slider = new QSlider(Qt::Horizontal, client);
    slider->setRange(0, 255);
    return slider;
}

// The main window's controls, in its order, at its rectangles in pixels.
void AddControls(QWidget* client) {
    (new QRadioButton(QStringLiteral("First color"), client))->setGeometry(18, 16, 147, 17);
    (new QRadioButton(QStringLiteral("Last color"), client))->setGeometry(20, 62, 163, 16);
    (new QRadioButton(QStringLiteral("Background color"), client))->setGeometry(20, 111, 166, 16);
    (new QPlainTextEdit(QStringLiteral("FF0000"), client))->setGeometry(36, 34, 54, 20);
    (new QPlainTextEdit(QStringLiteral("0000FF"), client))->setGeometry(36, 78, 54, 20);
    (new QPlainTextEdit(QStringLiteral("FFCC00"), client))->setGeometry(36, 127, 54, 19);
    ChannelSlider(client)->setGeometry(33, 218, 150, 16);
    ChannelSlider(client)->setGeometry(32, 180, 150, 17);
    ChannelSlider(client)->setGeometry(33, 257, 150, 16);
    (new QLabel(QStringLiteral("R"), client))->setGeometry(23, 176, 12, 13);
    (new QLabel(QStringLiteral("G"), client))->setGeometry(23, 215, 12, 13);
    (new QLabel(QStringLiteral("B"), client))->setGeometry(24, 254, 12, 13);
    (new QPushButton(QStringLiteral("Start"), client))->setGeometry(18, 293, 75, 22);
    (new QLabel(QStringLiteral("Type the necessary text:"), client))->setGeometry(197, 16, 259, 15);
    auto* directions = new QComboBox(client);
    directions->addItems({QStringLiteral("On a diagonal from below to upwards"),
                          QStringLiteral("On a diagonal from above to downwards "),
                          QStringLiteral("From left to right"),
                          QStringLiteral("From above to downwards")});
    directions->setGeometry(197, 278, 217, directions->sizeHint().height());
    auto* text = new QTextEdit(client);
    text->setPlainText(
        QStringLiteral("\n\n\n\n\n\n         The Hueloom program ver " HUELOOM_VERSION));
    text->setGeometry(197, 36, 385, 231);
}

// The main window's menus, item for item from its own table, built with
// Qt alone: no translation, no menu style of ours, no F10.
QMenuBar* MenuBar(QWidget* window) {
    auto* bar = new QMenuBar(window);
    std::vector<QMenu*> open; // the pop-up at each depth
    bool atRight = false;
    for (const hueloom::MenuEntry& entry : hueloom::kMainMenu.entries) {
        open.resize(static_cast<std::size_t>(entry.depth));
        if (entry.kind == hueloom::MenuItemKind::Separator) {
            open.back()->addSeparator();
        } else if (entry.command == 0 && entry.depth > 0) {
            open.push_back(open.back()->addMenu(QString::fromUtf8(entry.text)));
        } else if (entry.command == 0) {
            if (entry.atRight && !std::exchange(atRight, true)) {
                bar->addSeparator();
            }
            open.push_back(bar->addMenu(QString::fromUtf8(entry.text)));
        } else {
            QAction* item = open.back()->addAction(QString::fromUtf8(entry.text));
            item->setCheckable(entry.checked || entry.kind != hueloom::MenuItemKind::Plain);
            item->setChecked(entry.checked);
            if (entry.kind == hueloom::MenuItemKind::Radio) {
                auto* group = open.back()->findChild<QActionGroup*>();
                (group ? group : new QActionGroup(open.back()))->addAction(item);
            }
            if (entry.shortcut) {
                item->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
            }
        }
    }
    return bar;
}

} // namespace

int main(int argc, char** argv) {
    const Clock::time_point mainBegan = Clock::now();
    QApplication app(argc, argv);
    QDialog dialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(QStringLiteral("Hueloom ver " HUELOOM_VERSION));
    auto* client = new QWidget(&dialog);
    client->setFixedSize(603, 328);
    AddControls(client);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setMenuBar(MenuBar(&dialog));
    layout->addWidget(client);
    // The status line under the client area, with its one label.
    auto* status = new QStatusBar(&dialog);
    status->setSizeGripEnabled(false);
    status->setFixedHeight(20);
    status->addWidget(new QLabel(QStringLiteral("17,822 characters"), status), 1);
    layout->addWidget(status);

    hueloom::bench::FirstPaintWatcher watcher(
        [&](QWidget* window) { hueloom::bench::ReportStartUpAndExit(*window, mainBegan); });
    app.installEventFilter(&watcher);
    dialog.exec();
    return 0;
}
