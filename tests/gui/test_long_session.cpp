// A long session: twenty thousand random user events from a fixed seed on the
// main window (clicks, keys and pastes in every field, slider moves of every
// kind, radio buttons, Start), with the colour editor's invariants checked
// after every one. A failure names the event, so the same seed replays it.
#include "app/color_editor.h"
#include "platform/canvas_widget.h"
#include "platform/hex_field.h"
#include "platform/text_box.h"
#include "platform/trackbar.h"
#include "support/canvas_pixels.h"
#include "support/slider_handle.h"
#include "support/window_driver.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QStyleOptionSlider>
#include <QTest>
#include <array>
#include <cstdio>
#include <random>

using namespace hueloom;
using namespace hueloom::testing;

namespace {

using D = CMainDialog;

// Sends random but repeatable user events to a real main window and checks after each one that the
// radio buttons, hex fields, sliders, swatch and stored colours still agree. Session::Step draws
// an event, carries it out and returns a description of it; BrokenInvariant then reads the widgets
// and the editor and returns the first disagreement as text, or an empty text. The test alternates
// the two and joins their texts into the failure message. Both work on the one window that the
// fixture owns, and the draws come from one generator, so an added, removed or moved draw changes
// every event after it.
constexpr std::mt19937::result_type kSeed = 7;
constexpr int kEvents = 20'000;
// Each Start opens and closes a view, which costs far more than any other event.
constexpr int kStartOneIn = 200;

struct SlotControls {
    int radio;
    int field;
};
// The index here is the slot number used throughout Session, and Stored casts that number to
// ColorSlot. The rows must therefore stand in the order of that enum, or a field would be compared
// with another slot's colour.
constexpr std::array<SlotControls, 3> kSlots{{{D::kFirstColorRadio, D::kFirstHexEdit},
                                              {D::kLastColorRadio, D::kLastHexEdit},
                                              {D::kBackgroundColorRadio, D::kBackgroundHexEdit}}};
// Red, green, blue: Sliders() builds an Rgb from indexes 0, 1 and 2 in this order.
constexpr std::array<int, 3> kSliders{D::kRedSlider, D::kGreenSlider, D::kBlueSlider};

constexpr std::array<QAbstractSlider::SliderAction, 6> kSliderActions{
    QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
    QAbstractSlider::SliderPageStepAdd,   QAbstractSlider::SliderPageStepSub,
    QAbstractSlider::SliderToMinimum,     QAbstractSlider::SliderToMaximum};
constexpr std::array<Qt::Key, 8> kSliderKeys{Qt::Key_Left, Qt::Key_Right,  Qt::Key_Up,
                                             Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                                             Qt::Key_Home, Qt::Key_End};
constexpr std::array<Qt::Key, 5> kRadioKeys{Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right,
                                            Qt::Key_Space};

// What is typed into a hex field or the text box: characters, or an editing key.
struct FieldKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};
// The first 22 of these 25 characters are hex digits in both cases; x, Z and the space are not, so
// about one typed character in eight is one that a colour cannot hold.
constexpr std::string_view kTypedCharacters = "0123456789ABCDEFabcdefxZ ";
// Enter may be in this list because these keys go only to a hex field or the text box, where it
// does not close the window. The others move, select, delete, undo and redo, so that typing also
// lands in the middle of a text or replaces a selection.
const std::array<FieldKey, 10> kEditingKeys{
    {{Qt::Key_Return, Qt::NoModifier, "Enter"},
     {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
     {Qt::Key_Delete, Qt::NoModifier, "Delete"},
     {Qt::Key_Left, Qt::NoModifier, "Left"},
     {Qt::Key_Right, Qt::ShiftModifier, "Shift+Right"},
     {Qt::Key_Home, Qt::NoModifier, "Home"},
     {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
     {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
     {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
     {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"}}};

// Chosen for their shapes: a plain colour, nine digits where a colour has six, line breaks inside
// and at the end, control characters, a single digit, nothing at all, and a character outside the
// basic plane, which takes two UTF-16 units in a QString. In "\x01zz" the escape ends at the z; a
// hex digit there would become part of it.
const std::array<QString, 9> kPastedTexts{
    QStringLiteral("00ff00"),
    QStringLiteral("123456789"),
    QStringLiteral("AB\nCD"),
    QStringLiteral("ab\r\ncdef"),
    QStringLiteral("\t\x01zz"),
    QStringLiteral("F"),
    QString(),
    QStringLiteral("FFFFFF\r\n"),
    QStringLiteral("A") + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("BCDEF")};

QString Describe(Rgb color) {
    return QStringLiteral("(%1, %2, %3)").arg(color.red).arg(color.green).arg(color.blue);
}

// The user: one random event at a time, always on a control that a person
// could reach then (keys go to the focused control, never Enter or Esc where
// they would close the window).
class Session {
public:
    explicit Session(MainWindowFixture& window) : m_window(window) {}

    // Makes one event and says what it was.
    QString Step() {
        // The first draw of each step. One in 200 over 20,000 events gives about 100 Starts in a
        // run.
        if (Uniform(1, kStartOneIn) == 1) {
            return Start();
        }
        // Twelve equally likely cases. Typing has three of them, a quarter of these steps, because
        // a colour takes several keys to enter; default is reached only by 11.
        switch (Uniform(0, 11)) {
        case 0:
            return ClickRadio(Uniform(0, 2));
        case 1:
            return KeyOnRadio();
        case 2:
            return ClickField(Uniform(0, 2));
        case 3:
        case 4:
        case 5:
            return TypeInField();
        case 6:
            return PasteInField();
        case 7:
            return TriggerSliderAction();
        case 8:
            return ClickSlider(Uniform(0, 2));
        case 9:
            return Uniform(0, 1) ? DragSlider() : WheelOnSlider();
        case 10:
            return KeyOnSlider();
        default:
            return Uniform(0, 1) ? MoveFocus() : KeyOnDirectionList();
        }
    }

    int starts() const { return m_starts; }

    // The first of the editor's invariants that does not hold, or an empty text.
    QString BrokenInvariant() const {
        // With no button on, `edited` stays -1; with several on, it is the last of them.
        int on = 0;
        int edited = -1;
        for (int slot = 0; slot < 3; ++slot) {
            if (Radio(slot)->isChecked()) {
                ++on;
                edited = slot;
            }
        }
        // Has to come before the checks below, which use `edited` as an index: -1 would read
        // outside kSlots.
        if (on != 1) {
            return QStringLiteral("%1 radio buttons are on").arg(on);
        }
        if (m_window.dialog->colorEditor().activeField() != Field(edited)) {
            return QStringLiteral("the active hex field is not that of slot %1").arg(edited);
        }
        const Rgb color = Stored(edited);
        if (Sliders() != color) {
            return QStringLiteral("the sliders show %1, slot %2 holds %3")
                .arg(Describe(Sliders()))
                .arg(edited)
                .arg(Describe(color));
        }
        // Leaves out a line of one pixel on each side of the box, so a box 10 pixels wide is
        // checked over 8. QRect's right() and bottom() are the last pixels inside, hence the <= in
        // both loops.
        const QRect inside = kSwatchBox.adjusted(1, 1, -1, -1);
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                if (PixelAt(m_window.dialog->canvas(), x, y) != color) {
                    return QStringLiteral("swatch pixel (%1, %2) is not %3")
                        .arg(x)
                        .arg(y)
                        .arg(Describe(color));
                }
            }
        }
        // A field keeps its typed text, which still reads as its slot's colour.
        for (int slot = 0; slot < 3; ++slot) {
            // The bytes stay in a named local because the string_view below only points into them.
            // Characters outside Latin-1 have no byte of their own in toLatin1, so they cannot
            // pass for hex digits here. The loop covers the slots that are not being edited too,
            // since their fields and colours must agree as well.
            const QByteArray text = Field(slot)->Text().left(HexField::kMaxLength).toLatin1();
            if (ParseHexColor(std::string_view(text.constData(), text.size())) != Stored(slot)) {
                // The field's text goes in before the last place marker is filled, so a "%3"
                // inside it would be replaced too. None of the typed or pasted texts contains a
                // percent sign; keep it so or pass the texts in one arg() call.
                return QStringLiteral("field %1 reads \"%2\", its slot holds %3")
                    .arg(slot)
                    .arg(Field(slot)->Text())
                    .arg(Describe(Stored(slot)));
            }
        }
        // A null QString, which isEmpty() reports as empty: the caller takes it as a pass.
        return {};
    }

private:
    // Both ends are included, so (0, 2) gives 0, 1 or 2. The distribution is made anew for each
    // call and the state that matters is in m_random. How a distribution maps the generator's
    // output is left to the standard library, so a seed replays the same events only with the same
    // library.
    int Uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(m_random);
    }
    // The upper end is N - 1 because Uniform includes it; the array must not be empty. The result
    // refers into the array, which is why callers may keep a reference: the arrays passed here
    // live as long as the program.
    template <typename T, std::size_t N> const T& Pick(const std::array<T, N>& choices) {
        return choices[static_cast<std::size_t>(Uniform(0, static_cast<int>(N) - 1))];
    }

    QRadioButton* Radio(int slot) const {
        return m_window.control<QRadioButton>(kSlots[static_cast<std::size_t>(slot)].radio);
    }
    HexField* Field(int slot) const {
        return m_window.control<HexField>(kSlots[static_cast<std::size_t>(slot)].field);
    }
    Trackbar* Slider(int channel) const {
        return m_window.control<Trackbar>(kSliders[static_cast<std::size_t>(channel)]);
    }
    Rgb Stored(int slot) const {
        return m_window.dialog->colorEditor().color(static_cast<ColorSlot>(slot));
    }
    // Relies on slider values from 0 to 255, as the casts keep only eight bits: 256 would read as
    // 0.
    Rgb Sliders() const {
        return Rgb{static_cast<std::uint8_t>(Slider(0)->value()),
                   static_cast<std::uint8_t>(Slider(1)->value()),
                   static_cast<std::uint8_t>(Slider(2)->value())};
    }
    // Null both when nothing has the focus and when the focused widget is of another type, as
    // qobject_cast accepts a null pointer. Callers take null as the sign to do something else.
    template <typename T> static T* Focused() {
        return qobject_cast<T*>(QApplication::focusWidget());
    }
    // The hex field or text box that has the focus, if one has.
    static QWidget* FocusedField() {
        QWidget* focus = QApplication::focusWidget();
        return qobject_cast<HexField*>(focus) || qobject_cast<TextBox*>(focus) ? focus : nullptr;
    }

    // Without a window manager nothing gives the main window back its
    // activation when the view closes; a desktop does, and the focus returns
    // to the control that had it.
    QString Start() {
        m_window.PressStart();
        ++m_starts;
        m_window.dialog->activateWindow();
        // The next steps ask QApplication::focusWidget() where to send their keys, and it gives
        // null while no window is active. Going on without waiting would make the events depend on
        // timing and not on the seed. It ends in qFatal because QFAIL returns without a value and
        // cannot be used in a method that returns a QString.
        if (!QTest::qWaitForWindowActive(m_window.dialog.get())) {
            qFatal("the main window did not become active again after Start");
        }
        return QStringLiteral("Start");
    }
    // Whatever is not one of the three hex fields is called the text box, so pass only what
    // FocusedField returned.
    QString Name(const QWidget* field) const {
        for (int slot = 0; slot < 3; ++slot) {
            if (field == Field(slot)) {
                return QStringLiteral("hex field %1").arg(slot);
            }
        }
        return QStringLiteral("the text box");
    }

    // The round indicator: a click beside the caption misses the button.
    QString ClickRadio(int slot) {
        QRadioButton* radio = Radio(slot);
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
        return QStringLiteral("click radio %1").arg(slot);
    }
    // As in the other methods that need a focused control, a missing focus turns the event into a
    // click that can bring it there. The returned text is that of the click, so a failure names
    // what was really done.
    QString KeyOnRadio() {
        QRadioButton* radio = Focused<QRadioButton>();
        if (!radio) {
            return ClickRadio(Uniform(0, 2));
        }
        const Qt::Key key = Pick(kRadioKeys);
        QTest::keyClick(radio, key);
        // Base 16 shows the value from Qt::Key: Up, 0x01000013, appears as 1000013 and Space as
        // 20.
        return QStringLiteral("key %1 on a radio button").arg(key, 0, 16);
    }
    QString ClickField(int slot) {
        // A text edit takes its mouse events on the viewport, not on the outer widget. The point
        // may be anywhere in it, so the cursor also lands inside and after the text.
        QWidget* viewport = Field(slot)->viewport();
        QTest::mouseClick(
            viewport, Qt::LeftButton, {},
            QPoint(Uniform(0, viewport->width() - 1), Uniform(0, viewport->height() - 1)));
        return QStringLiteral("click hex field %1").arg(slot);
    }
    QString ClickTextBox() {
        QWidget* viewport = TextBoxOf(*m_window.dialog)->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, viewport->rect().center());
        return QStringLiteral("click the text box");
    }
    QString TypeInField() {
        QWidget* field = FocusedField();
        if (!field) {
            // Three clicks in four go to a hex field and one to the text box.
            return Uniform(0, 3) ? ClickField(Uniform(0, 2)) : ClickTextBox();
        }
        // Two times in three a character, otherwise an editing key.
        if (Uniform(0, 2)) {
            const char c = kTypedCharacters[static_cast<std::size_t>(
                Uniform(0, static_cast<int>(kTypedCharacters.size()) - 1))];
            QTest::keyClick(field, c);
            return QStringLiteral("type '%1' into %2").arg(c).arg(Name(field));
        }
        const FieldKey& key = Pick(kEditingKeys);
        QTest::keyClick(field, key.key, key.modifiers);
        return QStringLiteral("%1 in %2").arg(QLatin1String(key.name), Name(field));
    }
    QString PasteInField() {
        QWidget* field = FocusedField();
        if (!field) {
            return ClickField(Uniform(0, 2));
        }
        const QString& text = Pick(kPastedTexts);
        // Has to be set before Ctrl+V, which reads the clipboard when the key arrives.
        qApp->clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        return QStringLiteral("paste \"%1\" into %2").arg(text, Name(field));
    }
    QString TriggerSliderAction() {
        const int channel = Uniform(0, 2);
        const QAbstractSlider::SliderAction action = Pick(kSliderActions);
        // Goes straight to the slider, so it needs neither the focus nor the mouse and can move a
        // slider while another control has the focus. The description gives the enum's number:
        // "slider 0 action 6" sends red to its maximum.
        Slider(channel)->triggerAction(action);
        return QStringLiteral("slider %1 action %2").arg(channel).arg(action);
    }
    QString ClickSlider(int channel) {
        Trackbar* slider = Slider(channel);
        const int x = Uniform(0, slider->width() - 1);
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(x, slider->height() / 2));
        return QStringLiteral("click slider %1 at x %2").arg(channel).arg(x);
    }
    QString DragSlider() {
        const int channel = Uniform(0, 2);
        Trackbar* slider = Slider(channel);
        const int dx = Uniform(-150, 150);
        // Taken before the press, as the handle moves during the drag. The half-way move makes the
        // slider pass through a value in between; dx / 2 truncates toward zero, so -75 gives -37
        // and then -75.
        const QPoint start = HandleRect(slider).center();
        QTest::mousePress(slider, Qt::LeftButton, {}, start);
        QTest::mouseMove(slider, start + QPoint(dx / 2, 0));
        QTest::mouseMove(slider, start + QPoint(dx, 0));
        QTest::mouseRelease(slider, Qt::LeftButton, {}, start + QPoint(dx, 0));
        return QStringLiteral("drag slider %1 by %2").arg(channel).arg(dx);
    }
    QString WheelOnSlider() {
        const int channel = Uniform(0, 2);
        Trackbar* slider = Slider(channel);
        const QPoint at = slider->rect().center();
        // 120 is one notch of an ordinary wheel, counted in eighths of a degree.
        const int delta = Uniform(0, 1) ? 120 : -120;
        QWheelEvent wheel(at, slider->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers at once and does not take ownership, which an event on the stack
        // needs; postEvent would delete it later.
        QApplication::sendEvent(slider, &wheel);
        return QStringLiteral("wheel %1 on slider %2").arg(delta).arg(channel);
    }
    QString KeyOnSlider() {
        Trackbar* slider = Focused<Trackbar>();
        if (!slider) {
            return ClickSlider(Uniform(0, 2));
        }
        const Qt::Key key = Pick(kSliderKeys);
        QTest::keyClick(slider, key);
        return QStringLiteral("key %1 on a slider").arg(key, 0, 16);
    }
    QString MoveFocus() {
        QWidget* focus = QApplication::focusWidget();
        if (!focus) {
            return ClickRadio(Uniform(0, 2));
        }
        const bool back = Uniform(0, 1) == 1;
        QTest::keyClick(focus, Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        return back ? QStringLiteral("Shift+Tab") : QStringLiteral("Tab");
    }
    // Up and Down choose in a closed list; other keys would open it.
    QString KeyOnDirectionList() {
        QComboBox* list = Focused<QComboBox>();
        if (!list) {
            // No event clicks the list, so the focus comes to it by Tab; moving the focus here
            // gives the list its turn.
            return MoveFocus();
        }
        const bool down = Uniform(0, 1) == 1;
        QTest::keyClick(list, down ? Qt::Key_Down : Qt::Key_Up);
        return down ? QStringLiteral("Down in the direction list")
                    : QStringLiteral("Up in the direction list");
    }

    MainWindowFixture& m_window;
    std::mt19937 m_random{kSeed};
    int m_starts = 0;
};

} // namespace

class TestLongSession : public QObject {
    Q_OBJECT

private slots:
    void everyEventKeepsTheEditorInStep();
};

void TestLongSession::everyEventKeepsTheEditorInStep() {
    // Declared before the session, which keeps a reference to it, and so destroyed after it.
    MainWindowFixture window;
    Session session(window);
    QElapsedTimer clock;
    clock.start();
    for (int event = 0; event < kEvents; ++event) {
        const QString what = session.Step();
        const QString broken = session.BrokenInvariant();
        // A closed window is a failure even if the colours agree, because later events would go to
        // a hidden window. If both are wrong, the broken invariant is the one reported.
        if (!broken.isEmpty() || !window.dialog->isVisible()) {
            const QString why = broken.isEmpty() ? QStringLiteral("the window closed") : broken;
            // The description and the reason go in by one arg() call, so a percent sign in one of
            // them is not taken as a place marker for the other.
            QFAIL(qPrintable(QStringLiteral("after event %1 (%2): %3").arg(event).arg(what, why)));
        }
    }
    std::printf("%d events, %d of them Start, in %.1f s\n", kEvents, session.starts(),
                static_cast<double>(clock.elapsed()) / 1000);
}

QTEST_MAIN(TestLongSession)
#include "test_long_session.moc"
