// Settings > Colors...: the gradient's stops edited beside the main window, by
// keys and clicks, and what Start, the status line and the remembered
// settings make of them.
#include "app/color_editor.h"
#include "app/color_stops_dialog.h"
#include "app/remembered_settings.h"
#include "platform/canvas_widget.h"
#include "platform/colors.h"
#include "platform/hex_field.h"
#include "platform/status_line.h"
#include "support/menu_driver.h"
#include "support/window_driver.h"

#include <QAccessible>
#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace hueloom;
using namespace Qt::StringLiterals;
using hueloom::testing::ChooseFromMenu;
using hueloom::testing::MainWindowFixture;

namespace {

using D = CMainDialog;

constexpr Rgb kRed{0xFF, 0x00, 0x00};
constexpr Rgb kGreen{0x00, 0xFF, 0x00};
constexpr Rgb kBlue{0x00, 0x00, 0xFF};
constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};

// Opens the dialog through the menu and returns it only once it is the active window, because
// later keys go to the widget that has the focus. Null means that the menu entry, the dialog or
// the activation was missing, so callers check it first. The dialog is a child of the main window
// and must not be used after the fixture is gone.
ColorStopsDialog* OpenColors(MainWindowFixture& window) {
    if (!ChooseFromMenu(window.dialog.get(), {u"Settings"_s, u"Gradient"_s, u"Colors..."_s})) {
        return nullptr;
    }
    auto* dialog = window.dialog->findChild<ColorStopsDialog*>();
    if (dialog == nullptr ||
        !QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; })) {
        return nullptr;
    }
    return dialog;
}

// Compares the text as the user sees it, without the mark for the keyboard letter, so "Add" finds
// a button whose text is "&Add". `shown` has to be in the dialog's current language; otherwise the
// result is null, after a warning that names the text.
QPushButton* Button(const ColorStopsDialog& dialog, const QString& shown) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (testing::ShownText(button->text()) == shown) {
            return button;
        }
    }
    qWarning("no button %s", qPrintable(shown));
    return nullptr;
}

// Alt and the button's letter, as a user presses a button by keyboard; Qt
// shows the press before the click comes.
bool PressByKey(ColorStopsDialog& dialog, const QString& shown) {
    // A menu choice or Start may have left another window active, and the key below reaches this
    // dialog's buttons only while it is the active one.
    dialog.activateWindow();
    if (!QTest::qWaitFor([&dialog] { return QApplication::activeWindow() == &dialog; })) {
        return false;
    }
    QPushButton* button = Button(dialog, shown);
    const QString text = button->text();
    // In "&Add" the mark is at 0 and the letter at 1. Qt's codes for the letter keys equal the
    // upper-case Latin letters, which makes the cast below valid. Without a mark indexOf() gives
    // -1, and the first letter is used.
    const QChar letter = text.at(text.indexOf(u'&') + 1).toUpper();
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(letter.unicode()),
                    Qt::AltModifier);
    // wait() counts only clicks that arrive after it is called, which fits because the click
    // follows the key press with a delay. A disabled button gives no click, and the result is
    // false once the time is up.
    return clicked.wait();
}

QStringList Rows(const ColorStopsDialog& dialog) {
    QStringList rows;
    const auto* list = dialog.findChild<QListWidget*>();
    for (int i = 0; i < list->count(); ++i) {
        rows << list->item(i)->text();
    }
    return rows;
}

void SelectRow(const ColorStopsDialog& dialog, int row) {
    auto* list = dialog.findChild<QListWidget*>();
    // The rectangle is in the viewport's coordinates, so the click has to go to the viewport and
    // not to the list. The row must exist, as its item is used directly.
    const QRect box = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
}

// Types six digits into a hex field over what it holds, as a user does.
void TypeHex(HexField* field, const QString& digits) {
    // The field takes no more than six characters, so its text is selected first and the first
    // digit replaces it. The remaining digits are edits of their own, and the stop passes through
    // the colours of the shorter texts.
    QTest::mouseClick(field->viewport(), Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, digits);
}

QRgb StripPixel(const ColorStopsDialog& dialog, int x) {
    const QLabel* strip = nullptr;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        // The strip has no name to search by, so it is recognised by its exact size. `x` must lie
        // within 0 to kStripWidth - 1.
        if (label->size() == QSize(ColorStopsDialog::kStripWidth, ColorStopsDialog::kStripHeight)) {
            strip = label;
        }
    }
    // The mask removes the alpha byte, which leaves RRGGBB, the form that Packed() builds.
    return strip->pixmap().toImage().pixel(x, ColorStopsDialog::kStripHeight / 2) & 0xFFFFFF;
}

