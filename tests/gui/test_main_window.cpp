// The main window as a user finds it after start-up, its first automatic
// Start, and the keys that close it.
#include "app/color_editor.h"
#include "platform/canvas_widget.h"
#include "platform/colors.h"
#include "platform/hex_field.h"
#include "platform/menu_template.h"
#include "platform/text_box.h"
#include "platform/trackbar.h"
#include "support/expected_html.h"
#include "support/window_driver.h"

#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace hueloom;
using hueloom::testing::MainWindowFixture;

namespace {

// Checks the main window from outside: its state after start-up, the one copy made by its first
// paint, the canvas colour where nothing is drawn, and which keys close it. Each test builds its
// own MainWindowFixture, which gives access to the dialog, to its controls by id and to the texts
// that Start sends to the clipboard. The number of those texts is the evidence for how often Start
// ran: one after start-up, two after a further press. The banner below is both the expected text
// of the box and, through BannerHtml, the source of the first expected copy.
const char* const kBanner = "\r\n\r\n\r\n\r\n\r\n\r\n         The Hueloom program ver 4.0";

std::string BannerHtml() {
    // One empty line for each of the six line breaks that open kBanner; the caption is then the
    // seventh line. Change both together.
    std::vector<std::string> lines(6);
    lines.push_back("         The Hueloom program ver 4.0");
    return hueloom::testing::ExpectedHtml(lines);
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void startUpState();
    void firstPaintStartsOnceWithTheBanner();
    void undrawnAreasShowTheMenuColour();
    void closingKeys_data();
    void closingKeys();
    void enterOnStartPressesStart();
};

void TestMainWindow::startUpState() {
    MainWindowFixture window;
    CMainDialog& dialog = *window.dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Hueloom ver 4.0"));
    QVERIFY(window.control<QRadioButton>(CMainDialog::kFirstColorRadio)->isChecked());
    QVERIFY(!window.control<QRadioButton>(CMainDialog::kLastColorRadio)->isChecked());
    QVERIFY(!window.control<QRadioButton>(CMainDialog::kBackgroundColorRadio)->isChecked());
    QCOMPARE(window.control<HexField>(CMainDialog::kFirstHexEdit)->Text(),
             QStringLiteral("FF0000"));
    QCOMPARE(window.control<HexField>(CMainDialog::kLastHexEdit)->Text(), QStringLiteral("0000FF"));
    QCOMPARE(window.control<HexField>(CMainDialog::kBackgroundHexEdit)->Text(),
             QStringLiteral("FFCC00"));
    // The sliders show the slot whose radio button is on, here the first: FF0000 gives 255, 0, 0.
    QCOMPARE(window.control<Trackbar>(CMainDialog::kRedSlider)->Position(), 255);
    QCOMPARE(window.control<Trackbar>(CMainDialog::kGreenSlider)->Position(), 0);
    QCOMPARE(window.control<Trackbar>(CMainDialog::kBlueSlider)->Position(), 0);
    QCOMPARE(dialog.colorEditor().color(ColorSlot::First), (Rgb{0xFF, 0, 0}));
    QCOMPARE(dialog.colorEditor().color(ColorSlot::Last), (Rgb{0, 0, 0xFF}));
    QCOMPARE(dialog.colorEditor().color(ColorSlot::Background), (Rgb{0xFF, 0xCC, 0}));

    auto* list = window.control<QComboBox>(CMainDialog::kDirectionList);
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(list->currentText(), QStringLiteral("On a diagonal from below to upwards"));
    QCOMPARE(dialog.language(), QStringLiteral("ENGLISH"));
    // Only direct children are searched, so a menu bar deeper in the dialog would not be found in
    // its place.
    const auto* menu = dialog.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(FindCommand(menu, CMainDialog::kEnglishCommand)->isChecked());
    QVERIFY(!FindCommand(menu, CMainDialog::kRussianCommand)->isChecked());

    QCOMPARE(window.control<QLabel>(CMainDialog::kTextPrompt)->text(),
             QStringLiteral("Type the necessary text:"));
    QCOMPARE(window.control<QRadioButton>(CMainDialog::kFirstColorRadio)->text(),
             QStringLiteral("First color"));
    QCOMPARE(window.control<QPushButton>(CMainDialog::kStartButton)->text(),
             QStringLiteral("Start"));
    QCOMPARE(window.control<TextBox>(CMainDialog::kTextBox)->Text(), QString::fromLatin1(kBanner));
    // Lines count from 0, so 6 is the caption after the six empty lines.
    QCOMPARE(window.control<TextBox>(CMainDialog::kTextBox)->DisplayedLine(6),
             QStringLiteral("         The Hueloom program ver 4.0"));
}

void TestMainWindow::firstPaintStartsOnceWithTheBanner() {
    MainWindowFixture window;
    // The fixture has already shown the window, so the automatic Start is over and has left its
    // one copy.
    QCOMPARE(window.services.clipboardTexts.size(), 1);
    QCOMPARE(window.services.clipboardTexts.first().toStdString(), BannerHtml());

    // Later paints only copy the canvas.
    window.dialog->hide();
    // Hiding and showing brings a new paint from the window system, and repaint() below asks for
    // one directly.
    window.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.dialog.get()));
    window.dialog->clientArea()->repaint();
    // Gives a Start that a paint might have queued the time to run; without the wait the count
    // could be read too early.
    QTest::qWait(50);
    QCOMPARE(window.services.clipboardTexts.size(), 1);
    QVERIFY(window.dialog->isVisible());
}

