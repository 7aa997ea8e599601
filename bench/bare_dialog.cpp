// The reference for the main window's start-up: a QDialog with the same
// widgets (the same Qt classes, as many of each, at the same pixel
// rectangles, with the same captions, menus and text) started the same way,
// by QApplication and exec(), but with none of Hueloom's own code: no canvas,
// no translation, no fonts of its own, no colour editor. It reports and ends at
// the end of its first paint, as window_probe does.
#include "bench/first_paint.h"
#include "bench/startup_report.h"
#include "hueloom_version.h"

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

// Files, Settings > Language and Output, and Help in a bar of its own at the
// right, as the main window has them.
QMenuBar* MenuBar(QWidget* window) {
    auto* bar = new QMenuBar(window);
    QMenu* files = bar->addMenu(QStringLiteral("Files"));
    files->addAction(QStringLiteral("Save As..."))
        ->setShortcut(QKeySequence::fromString(QStringLiteral("Ctrl+S")));
    files->addAction(QStringLiteral("Exit"));
    QMenu* settings = bar->addMenu(QStringLiteral("Settings"));
    QMenu* language = settings->addMenu(QStringLiteral("Language"));
    for (const QString& name : {QStringLiteral("English"), QStringLiteral("Russian")}) {
        QAction* action = language->addAction(name);
        action->setCheckable(true);
        action->setChecked(name == QLatin1String("English"));
    }
    QMenu* output = settings->addMenu(QStringLiteral("Output"));
    auto* formats = new QActionGroup(output);
    for (const QString& name : {QStringLiteral("HTML font"), QStringLiteral("HTML span"),
                                QStringLiteral("BBCode"), QStringLiteral("Chat codes")}) {
        QAction* action = output->addAction(name);
        action->setCheckable(true);
        action->setChecked(name == QLatin1String("HTML font"));
        formats->addAction(action);
    }
    output->addSeparator();
    output->addAction(QStringLiteral("Copy as formatted text too"))->setCheckable(true);
    auto* right = new QMenuBar(bar);
    QMenu* help = right->addMenu(QStringLiteral("Help"));
    help->addAction(QStringLiteral("Help"));
    help->addAction(QStringLiteral("About"));
    bar->setCornerWidget(right, Qt::TopRightCorner);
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