QRgb Packed(Rgb color) {
    return (QRgb(color.red) << 16) | (QRgb(color.green) << 8) | color.blue;
}

// What Start must copy for the window's text and direction with these stops.
QString EngineOutput(const CMainDialog& window, const std::vector<Rgb>& stops) {
    // Starts from the window's own request and replaces only the stops, so a window that passed on
    // wrong stops would give a different text. The measuring function answers 8 for every string,
    // which keeps the fonts of the machine out of the expected result.
    GradientRequest request = window.Request();
    request.stops = stops;
    return QString::fromStdString(
        GenerateGradient(request, PreviewMetrics{16, [](std::string_view) { return 8; }}).output);
}

QString CopiedByStart(MainWindowFixture& window) {
    // Emptied first so that entry 0 is the first text this run copies. If nothing was copied,
    // value(0) gives an empty string and the comparison fails without an invalid access.
    window.services.clipboardTexts.clear();
    window.PressStart();
    return window.services.clipboardTexts.value(0);
}

} // namespace

// The dialog stays open beside the main window and both edit one list of stops, whose ends are the
// editor's First and Last. The tests therefore change one side and read the other. Each builds a
// fresh window, which starts with red and blue.
class TestColorStops : public QObject {
    Q_OBJECT

private slots:
    void opensWithTheFirstAndLastColor();
    void addTakesTheGradientsColorThere();
    void stopsColorStartTheStatusLineAndTheLength();
    void endsAreTheEditorsFirstAndLastColor();
    void removeAndMoveKeepTwoToSixteen();
    void swapReversesEveryStop();
    void chooseOpensQtsColorDialog();
    void stripFollowsSpaceAndMirror();
    void stopsAreRememberedWithTheColors();
    void damagedRememberedStopsGiveTheDefaults();
    void everyControlIsNamedAndReachedByKeyboard();
    void textsFollowTheLanguage();
};

void TestColorStops::opensWithTheFirstAndLastColor() {
    MainWindowFixture window;
    ColorStopsDialog* dialog = OpenColors(window);
    QVERIFY(dialog);
    QCOMPARE(Rows(*dialog), (QStringList{u"1. FF0000"_s, u"2. 0000FF"_s}));
    QCOMPARE(dialog->findChild<HexField*>()->Text(), u"FF0000"_s);
    // The end columns must show the pure end colours, so the gradient spans the strip from column
    // 0 to the last one with no margin.
    QCOMPARE(StripPixel(*dialog, 0), Packed(kRed));
    QCOMPARE(StripPixel(*dialog, ColorStopsDialog::kStripWidth - 1), Packed(kBlue));
    // Asking again brings the same dialog up.
    dialog->close();
    // Compares with the pointer kept from the first opening, so closing must only hide the dialog
    // and not delete it.
    QCOMPARE(OpenColors(window), dialog);
}

// With two stops in RGB, position 1 of 2 is the integer formula's middle:
// FF + (00 - FF) * 1 / 2 truncates to 80, 00 + FF / 2 to 7F.
void TestColorStops::addTakesTheGradientsColorThere() {
    MainWindowFixture window;
    ColorStopsDialog* dialog = OpenColors(window);
    QVERIFY(dialog);
    // Sampled before the stop is added, to compare column by column afterwards.
    QList<QRgb> before;
    for (int x = 0; x < ColorStopsDialog::kStripWidth; ++x) {
        before << StripPixel(*dialog, x);
    }
    QVERIFY(PressByKey(*dialog, u"Add"_s));
    QCOMPARE(Rows(*dialog), (QStringList{u"1. FF0000"_s, u"2. 80007F"_s, u"3. 0000FF"_s}));
    // Rows count from 0, so 1 is the stop shown as "2.". The new stop is selected at once, which
    // lets the user go on to change its colour.
    QCOMPARE(dialog->findChild<QListWidget*>()->currentRow(), 1);
    // Nothing visible changes: the strip is the same gradient to within a step.
    for (int x = 0; x < ColorStopsDialog::kStripWidth; ++x) {
        const QRgb now = StripPixel(*dialog, x);
        // The inserted colour is cut to whole values, 80007F, and each half is then worked out
        // from it. A column can therefore differ by one step from the undivided gradient, but not
        // by more.
        QVERIFY2(std::abs(qRed(now) - qRed(before[x])) <= 1 &&
                     std::abs(qBlue(now) - qBlue(before[x])) <= 1 && qGreen(now) == 0,
                 qPrintable(QString::number(x)));
    }
    // With the last stop selected, the new one goes before it.
    SelectRow(*dialog, 2);
    QTest::mouseClick(Button(*dialog, u"Add"_s), Qt::LeftButton);
    QCOMPARE(Rows(*dialog).size(), 4);
    // Adding after the last row would have changed the Last color. The new stop takes index 2
    // instead and pushes 0000FF on to the fourth place.
    QCOMPARE(Rows(*dialog).constLast(), u"4. 0000FF"_s);
    QCOMPARE(dialog->findChild<QListWidget*>()->currentRow(), 2);
    QCOMPARE(window.dialog->Stops().size(), 4u);
}

