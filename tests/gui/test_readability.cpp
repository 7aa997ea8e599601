// Settings > Readability and the status line's note on hard-to-read
// characters, chosen in the real menus, against WCAG 2's contrast formula
// written out here on its own.
#include "app/length_texts.h"
#include "app/remembered_settings.h"
#include "platform/canvas_widget.h"
#include "platform/hex_field.h"
#include "platform/status_line.h"
#include "platform/text_box.h"
#include "support/menu_driver.h"
#include "support/window_driver.h"
#include "view/view_dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <functional>

using namespace hueloom;
using namespace Qt::StringLiterals;
using hueloom::testing::ChooseFromMenu;
using hueloom::testing::MainWindowFixture;
using hueloom::testing::TextBoxOf;

namespace {

using D = CMainDialog;

// Each channel is scaled to 0..1 and made linear before weighting: near-black values by a plain
// division, the others by the 2.4 power. The weights add up to 1, so black gives 0 and white 1.
// For FFCC00, red adds 0.2126, green (204 / 255 = 0.8, linear about 0.604) adds about 0.432 and
// blue nothing: about 0.644.
double ModelLuminance(QRgb rgb) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

// The lighter colour goes on top, so the order of the arguments does not matter and the result
// runs from 1 (equal colours) to 21 (black and white). Pure red on FFCC00 gives about 0.694 /
// 0.263 = 2.6, under the threshold of 3.0 that most tests here use.
double ModelRatio(QRgb a, QRgb b) {
    const double la = ModelLuminance(a);
    const double lb = ModelLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour of each inked character of a copied <font> output.
QList<QRgb> InkedColors(const QString& html) {
    // The match is lazy so that it stops at the first closing tag; a greedy one would swallow
    // neighbouring elements. An element gives one colour however much text it holds, so the count
    // is right only while each element carries a single character.
    static const QRegularExpression kElement(u"<font color=([0-9A-F]{6})>(.+?)</font>"_s);
    QList<QRgb> colors;
    for (const QRegularExpressionMatch& match : kElement.globalMatch(html)) {
        // Spaces and tabs show no ink, so their colours must not enter the count. The parsed
        // values have an alpha of 0, as does a literal such as 0xFFCC00; the model reads only red,
        // green and blue.
        if (match.captured(2) != u" "_s && match.captured(2) != u"\t"_s) {
            colors << match.captured(1).toUInt(nullptr, 16);
        }
    }
    return colors;
}

// What the status line notes, worked out from the model.
QString ModelNote(const QList<QRgb>& colors, QRgb background, double threshold,
                  const QString& hex) {
    int below = 0;
    // 21 is the highest ratio there is, so the first colour can only keep or lower it.
    double lowest = 21;
    for (const QRgb color : colors) {
        const double ratio = ModelRatio(color, background);
        // Adds 1 for a ratio strictly under the threshold; a colour exactly on it counts as
        // readable.
        below += ratio < threshold;
        lowest = std::min(lowest, ratio);
    }
    if (below == 0) {
        return {};
    }
    // The ratio is cut, not rounded, to one decimal: 2.96 reads 2.9, where rounding would show 3.0
    // for a colour that fails a threshold of 3.0. The tiny addend keeps a value that floating
    // point leaves just under a tenth from dropping a whole tenth.
    return u"%1 hard to read on %2 (lowest %3:1)"_s.arg(below).arg(hex).arg(
        std::floor(lowest * 10 + 1e-9) / 10, 0, 'f', 1);
}

// Earlier copies are cleared first, so the text returned comes from this start alone, or is empty
// if nothing was copied. The canvas image is taken inside the callback, while there is a view to
// read it from.
QString Copied(MainWindowFixture& window, QImage* canvas = nullptr) {
    window.services.clipboardTexts.clear();
    window.PressStart([canvas](CViewDialog& view) {
        if (canvas) {
            *canvas = view.canvas().image();
        }
    });
    return window.services.clipboardTexts.value(0);
}

QString Note(const MainWindowFixture& window) {
    return window.dialog->findChild<StatusLine*>()->Note();
}

// After a closed view the window is made active again, as the desktop does.
void Activate(MainWindowFixture& window) {
    window.dialog->activateWindow();
    // A failed QVERIFY marks the test as failed but returns only from this helper; the caller goes
    // on.
    QVERIFY(
        QTest::qWaitFor([&window] { return QApplication::activeWindow() == window.dialog.get(); }));
}

void TypeHex(MainWindowFixture& window, int id, const QString& digits) {
    Activate(window);
    auto* field = window.control<HexField>(id);
    QTest::mouseClick(field->viewport(), Qt::LeftButton);
    // Selecting everything first makes the typed digits replace the old value instead of adding to
    // it.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, digits);
}

// A line that starts red, which is hard to read on FFCC00, typed over the banner.
void TypeText(MainWindowFixture& window) {
    Activate(window);
    TextBox* box = TextBoxOf(*window.dialog);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, u"Hello yellow world"_s);
}

bool Choose(MainWindowFixture& window, const QString& item) {
    return ChooseFromMenu(window.dialog.get(), {u"Settings"_s, u"Readability"_s, item});
}

// Sets the threshold in Contrast... by keys: the field opens selected.
bool SetThreshold(MainWindowFixture& window, const QString& typed) {
    bool answered = false;
    // The answer is set up before the menu item is chosen, because the dialog is modal and would
    // hold up the code after Choose.
    testing::AnswerNextModal([&answered, typed](QWidget* modal) {
        auto* ratio = modal->findChild<QDoubleSpinBox*>();
        // Without a number field the dialog is closed and answered stays false, so the caller sees
        // a failure and not a hang.
        if (ratio == nullptr) {
            modal->close();
            return;
        }
        // The field has the focus once the dialog is active; the keys go to
        // it, so that a dialog that never became active still closes.
        answered = QTest::qWaitForWindowActive(modal) && QApplication::focusWidget() == ratio;
        QTest::keyClicks(ratio, typed);
        QTest::keyClick(ratio, Qt::Key_Return);
    });
    // Choose has to stand on the left: answered is set while it runs, and reading it first would
    // always give false.
    return Choose(window, u"Contrast..."_s) && answered;
}

} // namespace

