// The main window by keyboard: the tab order, the menu bar reached with Alt,
// F10 and the arrow keys, and the key that closes the view, which must stop
// there. Sweeping the menus with the mouse is tested end to end.
#include "app/length_limit_dialog.h"
#include "platform/canvas_widget.h"
#include "platform/menu_template.h"
#include "support/utf8_texts.h"
#include "support/window_driver.h"
#include "view/view_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace hueloom;
using hueloom::testing::MainWindowFixture;
using hueloom::testing::Texts;

namespace {

using D = CMainDialog;

QMenuBar* MenuBarOf(const CMainDialog& dialog) {
    return dialog.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
}

QString ActiveMenu(const QMenuBar* bar) {
    return bar->activeAction() ? bar->activeAction()->text() : QString();
}

// A key as the window system delivers it to the focused control: auto-repeated
// or not, with its time stamp; false when no control has the focus.
bool SendKey(QEvent::Type type, bool autoRepeat, quint64 timestamp) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) {
        return false;
    }
    QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), autoRepeat);
    event.setTimestamp(timestamp);
    QApplication::sendEvent(focus, &event);
    return true;
}

void KeyToFocus(Qt::Key key) {
    QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                        : QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, key);
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void tabFollowsTheTemplate_data();
    void tabFollowsTheTemplate();
    void oneMenuBarWithHelpAtItsRightEnd();
    void altAndF10SelectFiles_data();
    void altAndF10SelectFiles();
    void arrowsCycleTheMenus_data();
    void arrowsCycleTheMenus();
    void settingsAreShortMenusWithMnemonics();
    void lengthLimitByItsMnemonics();
    void keyThatClosesTheViewStopsThere_data();
    void keyThatClosesTheViewStopsThere();
};

void TestKeyboard::tabFollowsTheTemplate_data() {
    QTest::addColumn<bool>("backwards");
    QTest::newRow("Tab") << false;
    QTest::newRow("Shift+Tab") << true;
}

// Every radio button is a tab stop of its own, in the template's order.
void TestKeyboard::tabFollowsTheTemplate() {
    QFETCH(bool, backwards);
    QList<int> order{D::kFirstColorRadio, D::kLastColorRadio, D::kBackgroundColorRadio,
                     D::kFirstHexEdit,    D::kLastHexEdit,    D::kBackgroundHexEdit,
                     D::kGreenSlider,     D::kRedSlider,      D::kBlueSlider,
                     D::kStartButton,     D::kDirectionList,  D::kTextBox,
                     D::kFirstColorRadio};
    if (backwards) {
        std::reverse(order.begin(), order.end());
    }
    MainWindowFixture window;
    QWidget* first = window.control<QWidget>(order.first());
    first->setFocus();
    QTRY_VERIFY(first->hasFocus());
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(QApplication::focusWidget(), window.control<QWidget>(order.at(i)));
    }
}

void TestKeyboard::oneMenuBarWithHelpAtItsRightEnd() {
    MainWindowFixture window;
    QCOMPARE(window.dialog->findChildren<QMenuBar*>().size(), 1);
    const QMenuBar* bar = MenuBarOf(*window.dialog);
    QStringList menus;
    for (const QAction* action : bar->actions()) {
        if (!action->isSeparator()) {
            menus << action->text();
        }
    }
    QCOMPARE(menus, Texts({"Files", "Settings", "Help"}));
    const QRect help = bar->actionGeometry(bar->actions().last());
    QVERIFY2(help.right() >= bar->width() - 12, qPrintable(QString::number(help.right())));
    QVERIFY(help.left() > bar->actionGeometry(bar->actions().at(1)).right() + 100);
}

void TestKeyboard::altAndF10SelectFiles_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Alt") << int(Qt::Key_Alt) << false;
    QTest::newRow("F10") << int(Qt::Key_F10) << true;
}