void TestColorStops::stopsColorStartTheStatusLineAndTheLength() {
    MainWindowFixture window;
    // Two stops are the plain case and show no count. This text is kept as the beginning that the
    // later one must extend.
    const QString twoColors = window.dialog->findChild<StatusLine*>()->Text();
    QVERIFY(!twoColors.contains(u"colors"_s));
    ColorStopsDialog* dialog = OpenColors(window);
    QVERIFY(dialog);
    QVERIFY(PressByKey(*dialog, u"Add"_s));
    // Add has selected the new stop, so the dialog's hex field now edits it. The second Add goes
    // in behind this one, which gives red, green, white, blue.
    TypeHex(dialog->findChild<HexField*>(), u"00ff00"_s);
    QVERIFY(PressByKey(*dialog, u"Add"_s));
    TypeHex(dialog->findChild<HexField*>(), u"FFFFFF"_s);
    const std::vector<Rgb> stops{kRed, kGreen, kWhite, kBlue};
    QCOMPARE(window.dialog->Stops(), stops);
    QCOMPARE(window.dialog->findChild<StatusLine*>()->Text(), twoColors + u" · 4 colors"_s);
    // The length is planned from a request of its own, so it is checked separately that the stops
    // arrive there.
    QCOMPARE(window.dialog->PlanLength().request.stops, stops);
    // The dialog is closed before Start, which shows that the stops belong to the window and do
    // not depend on the dialog being open.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QCOMPARE(CopiedByStart(window), EngineOutput(*window.dialog, stops));
}

// Each side shows at once what the other edits.
void TestColorStops::endsAreTheEditorsFirstAndLastColor() {
    MainWindowFixture window;
    ColorStopsDialog* dialog = OpenColors(window);
    QVERIFY(dialog);
    // The first stop is selected when the dialog opens, so typing here edits the First color.
    TypeHex(dialog->findChild<HexField*>(), u"00FF00"_s);
    QCOMPARE(window.control<HexField>(D::kFirstHexEdit)->Text(), u"00FF00"_s);
    QCOMPARE(window.dialog->colorEditor().color(ColorSlot::First), kGreen);

    // The dialog is still the active window, and a field of the main window can get the keyboard
    // focus only after the main window has been activated.
    window.dialog->activateWindow();
    QVERIFY(
        QTest::qWaitFor([&window] { return QApplication::activeWindow() == window.dialog.get(); }));
    TypeHex(window.control<HexField>(D::kLastHexEdit), u"FFFFFF"_s);
    QCOMPARE(Rows(*dialog), (QStringList{u"1. 00FF00"_s, u"2. FFFFFF"_s}));
    // The editor's sliders move the last colour too.
    QTest::keyClick(window.control<QWidget>(D::kRedSlider), Qt::Key_Home);
    QCOMPARE(Rows(*dialog).constLast(),
             HexText(window.dialog->colorEditor().color(ColorSlot::Last)).prepend(u"2. "_s));
    QVERIFY(window.dialog->colorEditor().color(ColorSlot::Last) != kWhite);
}

