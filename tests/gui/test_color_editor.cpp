// The colour editor as the user drives it: radio buttons, hex fields and
// sliders, what they store, and what the swatch and the ramps then show.
#include "app/color_editor.h"
#include "platform/canvas_widget.h"
#include "platform/hex_field.h"
#include "platform/trackbar.h"
#include "support/canvas_pixels.h"
#include "support/slider_handle.h"
#include "support/window_driver.h"
#include "view/view_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>

using namespace hueloom;
using namespace hueloom::testing;

namespace {

using D = CMainDialog;

// The radio buttons of First, Last and Background.
const std::array<int, 3> kSlotRadios{D::kFirstColorRadio, D::kLastColorRadio,
                                     D::kBackgroundColorRadio};

// Two digits per channel, padded with a zero and in upper case, so Rgb{0, 200, 255} becomes
// "00C8FF". This is the form the tests expect in a field after a slider has written to it. Without
// the padding small channel values would shift the digits behind them.
QString SixDigits(Rgb color) {
    return QStringLiteral("%1%2%3")
        .arg(color.red, 2, 16, QLatin1Char('0'))
        .arg(color.green, 2, 16, QLatin1Char('0'))
        .arg(color.blue, 2, 16, QLatin1Char('0'))
        .toUpper();
}

// Types `keys` into `widget`; a line feed stands for the Enter key.
void Type(QWidget* widget, const QString& keys) {
    // Each character is a press and release of its own, so the field handles one edit per key and
    // passes through every shorter text on the way. The conversion to Latin-1 limits `keys` to
    // characters of that set.
    for (const QChar key : keys) {
        if (key == u'\n') {
            QTest::keyClick(widget, Qt::Key_Return);
        } else {
            QTest::keyClick(widget, key.toLatin1());
        }
    }
}

void SelectAll(QWidget* field) {
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
}

// Grabs the handle and drags it `dx` pixels in two moves, then lets go.
void Drag(QSlider* slider, int dx) {
    // The start point is taken once, before the press, and both moves and the release are measured
    // from it. Reading the handle's place again after a move would add the distance already
    // travelled.
    const QPoint start = HandleRect(slider).center();
    QTest::mousePress(slider, Qt::LeftButton, {}, start);
    QTest::mouseMove(slider, start + QPoint(dx / 2, 0));
    QTest::mouseMove(slider, start + QPoint(dx, 0));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, start + QPoint(dx, 0));
}