// Qt Test runs each private slot as a test of its own. Each builds its own window, so settings
// pass from one window to another only where a test hands them over.
class TestReadability : public QObject {
    Q_OBJECT

private slots:
    void theNoteCountsWhatTheModelCounts();
    void theStatusLineFollowsEachEditOfTheText();
    void contrastSetsTheThresholdAndIsRemembered();
    void markUnderlinesInThePreviewAlone();
    void darkenMovesColorsUntilTheyRead();
    void aDamagedThresholdGivesTheDefault();
    void theNoteIsRussianAndNamed();
};

void TestReadability::theNoteCountsWhatTheModelCounts() {
    MainWindowFixture window;
    TypeText(window);
    const QList<QRgb> colors = InkedColors(Copied(window));
    // This check and the one on the expected note keep the comparison from passing on two empty
    // strings.
    QVERIFY(!colors.isEmpty());
    const QString expected = ModelNote(colors, 0xFFCC00, 3.0, u"FFCC00"_s);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(Note(window), expected);
    // The background is the editor's third colour.
    TypeHex(window, D::kBackgroundHexEdit, u"000000"_s);
    // The colours from the first copy still serve, since only the background has changed.
    QCOMPARE(Note(window), ModelNote(colors, 0x000000, 3.0, u"000000"_s));
    // Dark colours on white all read: no note, and the line shows none.
    TypeHex(window, D::kBackgroundHexEdit, u"FFFFFF"_s);
    // Black on white gives 21 and 000080 about 16, far above 3.0, and the gradient runs between
    // these two dark ends.
    TypeHex(window, D::kFirstHexEdit, u"000000"_s);
    TypeHex(window, D::kLastHexEdit, u"000080"_s);
    QCOMPARE(Note(window), QString());
    // The same number of inked characters is still there, so the empty note is not due to missing
    // output.
    QCOMPARE(InkedColors(Copied(window)).size(), colors.size());
}