void TestColorStops::removeAndMoveKeepTwoToSixteen() {
    MainWindowFixture window;
    ColorStopsDialog* dialog = OpenColors(window);
    QVERIFY(dialog);
    QPushButton* add = Button(*dialog, u"Add"_s);
    QPushButton* remove = Button(*dialog, u"Remove"_s);
    // Two stops are the fewest allowed, so Remove is off from the start; Move up is off because
    // the first row is selected.
    QVERIFY(!remove->isEnabled());
    QVERIFY(!Button(*dialog, u"Move up"_s)->isEnabled());
    // 2 + 14 = 16, the most a gradient may have, at which Add is switched off.
    for (int i = 0; i < 14; ++i) {
        QVERIFY(PressByKey(*dialog, u"Add"_s));
    }
    QCOMPARE(Rows(*dialog).size(), 16);
    QVERIFY(!add->isEnabled());
    QCOMPARE(window.dialog->findChild<StatusLine*>()->Text().endsWith(u"16 colors"_s), true);

    // Moving the last stop up makes the one before it the Last color.
    SelectRow(*dialog, 15);
    QVERIFY(!Button(*dialog, u"Move down"_s)->isEnabled());
    // Index 14 is the last but one of 16. Read before the move, it is the colour that has to
    // become Last once blue has taken its place.
    const Rgb before = window.dialog->Stops()[14];
    QVERIFY(PressByKey(*dialog, u"Move up"_s));
    QCOMPARE(window.dialog->colorEditor().color(ColorSlot::Last), before);
    QCOMPARE(window.dialog->Stops()[14], kBlue);
    // No row is selected in between, so this works only if the selection went along with the moved
    // stop.
    QVERIFY(PressByKey(*dialog, u"Move down"_s));
    QCOMPARE(window.dialog->colorEditor().color(ColorSlot::Last), kBlue);

    // Removing the first stop makes the second the First color.
    SelectRow(*dialog, 0);
    const Rgb second = window.dialog->Stops()[1];
    QVERIFY(PressByKey(*dialog, u"Remove"_s));
    QCOMPARE(window.dialog->colorEditor().color(ColorSlot::First), second);
    // One stop is gone already: 16 - 1 - 13 = 2. No row is chosen between the presses, so a row
    // has to stay selected each time, and it must not be the last one, as blue is still Last at
    // the end.
    for (int i = 0; i < 13; ++i) {
        QVERIFY(PressByKey(*dialog, u"Remove"_s));
    }
    QCOMPARE(Rows(*dialog).size(), 2);
    QVERIFY(!remove->isEnabled());
    QCOMPARE(window.dialog->colorEditor().color(ColorSlot::Last), kBlue);
    QVERIFY(!window.dialog->findChild<StatusLine*>()->Text().contains(u"colors"_s));
}

void TestColorStops::swapReversesEveryStop() {
    // The fixture starts with these remembered settings. The middle stops are a list of their own
    // between the first and last colour, so the window opens with red, green, white, blue.
    MainWindowFixture window({{u"rememberColors"_s, u"true"_s},
                              {u"firstColor"_s, u"FF0000"_s},
                              {u"lastColor"_s, u"0000FF"_s},
                              {u"backgroundColor"_s, u"FFCC00"_s},
                              {u"direction"_s, u"diagonal-up"_s},
                              {u"middleColors"_s, u"00FF00,FFFFFF"_s}});
    ColorStopsDialog* dialog = OpenColors(window);
    QVERIFY(dialog);
    QVERIFY(ChooseFromMenu(window.dialog.get(),
                           {u"Settings"_s, u"Gradient"_s, u"Swap first and last colors"_s}));
    // The whole order is turned round, the middle stops included. Exchanging only the ends would
    // give blue, green, white, red.
    QCOMPARE(window.dialog->Stops(), (std::vector<Rgb>{kBlue, kWhite, kGreen, kRed}));
    QCOMPARE(Rows(*dialog),
             (QStringList{u"1. 0000FF"_s, u"2. FFFFFF"_s, u"3. 00FF00"_s, u"4. FF0000"_s}));
    QCOMPARE(window.control<HexField>(D::kFirstHexEdit)->Text(), u"0000FF"_s);
    QCOMPARE(window.control<HexField>(D::kLastHexEdit)->Text(), u"FF0000"_s);
}