// One notch of the mouse wheel over `widget`, away from the user for `up`.
void Wheel(QWidget* widget, bool up) {
    const QPoint at = widget->rect().center();
    // An angle delta counts eighths of a degree, and a usual notch is 15 degrees, hence 15 * 8 =
    // 120. The pixel delta stays empty, as it does for a plain wheel mouse.
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// A main window after start-up, with helpers that act as the user does.
struct Editor {
    // The order of these members matters: `dialog` refers into `window`, and the spy connects
    // through `dialog`. Destruction runs the other way round, so the spy is gone before the window
    // it listens to.
    MainWindowFixture window;
    CMainDialog& dialog = *window.dialog;
    // Records every repaint request from construction on, including those of the clicks and keys
    // that prepare a test. A test that compares rectangles therefore clears it right before the
    // step it measures.
    QSignalSpy invalidated{dialog.clientArea(), &CanvasWidget::Invalidated};

    HexField* field(int id) const { return window.control<HexField>(id); }
    QRadioButton* radio(int id) const { return window.control<QRadioButton>(id); }
    Trackbar* slider(int id) const { return window.control<Trackbar>(id); }

    // Clicks the round indicator: the widget is wider than its caption, and
    // a click beside the caption misses the button.
    void ClickRadio(int radioId) const {
        QRadioButton* button = radio(radioId);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    void ClickInto(int fieldId) const {
        // The field is a scroll area, whose mouse input arrives at its viewport, whereas keys are
        // sent to the field itself. The click gives the field the focus, and that is what makes
        // its slot the edited one.
        QWidget* viewport = field(fieldId)->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, viewport->rect().center());
    }
    // Selects the field's slot by clicking into it and types over its text.
    void Retype(int fieldId, const QString& keys) const {
        // The click has to come first: gaining the focus rewrites the field with its colour's six
        // digits, which would undo anything typed before. The explicit Delete makes empty `keys`
        // useful too, as they leave the field empty and focused, which pasting() starts from.
        ClickInto(fieldId);
        SelectAll(field(fieldId));
        QTest::keyClick(field(fieldId), Qt::Key_Delete);
        Type(field(fieldId), keys);
    }
    Rgb Sliders() const {
        // The casts keep only the low eight bits, so this reads correctly as long as the sliders
        // run within 0 to 255; a value of 256 would come back as 0.
        return Rgb{static_cast<std::uint8_t>(slider(D::kRedSlider)->value()),
                   static_cast<std::uint8_t>(slider(D::kGreenSlider)->value()),
                   static_cast<std::uint8_t>(slider(D::kBlueSlider)->value())};
    }
    std::array<Rgb, 3> Colors() const {
        // A copy of the three colours, to compare before and after an action. The order First,
        // Last, Background is the one of kSlotRadios, so an index into this array and the result
        // of EditedSlot() mean the same slot.
        return {dialog.colorEditor().color(ColorSlot::First),
                dialog.colorEditor().color(ColorSlot::Last),
                dialog.colorEditor().color(ColorSlot::Background)};
    }
    // The slot whose radio button is on; -1 when not exactly one is.
    int EditedSlot() const {
        int edited = -1;
        // Counting the buttons, and not stopping at the first one that is on, is what tells a
        // proper choice from two buttons being on together; both that case and no button at all
        // give -1.
        int on = 0;
        for (int slot = 0; slot < 3; ++slot) {
            if (radio(kSlotRadios[slot])->isChecked()) {
                edited = slot;
                ++on;
            }
        }
        return on == 1 ? edited : -1;
    }
    QList<QRect> Invalidated() const {
        QList<QRect> rects;
        // The signal's first argument is the repainted rectangle. The list keeps the order of
        // emission, which the comparisons with Repainted() depend on.
        for (const QList<QVariant>& call : invalidated) {
            rects.append(call.at(0).toRect());
        }
        return rects;
    }
    // The swatch and every column of the three ramps show `color`.
    QString WrongDrawing(Rgb color) const {
        // Reads the canvas image and not the screen, so no paint event has to be awaited. The
        // result is empty when all is right and otherwise names the first mismatch, for use as the
        // message of QVERIFY2.
        const Canvas& canvas = dialog.canvas();
        const QPoint swatch = kSwatchBox.center();
        if (PixelAt(canvas, swatch.x(), swatch.y()) != color) {
            return QStringLiteral("the swatch is %1").arg(QString::fromLatin1(toString(color)));
        }
        for (Channel ramp : {kRed, kGreen, kBlue}) {
            for (int k = 0; k < kRampColumns; ++k) {
                const QPoint top = RampColumnTop(ramp, k);
                // One pixel, the top one, stands for its whole column. The expected value is
                // worked out from the full colour, because a ramp also depends on the two channels
                // it does not vary.
                if (PixelAt(canvas, top.x(), top.y()) != RampColumnColor(ramp, k, color)) {
                    return QStringLiteral("ramp %1 column %2 is wrong").arg(ramp).arg(k);
                }
            }
        }
        return {};
    }
};

// The rectangles repainted by one drawing for a move of `movedSlider` (0 for
// none), in their order.
QList<QRect> Repainted(int movedSlider) {
    QList<QRect> rects;
    // A ramp does not depend on the current value of its own channel, so moving its slider leaves
    // it as it is. For the red slider the result is the green frame, the blue frame and the
    // swatch; for 0 it is all three frames and the swatch, four rectangles.
    for (const RampBox& ramp : kRampBoxes) {
        if (ramp.trackbarId != movedSlider) {
            rects.append(ramp.frame);
        }
    }
    rects.append(kSwatchBox);
    return rects;
}

} // namespace

// QtTest runs each private slot as a test, feeding it row by row from the slot of the same name
// ending in _data. Every test builds its own Editor, so colours, focus and recorded repaints start
// afresh each time.
class TestColorEditor : public QObject {
    Q_OBJECT

private slots:
    void init();
    void fieldShowsItsFirstLine_data();
    void fieldShowsItsFirstLine();
    void deleteThenFThenFF();
    void typing_data();
    void typing();
    void pasting_data();
    void pasting();
    void contextMenuPasteReplacesTheSelection();
    void menuLeavesTypedTextAlone_data();
    void menuLeavesTypedTextAlone();
    void greenMovedWhileLastSelected_data();
    void greenMovedWhileLastSelected();
    void typedTextStaysUntilItsSlotIsSelectedAgain();
    void focusIntoBackgroundField_data();
    void focusIntoBackgroundField();
    void radioClick_data();
    void radioClick();
    void sliderWriteIsNotParsedBack_data();
    void sliderWriteIsNotParsedBack();
    void lettingGoOfTheHandleIsAMove();
    void onlyTheEditedSlotChanges_data();
    void onlyTheEditedSlotChanges();
    void startUsesTheEditedColours();
};