// The length and the note are worked out again only for the lines an edit
// changed; after each kind of edit the line still gives the length of the
// copied output and what the model counts in it.
void TestReadability::theStatusLineFollowsEachEditOfTheText() {
    MainWindowFixture window;
    TypeText(window);
    TextBox* box = TextBoxOf(*window.dialog);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, u"a second line, longer than the first"_s);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, u"third"_s);
    struct Edit {
        const char* name;
        std::function<void()> keys;
    };
    // The edits build on each other: each starts from the text and caret the one before left, so
    // their order matters.
    const Edit edits[] = {
        {"typed into the middle line",
         [box] {
             QTest::keyClick(box, Qt::Key_Up);
             QTest::keyClicks(box, u"XYZ"_s);
         }},
        {"a letter taken off it", [box] { QTest::keyClick(box, Qt::Key_Backspace); }},
        {"the line split in two", [box] { QTest::keyClick(box, Qt::Key_Return); }},
        {"joined again", [box] { QTest::keyClick(box, Qt::Key_Backspace); }},
        {"its first letter deleted",
         [box] {
             QTest::keyClick(box, Qt::Key_Home);
             QTest::keyClick(box, Qt::Key_Delete);
         }},
        {"made the longest line, wrapped",
         [box] {
             QTest::keyClick(box, Qt::Key_End);
             QTest::keyClicks(box, u" and more, and more, and more!"_s);
         }},
        {"the last line shortened",
         [box] {
             QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
             QTest::keyClick(box, Qt::Key_Backspace);
         }},
        {"the first line removed",
         [box] {
             QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
             QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
             // The first Delete removes the selected text, the second the line break left behind;
             // with one alone an empty first line would remain.
             QTest::keyClick(box, Qt::Key_Delete);
             QTest::keyClick(box, Qt::Key_Delete);
         }},
    };
    for (const Edit& edit : edits) {
        // The copy in the previous round opened a view. The box is not clicked here, as a click
        // could move the caret the next edit relies on.
        Activate(window);
        edit.keys();
        const QString copied = Copied(window);
        // Length is counted in code points: a character outside the basic plane counts once, where
        // QString::size() would count two.
        const QString length =
            LengthTexts::Length(static_cast<std::size_t>(copied.toUcs4().size()));
        const QString status = window.dialog->findChild<StatusLine*>()->Text();
        QVERIFY2(status == length,
                 qPrintable(u"%1: %2, not %3"_s.arg(QLatin1String(edit.name), status, length)));
        // The colours are read afresh from each copy, since an edit changes which characters there
        // are to colour.
        const QString note = ModelNote(InkedColors(copied), 0xFFCC00, 3.0, u"FFCC00"_s);
        QVERIFY2(Note(window) == note,
                 qPrintable(u"%1: %2, not %3"_s.arg(QLatin1String(edit.name), Note(window), note)));
    }
}

void TestReadability::contrastSetsTheThresholdAndIsRemembered() {
    QMap<QString, QString> kept;
    QList<QRgb> colors;
    {
        MainWindowFixture window;
        TypeText(window);
        colors = InkedColors(Copied(window));
        QVERIFY(SetThreshold(window, u"7"_s));
        // The value is stored with one decimal, so a typed 7 is kept as 7.0.
        QCOMPARE(window.settings.values.value(setting_keys::kMinContrast), u"7.0"_s);
        QCOMPARE(Note(window), ModelNote(colors, 0xFFCC00, 7.0, u"FFCC00"_s));
        QVERIFY(SetThreshold(window, u"1.5"_s));
        QCOMPARE(Note(window), ModelNote(colors, 0xFFCC00, 1.5, u"FFCC00"_s));
        kept = window.settings.values;
    }
    // The first window is gone by now; the second knows the threshold only from the kept settings.
    // The same text is typed, so the colours gathered earlier still apply.
    MainWindowFixture again(kept);
    TypeText(again);
    QCOMPARE(Note(again), ModelNote(colors, 0xFFCC00, 1.5, u"FFCC00"_s));
    // Esc keeps the threshold as it was.
    testing::AnswerNextModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    QVERIFY(Choose(again, u"Contrast..."_s));
    QCOMPARE(again.settings.values.value(setting_keys::kMinContrast), u"1.5"_s);
}

// The marks are lines in black (which stands out more on FFCC00 than white)
// under the hard-to-read characters; the copy does not change.
void TestReadability::markUnderlinesInThePreviewAlone() {
    MainWindowFixture window;
    TypeText(window);
    QImage plain;
    const QString copied = Copied(window, &plain);
    QVERIFY(Choose(window, u"Mark hard-to-read characters"_s));
    QCOMPARE(window.settings.values.value(setting_keys::kMarkHardToRead), u"true"_s);
    QImage marked;
    QCOMPARE(Copied(window, &marked), copied);
    // The loops below use the plain image's bounds for both images, so the sizes must agree first.
    QCOMPARE(marked.size(), plain.size());
    QSet<int> rows;
    int changed = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) != marked.pixel(x, y)) {
                // The mask drops the alpha byte and leaves the colour. On FFCC00 black reaches a
                // ratio of about 13.9, white only about 1.5.
                QCOMPARE(marked.pixel(x, y) & 0xFFFFFF, 0x000000u);
                rows << y;
                ++changed;
            }
        }
    }
    QVERIFY(changed > 0);
    // One underline row for the banner's one line of text.
    QCOMPARE(rows.size(), 1);
    // The same menu item switches the marks off again, and the preview must match the first one
    // pixel for pixel.
    QVERIFY(Choose(window, u"Mark hard-to-read characters"_s));
    QImage again;
    Copied(window, &again);
    QCOMPARE(again, plain);
}