// Alt selects Files, drawn highlighted, without opening it; F10 opens it, as
// on the common Linux desktops. Esc steps back out.
void TestKeyboard::altAndF10SelectFiles() {
    QFETCH(int, key);
    QFETCH(bool, opens);
    MainWindowFixture window;
    QMenuBar* bar = MenuBarOf(*window.dialog);
    const QImage before = bar->grab().toImage();
    KeyToFocus(Qt::Key(key));
    QCOMPARE(ActiveMenu(bar), QStringLiteral("Files"));
    QTRY_COMPARE(QApplication::activePopupWidget() != nullptr, opens);
    QVERIFY(bar->grab().toImage() != before);
    for (int i = 0; i < 2 && !ActiveMenu(bar).isEmpty(); ++i) {
        KeyToFocus(Qt::Key_Escape);
    }
    QCOMPARE(ActiveMenu(bar), QString());
    QVERIFY(window.dialog->isVisible());
}

void TestKeyboard::arrowsCycleTheMenus_data() {
    QTest::addColumn<bool>("open");
    QTest::newRow("closed menus") << false;
    QTest::newRow("open menus") << true;
}

void TestKeyboard::arrowsCycleTheMenus() {
    QFETCH(bool, open);
    MainWindowFixture window;
    QMenuBar* bar = MenuBarOf(*window.dialog);
    KeyToFocus(Qt::Key_Alt);
    QCOMPARE(ActiveMenu(bar), QStringLiteral("Files"));
    if (open) {
        KeyToFocus(Qt::Key_Down);
        QTRY_VERIFY(QApplication::activePopupWidget());
    }
    // In an open menu, Right first opens the submenu under the selection
    // (Settings > Language) and only then goes on to the next menu.
    const QStringList right = open ? Texts({"Settings", "Settings", "Help", "Files"})
                                   : Texts({"Settings", "Help", "Files", "Settings"});
    for (const QString& menu : right) {
        KeyToFocus(Qt::Key_Right);
        QCOMPARE(ActiveMenu(bar), menu);
        if (open) {
            QTRY_VERIFY(QApplication::activePopupWidget());
        }
    }
    const QStringList left =
        open ? Texts({"Help", "Settings", "Files"}) : Texts({"Files", "Help", "Settings"});
    for (const QString& menu : left) {
        KeyToFocus(Qt::Key_Left);
        QCOMPARE(ActiveMenu(bar), menu);
    }
    KeyToFocus(Qt::Key_Escape);
    if (open) {
        KeyToFocus(Qt::Key_Escape);
    }
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QVERIFY(window.dialog->isVisible());
}

namespace {

// The mnemonic letter of a menu text ("&Mirror": M), or none.
QChar Mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == u'&') {
            if (text.at(i + 1) != u'&') {
                return text.at(i + 1).toUpper();
            }
            ++i;
        }
    }
    return {};
}

// The menus' own items, which carry no mnemonic; every item added to them
// has one, unique within its menu.
void CheckMnemonics(const QMenu* menu, QStringList& faults) {
    static const QStringList kWithout{QStringLiteral("Exit"),    QStringLiteral("Language"),
                                      QStringLiteral("English"), QStringLiteral("Russian"),
                                      QStringLiteral("Help"),    QStringLiteral("About")};
    QList<QChar> seen;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            continue;
        }
        const QChar letter = Mnemonic(action->text());
        if (kWithout.contains(action->text())) {
            continue;
        }
        if (letter.isNull() || seen.contains(letter)) {
            faults << menu->title() + QStringLiteral(" > ") + action->text();
        }
        seen << letter;
        if (action->menu()) {
            CheckMnemonics(action->menu(), faults);
        }
    }
}

} // namespace

// Settings opens with Language, then a few short groups; every item that is
// not one of the menus' first ones is reached by a letter. Presets is a list
// of the user's as long as they make it, beside its two commands.
void TestKeyboard::settingsAreShortMenusWithMnemonics() {
    MainWindowFixture window;
    const QMenuBar* bar = MenuBarOf(*window.dialog);
    QStringList faults;
    const QMenu* settings = nullptr;
    for (const QAction* action : bar->actions()) {
        if (action->menu()) {
            CheckMnemonics(action->menu(), faults);
        }
        if (action->text() == QStringLiteral("Settings")) {
            settings = action->menu();
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u", ")));
    QVERIFY(settings);
    const QList<QAction*> groups = settings->actions();
    QCOMPARE(groups.first()->text(), QStringLiteral("Language"));
    // Language, Gradient, Presets, Output, Length, Readability and Style.
    QVERIFY2(groups.size() <= 7, qPrintable(QString::number(groups.size())));
    for (const QAction* group : groups) {
        QVERIFY2(group->menu(), qPrintable(group->text()));
        if (group->text() != QStringLiteral("&Presets")) {
            QVERIFY2(group->menu()->actions().size() <= 8, qPrintable(group->text()));
        }
    }
}