void TestColorEditor::init() {
    // The clipboard belongs to the application and outlives each Editor. QtTest calls init()
    // before every test and every data row, so no paste can pick up text left by an earlier one.
    qApp->clipboard()->clear();
}

void TestColorEditor::deleteThenFThenFF() {
    Editor editor;
    editor.ClickInto(D::kFirstHexEdit);
    HexField* field = editor.field(D::kFirstHexEdit);
    SelectAll(field);
    QTest::keyClick(field, Qt::Key_Delete);
    // An empty field is a valid entry and stands for black. The text stays empty and is not filled
    // up with zeros while the user is still typing.
    QCOMPARE(field->Text(), QString());
    QCOMPARE(editor.dialog.colorEditor().color(ColorSlot::First), (Rgb{0, 0, 0}));
    QCOMPARE(editor.Sliders(), (Rgb{0, 0, 0}));

    Type(field, QStringLiteral("F"));
    // Missing digits count as zeros on the right: "F" is read as F00000, so red is 0xF0 = 240.
    // With the second F the pair is complete and red is 0xFF = 255.
    QCOMPARE(editor.dialog.colorEditor().color(ColorSlot::First), (Rgb{240, 0, 0}));
    QCOMPARE(editor.Sliders(), (Rgb{240, 0, 0}));
    Type(field, QStringLiteral("F"));
    QCOMPARE(field->Text(), QStringLiteral("FF"));
    QCOMPARE(editor.dialog.colorEditor().color(ColorSlot::First), (Rgb{255, 0, 0}));
    QCOMPARE(editor.Sliders(), (Rgb{255, 0, 0}));
    const QString wrong = editor.WrongDrawing({255, 0, 0});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// Typed into field 1006 after its text was deleted; '\n' is Enter.
void TestColorEditor::typing_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Rgb>("color");
    // The `text` column is what the field must hold after typing, always in upper case, and
    // `color` is what that text means. "AB" fills only the red pair: 0xAB = 171, with green and
    // blue left at 0.
    QTest::newRow("lower case") << "ab"
                                << "AB" << Rgb{171, 0, 0};
    QTest::newRow("lower case among digits") << "12cd56"
                                             << "12CD56" << Rgb{0x12, 0xCD, 0x56};
    // Six characters are the limit, and the surplus key is refused; the text is not shifted along
    // to make room for it.
    QTest::newRow("a seventh character") << "1234567"
                                         << "123456" << Rgb{0x12, 0x34, 0x56};
    // A line break reads as two characters, each taking a digit's place with the value 0. "F\r\nF"
    // splits into F and \r, then \n and F: red is 0xF0 = 240, green is 0x0F = 15, and nothing is
    // left for blue.
    QTest::newRow("Enter between digits") << "F\nF"
                                          << "F\r\nF" << Rgb{240, 15, 0};
    // Four digits and a break make six characters, so the following 1 no longer fits. The break
    // fills the blue pair and counts as 0.
    QTest::newRow("Enter takes the last two") << "FFFF\n1"
                                              << "FFFF\r\n"
                                              << Rgb{255, 255, 0};
    // A break goes in whole or not at all. With five digits there is one place left, so Enter
    // changes nothing and blue is read from a lone F as 0xF0 = 240.
    QTest::newRow("Enter with one left") << "FFFFF\n"
                                         << "FFFFF" << Rgb{255, 255, 240};
}

void TestColorEditor::typing() {
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(Rgb, color);
    Editor editor;
    editor.Retype(D::kBackgroundHexEdit, keys);
    QCOMPARE(editor.field(D::kBackgroundHexEdit)->Text(), text);
    QCOMPARE(editor.dialog.colorEditor().color(ColorSlot::Background), color);
    QCOMPARE(editor.Sliders(), color);
    const QString wrong = editor.WrongDrawing(color);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY(editor.dialog.isVisible()); // Enter stays in the field
}