void TestReadability::darkenMovesColorsUntilTheyRead() {
    MainWindowFixture window;
    TypeText(window);
    const QList<QRgb> before = InkedColors(Copied(window));
    QVERIFY(Choose(window, u"Darken to be readable"_s));
    QCOMPARE(window.settings.values.value(setting_keys::kDarken), u"true"_s);
    const QList<QRgb> after = InkedColors(Copied(window));
    // Equal sizes let the loop pair the colours by index, so each character is compared with
    // itself.
    QCOMPARE(after.size(), before.size());
    int darkened = 0;
    for (qsizetype i = 0; i < after.size(); ++i) {
        QVERIFY(ModelRatio(after[i], 0xFFCC00) >= 3.0);
        if (after[i] != before[i]) {
            ++darkened;
            QVERIFY(ModelLuminance(after[i]) < ModelLuminance(before[i]));
            // A colour may be darkened only just past the threshold: one at 2.6 has to land from
            // 3.0 up to, but not including, 3.3. Turning everything black would give about 13.9
            // and fail here.
            QVERIFY(ModelRatio(after[i], 0xFFCC00) < 3.3);
        }
    }
    QVERIFY(darkened > 0);
    // With darkening on, the note gives the number of changed colours in place of the hard-to-read
    // count.
    QCOMPARE(Note(window), u"%1 darkened"_s.arg(darkened));
    // Off again, the gradient's own colours come back.
    QVERIFY(Choose(window, u"Darken to be readable"_s));
    QCOMPARE(InkedColors(Copied(window)), before);
}

void TestReadability::aDamagedThresholdGivesTheDefault() {
    // In turn: under the lowest possible ratio of 1, over the highest of 21, a decimal comma, no
    // number at all, and a second decimal.
    for (const QString& damaged : {u"0.5"_s, u"22"_s, u"4,5"_s, u"abc"_s, u"4.55"_s}) {
        // The word yes does not switch darkening on; if it did, the note would count darkened
        // characters and differ from the model's.
        MainWindowFixture window({{u"minContrast"_s, damaged}, {u"darken"_s, u"yes"_s}});
        TypeText(window);
        const QList<QRgb> colors = InkedColors(Copied(window));
        QCOMPARE(Note(window), ModelNote(colors, 0xFFCC00, 3.0, u"FFCC00"_s));
    }
}

void TestReadability::theNoteIsRussianAndNamed() {
    MainWindowFixture window;
    TypeText(window);
    QVERIFY(ChooseFromMenu(window.dialog.get(), {u"Settings"_s, u"Language"_s, u"Russian"_s}));
    // Lets events still waiting after the language change be handled before the note is read.
    QCoreApplication::processEvents();
    QVERIFY2(Note(window).contains(u"трудно читаются"_s), qPrintable(Note(window)));
    // Russian writes the ratio with a decimal comma.
    QVERIFY(Note(window).contains(u","_s));
    // The note is taken as the second label in child order; value(1) gives null when there are
    // fewer, which the next check catches.
    const auto* note = window.dialog->findChild<StatusLine*>()->findChildren<QLabel*>().value(1);
    QVERIFY(note);
    QCOMPARE(
        QAccessible::queryAccessibleInterface(const_cast<QLabel*>(note))->text(QAccessible::Name),
        Note(window));
    QVERIFY(!note->accessibleDescription().isEmpty());
    bool named = false;
    testing::AnswerNextModal([&named](QWidget* modal) {
        auto* ratio = modal->findChild<QDoubleSpinBox*>();
        // The null test comes first, so a dialog without the field leaves named false instead of
        // crashing.
        named = ratio &&
                !QAccessible::queryAccessibleInterface(ratio)->text(QAccessible::Name).isEmpty();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    QVERIFY(Choose(window, u"Contrast..."_s));
    QVERIFY(named);
}

QTEST_MAIN(TestReadability)
#include "test_readability.moc"