// F10, Right to Settings, then L and L: the length limit dialog.
void TestKeyboard::lengthLimitByItsMnemonics() {
    MainWindowFixture window;
    QMenuBar* bar = MenuBarOf(*window.dialog);
    window.dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.dialog.get()));
    KeyToFocus(Qt::Key_F10);
    QTRY_VERIFY(QApplication::activePopupWidget());
    KeyToFocus(Qt::Key_Right);
    QCOMPARE(ActiveMenu(bar), QStringLiteral("Settings"));
    QTRY_VERIFY(QApplication::activePopupWidget());
    KeyToFocus(Qt::Key_L);
    QTRY_VERIFY(QApplication::activePopupWidget() &&
                QApplication::activePopupWidget()->parentWidget() != bar);
    bool opened = false;
    hueloom::testing::AnswerNextModal([&opened](QWidget* modal) {
        opened = qobject_cast<LengthLimitDialog*>(modal) != nullptr;
        modal->close();
    });
    KeyToFocus(Qt::Key_L);
    QTRY_VERIFY(opened);
}

void TestKeyboard::keyThatClosesTheViewStopsThere_data() {
    QTest::addColumn<int>("focusId");
    QTest::addColumn<int>("repeats");
    // Under X11 a repeat may come as a release and a press with the same
    // time stamp that Qt does not mark as repeated.
    QTest::addColumn<bool>("marked");
    QTest::newRow("pressed, radio button") << int(D::kFirstColorRadio) << 0 << true;
    QTest::newRow("held, radio button") << int(D::kFirstColorRadio) << 5 << true;
    QTest::newRow("held, Start") << int(D::kStartButton) << 5 << true;
    QTest::newRow("held, slider") << int(D::kRedSlider) << 5 << true;
    QTest::newRow("held, unmarked repeats") << int(D::kFirstColorRadio) << 5 << false;
}

// Return on the view's OK closes the view; its auto-repeat and its release
// go to the main window, which must neither end nor start again.
void TestKeyboard::keyThatClosesTheViewStopsThere() {
    QFETCH(int, focusId);
    QFETCH(int, repeats);
    QFETCH(bool, marked);
    MainWindowFixture window;
    QWidget* focus = window.control<QWidget>(focusId);
    focus->setFocus();
    QTRY_VERIFY(focus->hasFocus());
    bool closedByKey = false;
    hueloom::testing::AnswerNextModal([&closedByKey](QWidget* view) {
        view->activateWindow();
        QTRY_VERIFY(view->isActiveWindow());
        closedByKey = SendKey(QEvent::KeyPress, false, 1000) && !view->isVisible();
    });
    window.dialog->OnStart();
    QVERIFY(closedByKey);
    window.dialog->activateWindow();
    QTRY_VERIFY(window.dialog->isActiveWindow());
    // A view that the key opens again is closed, so that the test goes on.
    int reopened = 0;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&reopened] {
        if (QWidget* modal = QApplication::activeModalWidget(); qobject_cast<CViewDialog*>(modal)) {
            ++reopened;
            modal->close();
        }
    });
    closer.start(5);
    quint64 time = 1500;
    for (int i = 0; i < repeats; ++i, time += 33) {
        QVERIFY(SendKey(QEvent::KeyRelease, marked, time));
        QVERIFY(SendKey(QEvent::KeyPress, marked, time));
    }
    QVERIFY(SendKey(QEvent::KeyRelease, false, time + 10));
    QTest::qWait(50);
    QVERIFY(window.dialog->isVisible());
    QCOMPARE(reopened, 0);
    QCOMPARE(window.services.clipboardTexts.size(), 2);

    // The next press is a new one and does what Enter does there.
    if (focusId == D::kFirstColorRadio) {
        QVERIFY(SendKey(QEvent::KeyPress, false, time + 1000));
        QVERIFY(!window.dialog->isVisible());
    }
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