void TestColorEditor::pasting_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Rgb>("color");
    QTest::newRow("lower case") << "00ff00"
                                << "00FF00" << Rgb{0, 255, 0};
    // Pasted text that is too long is cut to what fits, not refused as a whole.
    QTest::newRow("longer than six") << "123456789"
                                     << "123456" << Rgb{0x12, 0x34, 0x56};
    QTest::newRow("two lines") << "AB\nCD"
                               << "AB\r\nCD" << Rgb{171, 0, 205};
    // A break that is already \r\n is kept as one break and not doubled. "AB", the break and "CD"
    // fill the six places, so "ef" is cut; the break takes the green pair, giving 171, 0, 205.
    QTest::newRow("two Windows lines, longer") << "ab\r\ncdef"
                                               << "AB\r\nCD" << Rgb{171, 0, 205};
    // After five digits the break needs two places and has one. The paste ends there: the F behind
    // the break would fit by itself but is not taken. The lone E then gives blue 0xE0 = 224.
    QTest::newRow("a break that does not fit") << "ABCDE\nF"
                                               << "ABCDE" << Rgb{171, 205, 224};
}

void TestColorEditor::pasting() {
    QFETCH(QString, clipboard);
    QFETCH(QString, text);
    QFETCH(Rgb, color);
    Editor editor;
    // Empty keys leave the field empty but focused, with Last as the edited slot, so all six
    // places are free for the paste and the sliders follow it.
    editor.Retype(D::kLastHexEdit, QString());
    qApp->clipboard()->setText(clipboard);
    QTest::keyClick(editor.field(D::kLastHexEdit), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(editor.field(D::kLastHexEdit)->Text(), text);
    QCOMPARE(editor.dialog.colorEditor().color(ColorSlot::Last), color);
    QCOMPARE(editor.Sliders(), color);
}

// A pop-up menu does not take the focus from the field on Windows, so its
// closing is no new focus for the field: Paste then replaces the selection.
void TestColorEditor::contextMenuPasteReplacesTheSelection() {
    Editor editor;
    editor.ClickInto(D::kFirstHexEdit);
    HexField* field = editor.field(D::kFirstHexEdit);
    SelectAll(field);
    // The clipboard is filled before the menu opens, since Qt's text widgets decide while building
    // their menu whether Paste can be chosen.
    qApp->clipboard()->setText(QStringLiteral("abc"));
    QWidget* viewport = field->viewport();
    QContextMenuEvent open(QContextMenuEvent::Mouse, viewport->rect().center(),
                           viewport->mapToGlobal(viewport->rect().center()));
    QApplication::sendEvent(viewport, &open);
    // With no pop-up open the cast gives null, and the check below ends the test before the menu
    // is used.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
    QVERIFY(paste);
    menu->setActiveAction(paste);
    QTest::keyClick(menu, Qt::Key_Return);
    // Exactly "ABC" shows that the selected digits were replaced. The odd C is the upper digit of
    // green: 0xC0 = 192.
    QCOMPARE(field->Text(), QStringLiteral("ABC"));
    QCOMPARE(editor.dialog.colorEditor().color(ColorSlot::First), (Rgb{171, 192, 0}));
}

void TestColorEditor::menuLeavesTypedTextAlone_data() {
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("opened and closed by mouse") << false;
    QTest::newRow("closed by Esc through the menu bar") << true;
}

void TestColorEditor::menuLeavesTypedTextAlone() {
    QFETCH(bool, byKeyboard);
    Editor editor;
    // "F" is the telling text here: the next time the slot is selected the field would become
    // "F00000". Finding "F" unchanged at the end proves that the trip through the menu did not
    // count as selecting it.
    editor.Retype(D::kFirstHexEdit, QStringLiteral("F"));
    auto* bar = editor.dialog.findChild<QMenuBar*>();
    QAction* files = bar->actions().first();
    const QPoint title = bar->actionGeometry(files).center();
    QTest::mouseClick(bar, Qt::LeftButton, {}, title);
    QTRY_VERIFY(files->menu()->isVisible());
    if (byKeyboard) {
        // The first Esc closes the pop-up but leaves the menu bar in keyboard use; the second ends
        // that and lets the focus go back to the field.
        QTest::keyClick(files->menu(), Qt::Key_Escape);
        QTest::keyClick(bar, Qt::Key_Escape);
    } else {
        QTest::mouseClick(bar, Qt::LeftButton, {}, title);
    }
    QTRY_VERIFY(!files->menu()->isVisible());
    // The focus comes back through the event loop, so it is waited for. The text is compared only
    // afterwards, since a rewrite would happen on that very focus change.
    QTRY_VERIFY(editor.field(D::kFirstHexEdit)->hasFocus());
    QCOMPARE(editor.field(D::kFirstHexEdit)->Text(), QStringLiteral("F"));
}

namespace {
// The ways a user can move a slider. The rows carry them in an int column, and the switch in the
// test turns them back into gestures.
enum Move { kArrowKey, kDrag, kTrackClick, kWheel };
}

void TestColorEditor::greenMovedWhileLastSelected_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("arrow key") << int(kArrowKey);
    QTest::newRow("dragging the handle") << int(kDrag);
    QTest::newRow("clicking the track") << int(kTrackClick);
    QTest::newRow("mouse wheel") << int(kWheel);
}