// The colour dialog is Qt's own, which has "Pick Screen Color".
void TestColorStops::chooseOpensQtsColorDialog() {
    MainWindowFixture window;
    ColorStopsDialog* dialog = OpenColors(window);
    QVERIFY(dialog);
    SelectRow(*dialog, 1);
    bool hadPicker = false;
    // Set up before the button is pressed, because the colour dialog is modal and holds up the
    // code below until it is answered.
    testing::AnswerNextModal([&hadPicker](QWidget* modal) {
        auto* colors = qobject_cast<QColorDialog*>(modal);
        // A failed check in here leaves only this function, not the test. `hadPicker` then stays
        // false, and its check after the press stops the test.
        QVERIFY(colors);
        QCOMPARE(colors->currentColor(), QColor(0x00, 0x00, 0xFF));
        for (const QPushButton* button : colors->findChildren<QPushButton*>()) {
            hadPicker = hadPicker || testing::ShownText(button->text()) == u"Pick Screen Color"_s;
        }
        colors->setCurrentColor(QColor(0x12, 0x34, 0x56));
        QTest::keyClick(modal, Qt::Key_Return);
    });
    QVERIFY(PressByKey(*dialog, u"Choose..."_s));
    QVERIFY(hadPicker);
    QCOMPARE(window.dialog->colorEditor().color(ColorSlot::Last), (Rgb{0x12, 0x34, 0x56}));
    QCOMPARE(Rows(*dialog).constLast(), u"2. 123456"_s);
}

void TestColorStops::stripFollowsSpaceAndMirror() {
    MainWindowFixture window;
    ColorStopsDialog* dialog = OpenColors(window);
    QVERIFY(dialog);
    QVERIFY(ChooseFromMenu(window.dialog.get(), {u"Settings"_s, u"Gradient"_s, u"Mirror"_s}));
    // There and back: the middle is the Last color, the far end the First again.
    QCOMPARE(StripPixel(*dialog, ColorStopsDialog::kStripWidth / 2), Packed(kBlue));
    QCOMPARE(StripPixel(*dialog, ColorStopsDialog::kStripWidth - 1), Packed(kRed));
    // The mirrored strip runs from red to blue in its first half, so its quarter is the middle of
    // that run: about 80007F in RGB, with both channels far below 200.
    const QRgb rgbQuarter = StripPixel(*dialog, ColorStopsDialog::kStripWidth / 4);
    QVERIFY(ChooseFromMenu(window.dialog.get(),
                           {u"Settings"_s, u"Gradient"_s, u"Color space"_s, u"HSV"_s}));
    // Red to blue the short way in HSV passes magenta at full value: the
    // quarter is bright, where RGB's is the darker mix.
    const QRgb hsvQuarter = StripPixel(*dialog, ColorStopsDialog::kStripWidth / 4);
    // The sampled column can lie slightly past pure magenta, where red is already falling while
    // blue stays at 255. That is why red gets some room and blue none.
    QVERIFY(qRed(hsvQuarter) >= 250);
    QCOMPARE(qGreen(hsvQuarter), 0);
    QCOMPARE(qBlue(hsvQuarter), 255);
    QVERIFY(qRed(rgbQuarter) < 200 && qBlue(rgbQuarter) < 200);
}

void TestColorStops::stopsAreRememberedWithTheColors() {
    // Declared outside the block so that the settings outlive the first window, which is gone
    // before the second one is built from them.
    QMap<QString, QString> kept;
    {
        MainWindowFixture window;
        QVERIFY(ChooseFromMenu(window.dialog.get(),
                               {u"Settings"_s, u"Gradient"_s, u"Remember colors and direction"_s}));
        ColorStopsDialog* dialog = OpenColors(window);
        QVERIFY(dialog);
        QVERIFY(PressByKey(*dialog, u"Add"_s));
        TypeHex(dialog->findChild<HexField*>(), u"00FF00"_s);
        QTest::keyClick(dialog, Qt::Key_Escape);
        // Start is what saves the colours, so the settings are copied only after it.
        window.PressStart();
        kept = window.settings.values;
    }
    // Only the stops between the ends are kept under this key, since the first and last colour
    // have keys of their own.
    QCOMPARE(kept.value(setting_keys::kMiddleColors), u"00FF00"_s);
    MainWindowFixture again(kept);
    QCOMPARE(again.dialog->Stops(), (std::vector<Rgb>{kRed, kGreen, kBlue}));
    QVERIFY(again.dialog->findChild<StatusLine*>()->Text().endsWith(u"3 colors"_s));

    // Back to two stops, the key goes; and with remembering off, all of it.
    ColorStopsDialog* dialog = OpenColors(again);
    QVERIFY(dialog);
    SelectRow(*dialog, 1);
    QVERIFY(PressByKey(*dialog, u"Remove"_s));
    again.PressStart();
    // With two stops there is nothing in between, and the key is removed and not left with an old
    // or empty value, which a later start could read.
    QVERIFY(!again.settings.values.contains(setting_keys::kMiddleColors));
    QVERIFY(PressByKey(*dialog, u"Add"_s));
    again.PressStart();
    QVERIFY(again.settings.values.contains(setting_keys::kMiddleColors));
    QVERIFY(ChooseFromMenu(again.dialog.get(),
                           {u"Settings"_s, u"Gradient"_s, u"Remember colors and direction"_s}));
    // No Start comes before this check: switching the setting off clears the key at once.
    QVERIFY(!again.settings.values.contains(setting_keys::kMiddleColors));
}

