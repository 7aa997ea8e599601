// The colour editor on its own, on the main window's client area without the
// window: what it promises the parts that follow it (the status line, the
// Colors dialog), which the window's own tests see only through them.
#include "app/color_editor.h"
#include "platform/canvas_widget.h"
#include "platform/canvas_window.h"
#include "platform/colors.h"
#include "platform/dialog_template.h"
#include "platform/hex_field.h"
#include "platform/trackbar.h"
#include "res/templates.h"

#include <QDialog>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace hueloom {

class TestColorEditorAlone : public QObject {
    Q_OBJECT

private slots:
    void editedComesAfterTheColourIsKept();
    void newStopsAreShownWithoutEdited();
    void keptColorsAreShownAsStartUpShowsItsOwn();
};

namespace {

struct Editor {
    QDialog window;
    CanvasClient client = SetUpCanvasClient(&window, kMainDialogTemplate);
    ColorEditor editor{client.area, *client.canvas};

    template <typename T> T* control(int id) const { return Control<T>(client.area, id); }
    Rgb Sliders() const {
        return Rgb{static_cast<std::uint8_t>(control<Trackbar>(kRedSlider)->value()),
                   static_cast<std::uint8_t>(control<Trackbar>(kGreenSlider)->value()),
                   static_cast<std::uint8_t>(control<Trackbar>(kBlueSlider)->value())};
    }
};

} // namespace

// Whoever follows Edited reads the colours in its slot: they must be the new
// ones already, for a typed colour as for a slider step.
void TestColorEditorAlone::editedComesAfterTheColourIsKept() {
    Editor editor;
    std::vector<std::vector<Rgb>> seen;
    connect(&editor.editor, &ColorEditor::Edited, this,
            [&] { seen.push_back(editor.editor.Stops()); });
    editor.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor.window));

    HexField* last = editor.control<HexField>(kLastHexEdit);
    last->setFocus();
    QTest::keyClick(last, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(last, Qt::Key_Delete);
    QTest::keyClicks(last, QStringLiteral("00ff00"));
    QCOMPARE(editor.editor.color(ColorSlot::Last), (Rgb{0, 0xFF, 0}));
    QVERIFY(!seen.empty());
    QCOMPARE(seen.back(), (std::vector<Rgb>{{0xFF, 0, 0}, {0, 0xFF, 0}}));

    seen.clear();
    Trackbar* red = editor.control<Trackbar>(kRedSlider);
    red->setFocus();
    QTest::keyClick(red, Qt::Key_Right);
    const Rgb moved = editor.Sliders();
    QVERIFY(moved != (Rgb{0, 0xFF, 0}));
    QCOMPARE(seen.size(), std::size_t{1});
    QCOMPARE(seen.back(), (std::vector<Rgb>{{0xFF, 0, 0}, moved}));
    QCOMPARE(last->Text(), HexText(moved));
}

// New stops from the program (Swap, the Colors dialog) change no field the
// user is typing in unless its colour changed, raise no Edited, and move the
// sliders only while an end of the gradient is being edited.
void TestColorEditorAlone::newStopsAreShownWithoutEdited() {
    Editor editor;
    QSignalSpy edited(&editor.editor, &ColorEditor::Edited);
    const std::vector<Rgb> stops{{0x11, 0x22, 0x33}, {0x44, 0x55, 0x66}, {0x77, 0x88, 0x99}};
    editor.editor.SetStops(stops);
    QCOMPARE(edited.count(), 0);
    QCOMPARE(editor.editor.Stops(), stops);
    QCOMPARE(editor.control<HexField>(kFirstHexEdit)->Text(), QStringLiteral("112233"));
    QCOMPARE(editor.control<HexField>(kLastHexEdit)->Text(), QStringLiteral("778899"));
    QCOMPARE(editor.Sliders(), stops.front());

    editor.control<QRadioButton>(kBackgroundColorRadio)->click();
    QCOMPARE(editor.editor.activeField(), editor.control<HexField>(kBackgroundHexEdit));
    edited.clear();
    editor.editor.SetStops({stops.back(), stops.front()});
    QCOMPARE(edited.count(), 0);
    QCOMPARE(editor.Sliders(), editor.editor.color(ColorSlot::Background));
    QCOMPARE(editor.editor.Stops(), (std::vector<Rgb>{stops.back(), stops.front()}));
}

void TestColorEditorAlone::keptColorsAreShownAsStartUpShowsItsOwn() {
    Editor editor;
    const std::vector<Rgb> stops{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}};
    editor.editor.ShowKeptColors(stops, {0xAB, 0xCD, 0xEF});
    QCOMPARE(editor.editor.Stops(), stops);
    QCOMPARE(editor.editor.color(ColorSlot::Background), (Rgb{0xAB, 0xCD, 0xEF}));
    QCOMPARE(editor.control<HexField>(kBackgroundHexEdit)->Text(), QStringLiteral("ABCDEF"));
    QVERIFY(editor.control<QRadioButton>(kFirstColorRadio)->isChecked());
    QCOMPARE(editor.editor.activeField(), editor.control<HexField>(kFirstHexEdit));
    QCOMPARE(editor.Sliders(), stops.front());
}

} // namespace hueloom

QTEST_MAIN(hueloom::TestColorEditorAlone)
#include "test_color_editor_alone.moc"