void TestColorEditor::greenMovedWhileLastSelected() {
    QFETCH(int, how);
    Editor editor;
    editor.ClickRadio(D::kLastColorRadio);
    const std::array<Rgb, 3> before = editor.Colors();
    const QRect greenFrame = kRampBoxes[kGreen].frame;
    // A copy of the pixels as they are before the move, compared at the end to show that the green
    // ramp was left alone.
    const QImage greenRamp = editor.dialog.canvas().image().copy(greenFrame);
    // Selecting Last repaints as well, so the record is emptied only after the radio click.
    editor.invalidated.clear();

    Trackbar* green = editor.slider(D::kGreenSlider);
    switch (how) {
    case kArrowKey:
        QTest::keyClick(green, Qt::Key_Right);
        break;
    case kDrag:
        Drag(green, 40);
        break;
    case kTrackClick:
        // Three pixels from the right end lies on the track, away from the handle: Last starts as
        // 0000FF, so green is 0 and its handle is at the left.
        QTest::mouseClick(green, Qt::LeftButton, {},
                          QPoint(green->width() - 3, green->height() / 2));
        break;
    case kWheel:
        Wheel(green, true);
        break;
    }

    // How far a gesture moves the handle depends on the gesture, so the new green is read from the
    // slider and not fixed here. Zero would mean that the slider was missed and the rest of the
    // test proved nothing.
    const auto g = static_cast<std::uint8_t>(green->value());
    QVERIFY(g != 0);
    const Rgb moved{0, g, 255};
    QCOMPARE(editor.dialog.colorEditor().color(ColorSlot::Last), moved);
    QCOMPARE(editor.dialog.colorEditor().color(ColorSlot::First), before[0]);
    QCOMPARE(editor.dialog.colorEditor().color(ColorSlot::Background), before[2]);
    QCOMPARE(editor.field(D::kLastHexEdit)->Text(), SixDigits(moved));
    QCOMPARE(editor.Sliders(), moved);

    // Each notification repaints the red and blue ramps and the swatch, never
    // the green ramp, whose pixels stay as they were.
    const QList<QRect> rects = editor.Invalidated();
    QVERIFY(!rects.isEmpty());
    // A drag may notify several times, and each time brings three rectangles, so the list is
    // checked in threes. An incomplete group at the end fails too, because mid() then returns
    // fewer than three.
    for (qsizetype i = 0; i < rects.size(); i += 3) {
        QCOMPARE(rects.mid(i, 3), Repainted(D::kGreenSlider));
    }
    QCOMPARE(editor.dialog.canvas().image().copy(greenFrame), greenRamp);
    const QString wrong = editor.WrongDrawing(moved);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestColorEditor::typedTextStaysUntilItsSlotIsSelectedAgain() {
    Editor editor;
    editor.Retype(D::kFirstHexEdit, QStringLiteral("F"));
    editor.ClickInto(D::kLastHexEdit);
    // Leaving a field does not tidy its text, although the stored colour is already the full
    // F00000. Only the sliders change, to show Last, which starts as 0000FF.
    QCOMPARE(editor.field(D::kFirstHexEdit)->Text(), QStringLiteral("F"));
    QCOMPARE(editor.dialog.colorEditor().color(ColorSlot::First), (Rgb{240, 0, 0}));
    QCOMPARE(editor.Sliders(), (Rgb{0, 0, 255}));

    editor.ClickInto(D::kFirstHexEdit);
    // Selecting the slot again writes its stored colour out in full. The colour is the same before
    // and after; only the text grows from "F" to "F00000".
    QCOMPARE(editor.field(D::kFirstHexEdit)->Text(), QStringLiteral("F00000"));
    QCOMPARE(editor.dialog.colorEditor().color(ColorSlot::First), (Rgb{240, 0, 0}));
    QCOMPARE(editor.Sliders(), (Rgb{240, 0, 0}));
}

void TestColorEditor::focusIntoBackgroundField_data() {
    QTest::addColumn<bool>("byTab");
    QTest::newRow("click") << false;
    QTest::newRow("Tab from field 1005") << true;
}

void TestColorEditor::focusIntoBackgroundField() {
    QFETCH(bool, byTab);
    Editor editor;
    editor.Retype(D::kBackgroundHexEdit, QStringLiteral("F"));
    // Editing moves to First by its radio button, so the half-typed "F" stays behind in a field
    // whose slot is no longer selected. That is the state from which the focus must bring the slot
    // back.
    editor.ClickRadio(D::kFirstColorRadio);
    QCOMPARE(editor.field(D::kBackgroundHexEdit)->Text(), QStringLiteral("F"));
    if (byTab) {
        // Tab needs a starting point, the field just before Background in the Tab order. The click
        // makes Last the edited slot, so the Tab switches from Last and not from First.
        editor.ClickInto(D::kLastHexEdit);
        QTest::keyClick(editor.field(D::kLastHexEdit), Qt::Key_Tab);
    } else {
        editor.ClickInto(D::kBackgroundHexEdit);
    }
    QVERIFY(editor.field(D::kBackgroundHexEdit)->hasFocus());
    QVERIFY(!editor.radio(D::kFirstColorRadio)->isChecked());
    QVERIFY(!editor.radio(D::kLastColorRadio)->isChecked());
    QVERIFY(editor.radio(D::kBackgroundColorRadio)->isChecked());
    QCOMPARE(editor.field(D::kBackgroundHexEdit)->Text(), QStringLiteral("F00000"));
    QCOMPARE(editor.Sliders(), (Rgb{240, 0, 0}));
    const QString wrong = editor.WrongDrawing({240, 0, 0});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestColorEditor::radioClick_data() {
    QTest::addColumn<int>("radioId");
    QTest::addColumn<int>("fieldId");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Rgb>("sliders");
    // Clicking a button that is already on does not toggle it, yet the click must still write the
    // field out in full, here from "F" to "F00000".
    QTest::newRow("the one already on")
        << int(D::kFirstColorRadio) << int(D::kFirstHexEdit) << "F00000" << Rgb{240, 0, 0};
    QTest::newRow("another one") << int(D::kBackgroundColorRadio) << int(D::kBackgroundHexEdit)
                                 << "A00000" << Rgb{160, 0, 0};
}

void TestColorEditor::radioClick() {
    QFETCH(int, radioId);
    QFETCH(int, fieldId);
    QFETCH(QString, text);
    QFETCH(Rgb, sliders);
    Editor editor;
    // The order decides what the rows mean: First is retyped last and so is the edited slot when
    // the radio button is clicked. "A" waits in Background as A00000, red 0xA0 = 160.
    editor.Retype(D::kBackgroundHexEdit, QStringLiteral("A"));
    editor.Retype(D::kFirstHexEdit, QStringLiteral("F"));
    QRadioButton* radio = editor.radio(radioId);
    editor.ClickRadio(radioId);
    QVERIFY(radio->isChecked());
    QCOMPARE(editor.field(fieldId)->Text(), text);
    QCOMPARE(editor.Sliders(), sliders);
    // The focus stays on the button, so the rewritten text comes from the click itself and not
    // from the field gaining the focus.
    QCOMPARE(QApplication::focusWidget(), radio);
}

// A slider move writes the six digits into the field being edited; that
// write must not be read back (it would repaint all three ramps), and the
// user's next edit must be. The wheel moves a slider while the field keeps
// the focus, so the next key goes straight into the field.
void TestColorEditor::sliderWriteIsNotParsedBack_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("red");
    // "F" puts red at 240, and one notch down takes it to 237.
    QTest::newRow("a move") << "F" << false << 237;
    // Red is already at 255, so the notch cannot raise it. It still counts as a move: "FF" becomes
    // "FF0000" and one drawing is made.
    QTest::newRow("no move at the end") << "FF" << true << 255;
}

void TestColorEditor::sliderWriteIsNotParsedBack() {
    QFETCH(QString, typed);
    QFETCH(bool, up);
    QFETCH(int, red);
    Editor editor;
    editor.Retype(D::kFirstHexEdit, typed);
    editor.invalidated.clear();
    Wheel(editor.slider(D::kRedSlider), up);
    const Rgb moved{static_cast<std::uint8_t>(red), 0, 0};
    QCOMPARE(editor.Sliders(), moved);
    QCOMPARE(editor.dialog.colorEditor().color(ColorSlot::First), moved);
    QCOMPARE(editor.field(D::kFirstHexEdit)->Text(), SixDigits(moved));
    // The whole record must be one drawing, without the red ramp. Reading the written digits back
    // would add a second one.
    QCOMPARE(editor.Invalidated(), Repainted(D::kRedSlider));

    HexField* field = editor.field(D::kFirstHexEdit);
    QVERIFY(field->hasFocus());
    // The slider has filled the field with six digits, so a further key would be refused unless it
    // replaces them.
    SelectAll(field);
    Type(field, QStringLiteral("0"));
    QCOMPARE(editor.dialog.colorEditor().color(ColorSlot::First), (Rgb{0, 0, 0}));
    QCOMPARE(editor.Sliders(), (Rgb{0, 0, 0}));
}

// Letting go of the handle is a move of its own, even without any movement.
void TestColorEditor::lettingGoOfTheHandleIsAMove() {
    Editor editor;
    editor.Retype(D::kFirstHexEdit, QStringLiteral("F"));
    editor.invalidated.clear();
    Trackbar* red = editor.slider(D::kRedSlider);
    const QPoint handle = HandleRect(red).center();
    QTest::mousePress(red, Qt::LeftButton, {}, handle);
    QTest::mouseRelease(red, Qt::LeftButton, {}, handle);
    // The value stays at 240 throughout, so only the notification on release can have completed
    // the text. The record compared below holds a single drawing, which shows that the press
    // caused none.
    QCOMPARE(editor.field(D::kFirstHexEdit)->Text(), QStringLiteral("F00000"));
    QCOMPARE(editor.dialog.colorEditor().color(ColorSlot::First), (Rgb{240, 0, 0}));
    QCOMPARE(editor.Invalidated(), Repainted(D::kRedSlider));
}

namespace {
enum Action { kTypeDigit, kRedHome, kGreenWheelUp, kBlueDrag, kClickBackgroundRadio, kTab };
}

void TestColorEditor::onlyTheEditedSlotChanges_data() {
    QTest::addColumn<int>("startField");
    QTest::addColumn<int>("action");
    // The number is an index into Editor::Colors(). The rows with -1 only change which slot is
    // edited: the sliders then jump to another colour, and that jump must not be stored in any
    // slot.
    QTest::addColumn<int>("changedSlot"); // -1: none
    QTest::newRow("typing, Last") << int(D::kLastHexEdit) << int(kTypeDigit) << 1;
    QTest::newRow("red key, Background") << int(D::kBackgroundHexEdit) << int(kRedHome) << 2;
    QTest::newRow("green wheel, First") << int(D::kFirstHexEdit) << int(kGreenWheelUp) << 0;
    QTest::newRow("blue drag, Last") << int(D::kLastHexEdit) << int(kBlueDrag) << 1;
    QTest::newRow("blue drag, Background") << int(D::kBackgroundHexEdit) << int(kBlueDrag) << 2;
    QTest::newRow("radio 1003, First") << int(D::kFirstHexEdit) << int(kClickBackgroundRadio) << -1;
    QTest::newRow("Tab, Last to Background") << int(D::kLastHexEdit) << int(kTab) << -1;
}

void TestColorEditor::onlyTheEditedSlotChanges() {
    QFETCH(int, startField);
    QFETCH(int, action);
    QFETCH(int, changedSlot);
    Editor editor;
    editor.ClickInto(startField);
    // Taken after the click, so that selecting the start slot is not part of the comparison.
    const std::array<Rgb, 3> before = editor.Colors();
    Trackbar* blue = editor.slider(D::kBlueSlider);
    switch (action) {
    case kTypeDigit:
        SelectAll(editor.field(startField));
        Type(editor.field(startField), QStringLiteral("1"));
        break;
    case kRedHome:
        QTest::keyClick(editor.slider(D::kRedSlider), Qt::Key_Home);
        break;
    case kGreenWheelUp:
        Wheel(editor.slider(D::kGreenSlider), true);
        break;
    case kBlueDrag:
        // Drags towards the half with more room, so that the value can change: Last starts with
        // blue at 255 and is dragged left, while a blue below 128 is dragged right.
        Drag(blue, blue->value() < 128 ? 40 : -40);
        break;
    case kClickBackgroundRadio:
        editor.ClickRadio(D::kBackgroundColorRadio);
        break;
    case kTab:
        QTest::keyClick(editor.field(startField), Qt::Key_Tab);
        break;
    }
    const std::array<Rgb, 3> after = editor.Colors();
    for (int slot = 0; slot < 3; ++slot) {
        // Checks both directions at once: the expected slot must differ and the others must not.
        // As -1 equals no index, those rows require all three colours to stay equal.
        QCOMPARE(after[slot] != before[slot], slot == changedSlot);
    }
    if (changedSlot != -1) {
        QCOMPARE(editor.EditedSlot(), changedSlot);
        QCOMPARE(editor.Sliders(), after[changedSlot]);
    }
}

void TestColorEditor::startUsesTheEditedColours() {
    Editor editor;
    editor.Retype(D::kFirstHexEdit, QStringLiteral("00ff00"));
    editor.Retype(D::kBackgroundHexEdit, QStringLiteral("123456"));
    Rgb frameFill;
    // The colour is copied out while the view is at hand and compared after PressStart has
    // returned. The pixel at (6, 6) lies in the part filled with the background colour.
    editor.window.PressStart(
        [&frameFill](CViewDialog& view) { frameFill = PixelAt(view.canvas(), 6, 6); });
    QCOMPARE(editor.window.services.clipboardTexts.size(), 2);
    const QString html = editor.window.services.clipboardTexts.last();
    // The banner's six empty lines come first.
    const QString firstElement = html.mid(html.indexOf(QStringLiteral("<font")), 19);
    QCOMPARE(firstElement, QStringLiteral("<font color=00FF00>"));
    QCOMPARE(frameFill, (Rgb{0x12, 0x34, 0x56}));
}

void TestColorEditor::fieldShowsItsFirstLine_data() {
    QTest::addColumn<int>("fieldId");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("text");
    // Enter leaves the caret on an empty second line, the case in which a text widget would
    // normally scroll the digits out of sight.
    QTest::newRow("Enter after two digits")
        << int(D::kFirstHexEdit) << QStringLiteral("12\n") << QString() << QStringLiteral("12\r\n");
    QTest::newRow("Enter between digits") << int(D::kBackgroundHexEdit) << QStringLiteral("1\n2")
                                          << QString() << QStringLiteral("1\r\n2");
    // "12", a break and "34" fill the six places, so the second break and "56" are cut off.
    QTest::newRow("three pasted lines")
        << int(D::kLastHexEdit) << QString() << QStringLiteral("12\n34\n56")
        << QStringLiteral("12\r\n34");
}

// A line break counts and reads as two characters, but the field keeps its
// first line in sight, then and after the program writes six digits into it.
void TestColorEditor::fieldShowsItsFirstLine() {
    QFETCH(int, fieldId);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, text);
    Editor editor;
    HexField* field = editor.field(fieldId);
    // Renders the viewport and looks for a dark pixel within the height of the first line. It
    // relies on dark digits on a light ground: qGray() runs from 0 for black to 255 for white. The
    // height is capped because the viewport may be lower than a line of the font.
    const auto showsText = [field] {
        const QImage image = field->viewport()->grab().toImage();
        const int firstLine = QFontMetrics(field->font()).height();
        for (int y = 0; y < std::min(firstLine, image.height()); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 100) {
                    return true;
                }
            }
        }
        return false;
    };
    // For the paste row `typed` is empty, so this only clears and focuses the field.
    editor.Retype(fieldId, typed);
    if (!pasted.isEmpty()) {
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(field->Text(), text);
    QCOMPARE(field->verticalScrollBar()->value(), 0);
    QVERIFY(showsText());

    // The key goes straight to the slider, and the move makes the program write six digits in
    // place of the lines. The view must then still be at the top.
    QTest::keyClick(editor.slider(D::kRedSlider), Qt::Key_Right);
    QCOMPARE(field->Text().size(), 6);
    QCOMPARE(field->verticalScrollBar()->value(), 0);
    QVERIFY(showsText());
}

QTEST_MAIN(TestColorEditor)
#include "test_color_editor.moc"