void TestColorStops::damagedRememberedStopsGiveTheDefaults() {
    // In order: a comma with nothing after it, lower-case digits, letters that are no hex digits,
    // a lone comma, and fifteen colours, each valid by itself. With the two ends, fifteen would
    // make 17 stops, one over the limit of 16.
    const QStringList damaged{u"00FF00,"_s, u"00ff00"_s, u"GG0000"_s, u","_s,
                              u"000000,000000,000000,000000,000000,000000,000000,000000,"
                              u"000000,000000,000000,000000,000000,000000,000000"_s};
    for (const QString& middle : damaged) {
        MainWindowFixture window({{u"rememberColors"_s, u"true"_s},
                                  {u"firstColor"_s, u"00FF00"_s},
                                  {u"lastColor"_s, u"FFFFFF"_s},
                                  {u"backgroundColor"_s, u"FFCC00"_s},
                                  {u"direction"_s, u"diagonal-up"_s},
                                  {u"middleColors"_s, middle}});
        // The remembered ends are green and white and valid by themselves, yet red and blue are
        // expected: one damaged part makes the window drop the remembered stops as a whole and not
        // mix them with defaults.
        QCOMPARE(window.dialog->Stops(), (std::vector<Rgb>{kRed, kBlue}));
    }
}

// Tab reaches every control, and each has a name a screen reader reads.
void TestColorStops::everyControlIsNamedAndReachedByKeyboard() {
    MainWindowFixture window;
    ColorStopsDialog* dialog = OpenColors(window);
    QVERIFY(dialog);
    // With the middle one of three stops selected, every button can act.
    QVERIFY(PressByKey(*dialog, u"Add"_s));
    QList<QWidget*> reached;
    // Tab goes round in a circle, so the exact number does not matter as long as it is no smaller
    // than the number of controls. A dialog with more than 20 of them would need more rounds.
    for (int i = 0; i < 20; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (!reached.contains(focus)) {
            reached << focus;
        }
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    for (QWidget* control : dialog->findChildren<QWidget*>()) {
        // Widgets that Tab does not stop at, such as labels and the inner parts of other controls,
        // are left out, as are hidden ones.
        if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisible()) {
            continue;
        }
        QVERIFY2(reached.contains(control), control->metaObject()->className());
        QAccessibleInterface* named = QAccessible::queryAccessibleInterface(control);
        QVERIFY2(!named->text(QAccessible::Name).isEmpty(), control->metaObject()->className());
    }
    // Checked by itself as well, so the list needs a name even if the loop above passed over it.
    QVERIFY(!QAccessible::queryAccessibleInterface(dialog->findChild<QListWidget*>())
                 ->text(QAccessible::Name)
                 .isEmpty());
}

void TestColorStops::textsFollowTheLanguage() {
    MainWindowFixture window;
    ColorStopsDialog* dialog = OpenColors(window);
    QVERIFY(dialog);
    // Three stops make the status line show a count, which its Russian text needs for the check
    // below.
    QVERIFY(PressByKey(*dialog, u"Add"_s));
    QVERIFY(ChooseFromMenu(window.dialog.get(), {u"Settings"_s, u"Language"_s, u"Russian"_s}));
    // Qt announces a new language to the widgets by events, so these are handled before any text
    // is read.
    QCoreApplication::processEvents();
    QCOMPARE(dialog->windowTitle(), u"Цвета"_s);
    QCOMPARE(testing::ShownText(Button(*dialog, u"Добавить"_s)->text()), u"Добавить"_s);
    // Russian has its own form after 2, 3 and 4, so this also tests the choice of plural and not
    // just the translated word.
    QVERIFY(window.dialog->findChild<StatusLine*>()->Text().endsWith(u"3 цвета"_s));
    QVERIFY(ChooseFromMenu(window.dialog.get(), {u"Settings"_s, u"Language"_s, u"English"_s}));
    QCoreApplication::processEvents();
    QCOMPARE(dialog->windowTitle(), u"Colors"_s);
}

QTEST_MAIN(TestColorStops)
#include "test_color_stops.moc"