void TestMainWindow::undrawnAreasShowTheMenuColour() {
    MainWindowFixture window;
    const QImage& canvas = window.dialog->canvas().image();
    // Four points where nothing is drawn: the corner and three further in.
    for (const QPoint point : {QPoint(0, 0), QPoint(300, 300), QPoint(36, 169), QPoint(177, 256)}) {
        QCOMPARE(canvas.pixelColor(point), MenuColor());
    }
    // The canvas has the size of the screen, not of the window.
    QCOMPARE(canvas.size(), QGuiApplication::primaryScreen()->size());
}

void TestMainWindow::closingKeys_data() {
    QTest::addColumn<int>("focusId");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("result");
    using D = CMainDialog;
    // The casts to int are needed because a row's values must have exactly the type of their
    // column, and the ids and keys are enum values.
    QTest::newRow("Esc") << int(D::kFirstColorRadio) << int(Qt::Key_Escape) << true
                         << int(QDialog::Rejected);
    QTest::newRow("Enter on a radio button")
        << int(D::kLastColorRadio) << int(Qt::Key_Return) << true << int(QDialog::Accepted);
    QTest::newRow("Enter on a slider")
        << int(D::kGreenSlider) << int(Qt::Key_Enter) << true << int(QDialog::Accepted);
    QTest::newRow("Enter on the closed list")
        << int(D::kDirectionList) << int(Qt::Key_Return) << true << int(QDialog::Accepted);
    // Where the window stays open the last column is not compared; it is there only to fill the
    // row.
    QTest::newRow("Enter in the text box")
        << int(D::kTextBox) << int(Qt::Key_Return) << false << int(QDialog::Rejected);
    QTest::newRow("Enter in a hex field")
        << int(D::kBackgroundHexEdit) << int(Qt::Key_Return) << false << int(QDialog::Rejected);
}

void TestMainWindow::closingKeys() {
    QFETCH(int, focusId);
    QFETCH(int, key);
    QFETCH(bool, closes);
    QFETCH(int, result);
    MainWindowFixture window;
    QWidget* target = window.control<QWidget>(focusId);
    target->setFocus();
    // The focus can arrive later than the call that asks for it, so the check is repeated until it
    // holds or times out. A key sent earlier could meet a control without the focus.
    QTRY_VERIFY(target->hasFocus());
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(window.dialog->isVisible(), !closes);
    if (closes) {
        QCOMPARE(window.dialog->result(), result);
    }
    // Still the one copy from the first paint: Enter closed the window or went into the field, and
    // did not press Start.
    QCOMPARE(window.services.clipboardTexts.size(), 1);
}

void TestMainWindow::enterOnStartPressesStart() {
    MainWindowFixture window;
    auto* start = window.control<QPushButton>(CMainDialog::kStartButton);
    start->setFocus();
    QTRY_VERIFY(start->hasFocus());
    bool viewOpened = false;
    // Set up before the key is sent, because the view opens as a result of the key and something
    // must close it. The flag is captured by reference and has to outlive the callback.
    hueloom::testing::AnswerNextModal([&viewOpened](QWidget* view) {
        viewOpened = true;
        view->close();
    });
    QTest::keyClick(start, Qt::Key_Return);
    QTRY_VERIFY(viewOpened);
    QVERIFY(window.dialog->isVisible());
    // The automatic copy of the first paint and the one from this key.
    QCOMPARE(window.services.clipboardTexts.size(), 2);
}

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
