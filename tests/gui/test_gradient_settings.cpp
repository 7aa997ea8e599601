// The Settings menu's gradient commands (colour space, mirror, swap) and the
// choices the window remembers, chosen in the real menus by keyboard alone,
// with the settings kept in memory.
#include "app/color_editor.h"
#include "app/remembered_settings.h"
#include "platform/canvas_widget.h"
#include "platform/hex_field.h"
#include "platform/menu_template.h"
#include "platform/trackbar.h"
#include "support/canvas_pixels.h"
#include "support/memory_settings_store.h"
#include "support/menu_driver.h"
#include "support/window_driver.h"
#include "view/view_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

using namespace hueloom;
using namespace Qt::StringLiterals;
using hueloom::testing::DirectionListOf;
using hueloom::testing::MainWindowFixture;

namespace {

using D = CMainDialog;
using Remembered = QMap<QString, QString>;

// Looks at the dialog's direct children only, so a menu bar nested deeper is not found. The result
// is null when there is none, and the callers use it unchecked.
QMenuBar* MenuBarOf(const CMainDialog& dialog) {
    return dialog.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
}

// With no active action this gives a null string, which equals no caption in a path, so the loops
// in ChooseByKeyboard simply press on to the next entry.
QString ActiveText(const QAction* action) {
    return action ? hueloom::testing::ShownText(action->text()) : QString();
}

// Waits for a popup that is a QMenu; another kind of popup casts to null and the wait goes on.
// Returns null when the wait times out, which callers turn into a failed choice.
QMenu* OpenMenu() {
    QMenu* menu = nullptr;
    const bool open = QTest::qWaitFor([&menu] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr;
    });
    return open ? menu : nullptr;
}

// Chooses `path` (a menu of the bar, then items, the last one chosen) by
// keyboard alone: F10 opens the first menu, Right goes on to the next one, the
// arrow keys go to each item, Right into a submenu and Enter on the item.
// Returns false when a menu or an item cannot be reached.
bool ChooseByKeyboard(CMainDialog& dialog, const QStringList& path) {
    QMenuBar* bar = MenuBarOf(dialog);
    // After a closed view the window is made active again, as the desktop does.
    dialog.activateWindow();
    // The keys are sent to the focus widget, so an active window is not enough: without a focus
    // widget there is nothing to press F10 on.
    if (!QTest::qWaitForWindowActive(&dialog) || QApplication::focusWidget() == nullptr) {
        return false;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    // The caption is compared before each key, so the first menu needs no Right at all. After five
    // presses without a match the choice fails instead of going round the bar for ever. The path
    // must not be empty, as front() is read here.
    for (int step = 0; ActiveText(bar->activeAction()) != path.front(); ++step) {
        QMenu* menu = OpenMenu();
        if (step == 5 || menu == nullptr) {
            return false;
        }
        QTest::keyClick(menu, Qt::Key_Right);
    }
    // Entry 0 was the menu on the bar, so the items start at 1. A path with no items would leave
    // the menu open and fail in the last wait.
    for (qsizetype item = 1; item < path.size(); ++item) {
        // OpenMenu is content with any open menu, which may still be the one just left. Running
        // the event loop first gives the submenu time to become the active popup.
        QTest::qWait(1);
        QMenu* menu = OpenMenu();
        if (menu == nullptr) {
            return false;
        }
        // An item that is already active is taken without a key press. The limit of 30 presses
        // ends the search for a caption the menu does not have.
        for (int step = 0; ActiveText(menu->activeAction()) != path.at(item); ++step) {
            if (step == 30) {
                return false;
            }
            QTest::keyClick(menu, Qt::Key_Down);
        }
        // For {Settings, Gradient, Mirror}, item 1 has 2 < 3 and Right opens the Gradient submenu;
        // item 2 has 3 < 3, which is false, so Return picks Mirror.
        QTest::keyClick(menu, item + 1 < path.size() ? Qt::Key_Right : Qt::Key_Return);
    }
    // The choice counts as made only when every popup has closed, so the caller's next key or
    // click does not land in a menu.
    return QTest::qWaitFor([] { return !QApplication::activePopupWidget(); });
}

// The array is not initialised and fromLatin1 reads up to the first NUL, so this relies on
// FormatHexColor ending its text. Rgb{0x12, 0xAB, 0x34} gives 12AB34, the form the hex fields
// show.
QString Hex(Rgb color) {
    std::array<char, 8> hex;
    FormatHexColor(color.red, color.green, color.blue, hex);
    return QString::fromLatin1(hex.data());
}

// The cast to a byte keeps the value only for positions from 0 to 255, the range of a channel.
Rgb SliderColor(const MainWindowFixture& window) {
    return {static_cast<std::uint8_t>(window.control<Trackbar>(D::kRedSlider)->Position()),
            static_cast<std::uint8_t>(window.control<Trackbar>(D::kGreenSlider)->Position()),
            static_cast<std::uint8_t>(window.control<Trackbar>(D::kBlueSlider)->Position())};
}

// What the next Start copies.
QString CopiedByStart(MainWindowFixture& window) {
    // Emptied first, so that entry 0 belongs to this Start and not to an earlier one. If Start
    // copies nothing, value(0) gives an empty string and the caller's comparison fails.
    window.services.clipboardTexts.clear();
    window.PressStart();
    return window.services.clipboardTexts.value(0);
}

// Computes the expected text without the window's copy path. The request comes from the dialog,
// but space and mirror are replaced by what the test expects, so a menu pick that never reached
// the dialog's own request shows up as a difference. The measuring callback answers 8 for any
// text, so the comparison also needs the output not to depend on real text widths.
QString EngineOutput(const CMainDialog& dialog, ColorSpace space, bool mirror) {
    GradientRequest request = dialog.Request();
    request.colorSpace = space;
    request.mirror = mirror;
    return QString::fromStdString(
        GenerateGradient(request, PreviewMetrics{16, [](std::string_view) { return 8; }}).output);
}

// Indexed by the number of a ColorSpace, so the order must follow the enum: entry 3 is OKLab. The
// texts must match the menu captions exactly, or ChooseByKeyboard never finds them.
const QStringList kSpaceItems{u"RGB"_s, u"HSV"_s, u"HSV, the long way"_s, u"OKLab"_s, u"OKLCh"_s};

} // namespace

// Runs the whole main window against a store in memory. A typical test picks an item with
// ChooseByKeyboard, looks at the menu mark and the stored text, then presses Start and compares
// the copied text with EngineOutput, so a choice that is only marked or only saved does not pass.
// Tests of a later start hand kept values to a new MainWindowFixture and expect no writes from it.
class TestGradientSettings : public QObject {
    Q_OBJECT

private slots:
    void startUpWritesNothingAndMarksTheDefaults();
    void eachColorSpaceColorsTheNextStartAndIsRemembered_data();
    void eachColorSpaceColorsTheNextStartAndIsRemembered();
    void mirrorColorsTheNextStartAndIsRemembered();
    void swapExchangesTheTwoSlots_data();
    void swapExchangesTheTwoSlots();
    void rememberedChoicesComeBack();
    void outputChoicesAreRememberedAndComeBack_data();
    void outputChoicesAreRememberedAndComeBack();
    void colorsAreKeptOnlyWhileRememberIsOn();
    void damagedSettingsGiveTheDefaults_data();
    void damagedSettingsGiveTheDefaults();
};

void TestGradientSettings::startUpWritesNothingAndMarksTheDefaults() {
    MainWindowFixture window;
    // Checked before anything is chosen: applying the defaults at start-up must not save them.
    QCOMPARE(window.settings.writes, 0);
    const QMenuBar* bar = MenuBarOf(*window.dialog);
    QVERIFY(FindCommand(bar, D::kRgbSpaceCommand)->isChecked());
    for (const int command :
         {D::kHsvSpaceCommand, D::kHsvLongSpaceCommand, D::kOklabSpaceCommand,
          D::kOklchSpaceCommand, D::kMirrorCommand, D::kRememberColorsCommand}) {
        QVERIFY(FindCommand(bar, command)->isCheckable());
        QVERIFY(!FindCommand(bar, command)->isChecked());
    }
    // Swap is an action with no state to show, unlike the items above, so it must not carry a
    // mark.
    QVERIFY(!FindCommand(bar, D::kSwapColorsCommand)->isCheckable());
}

void TestGradientSettings::eachColorSpaceColorsTheNextStartAndIsRemembered_data() {
    QTest::addColumn<int>("space");
    for (const ColorSpace space : kColorSpaces) {
        // newRow takes a C string, so the names have to end in a NUL; data() alone does not carry
        // the length.
        QTest::newRow(ColorSpaceName(space).data()) << static_cast<int>(space);
    }
}

void TestGradientSettings::eachColorSpaceColorsTheNextStartAndIsRemembered() {
    QFETCH(int, space);
    MainWindowFixture window;
    // Away from the default first, so that rgb too is a change.
    const int other = space == 0 ? 3 : 0;
    QVERIFY(ChooseByKeyboard(
        *window.dialog, {u"Settings"_s, u"Gradient"_s, u"Color space"_s, kSpaceItems.at(other)}));
    QVERIFY(ChooseByKeyboard(
        *window.dialog, {u"Settings"_s, u"Gradient"_s, u"Color space"_s, kSpaceItems.at(space)}));
    const auto chosen = static_cast<ColorSpace>(space);
    // Adding the number of the space to the RGB command works only while the space commands are
    // consecutive and in enum order.
    QVERIFY(FindCommand(MenuBarOf(*window.dialog), D::kRgbSpaceCommand + space)->isChecked());
    QCOMPARE(window.settings.values.value(setting_keys::kSpace),
             QString::fromLatin1(ColorSpaceName(chosen).data()));
    QCOMPARE(CopiedByStart(window), EngineOutput(*window.dialog, chosen, false));
}

void TestGradientSettings::mirrorColorsTheNextStartAndIsRemembered() {
    MainWindowFixture window;
    QVERIFY(ChooseByKeyboard(*window.dialog, {u"Settings"_s, u"Gradient"_s, u"Mirror"_s}));
    QCOMPARE(window.settings.values.value(setting_keys::kMirror), QStringLiteral("true"));
    // Held in a variable because the next picks and Starts change both the window and the
    // clipboard list.
    const QString mirrored = CopiedByStart(window);
    QCOMPARE(mirrored, EngineOutput(*window.dialog, ColorSpace::Rgb, true));
    // Shows that mirroring changes the text for these inputs; otherwise the comparison above would
    // hold even if Mirror did nothing.
    QVERIFY(mirrored != EngineOutput(*window.dialog, ColorSpace::Rgb, false));
    QVERIFY(ChooseByKeyboard(*window.dialog, {u"Settings"_s, u"Gradient"_s, u"Mirror"_s}));
    // The second pick turns Mirror off and stores false; the key is not removed, unlike the colour
    // keys when Remember is turned off.
    QCOMPARE(window.settings.values.value(setting_keys::kMirror), QStringLiteral("false"));
    QCOMPARE(CopiedByStart(window), EngineOutput(*window.dialog, ColorSpace::Rgb, false));
}

void TestGradientSettings::swapExchangesTheTwoSlots_data() {
    // The row names the slot being edited during the swap. Background matters as well: it takes no
    // part in the exchange, so its sliders and swatch must stay as they were.
    QTest::addColumn<int>("radio");
    QTest::newRow("first color edited") << int(D::kFirstColorRadio);
    QTest::newRow("last color edited") << int(D::kLastColorRadio);
    QTest::newRow("background edited") << int(D::kBackgroundColorRadio);
}

// The editor's model: the two stored colours change places, each field shows
// its slot's new colour, and the sliders and swatch show the slot being
// edited, which stays selected.
void TestGradientSettings::swapExchangesTheTwoSlots() {
    QFETCH(int, radio);
    MainWindowFixture window;
    // Gives the last slot a colour of its own with three different channels, so a mix-up of slots
    // or channels cannot pass unseen.
    QTest::mouseClick(window.control<QRadioButton>(D::kLastColorRadio), Qt::LeftButton);
    auto* lastField = window.control<HexField>(D::kLastHexEdit);
    lastField->setFocus();
    // Selecting the old text lets the typed digits replace it instead of adding to it.
    lastField->selectAll();
    QTest::keyClicks(lastField, QStringLiteral("12AB34"));
    // Typing was done with the last slot selected, so the slot under test is selected only now,
    // just before the colours are noted.
    QTest::mouseClick(window.control<QRadioButton>(radio), Qt::LeftButton);
    const Rgb first = window.dialog->colorEditor().color(ColorSlot::First);
    const Rgb last = window.dialog->colorEditor().color(ColorSlot::Last);
    const Rgb background = window.dialog->colorEditor().color(ColorSlot::Background);
    // Makes sure the typed digits reached the editor before the swap is judged by them.
    QCOMPARE(last, (Rgb{0x12, 0xAB, 0x34}));

    QVERIFY(ChooseByKeyboard(*window.dialog,
                             {u"Settings"_s, u"Gradient"_s, u"Swap first and last colors"_s}));

    // The names first and last mean the colours before the swap, so each slot is compared with the
    // other one's old colour.
    QCOMPARE(window.dialog->colorEditor().color(ColorSlot::First), last);
    QCOMPARE(window.dialog->colorEditor().color(ColorSlot::Last), first);
    QCOMPARE(window.dialog->colorEditor().color(ColorSlot::Background), background);
    QCOMPARE(window.control<HexField>(D::kFirstHexEdit)->Text(), Hex(last));
    QCOMPARE(window.control<HexField>(D::kLastHexEdit)->Text(), Hex(first));
    QVERIFY(window.control<QRadioButton>(radio)->isChecked());
    // The colour the selected slot holds after the swap: with the first slot edited it is the old
    // last colour, 12AB34; with the background edited it is the unchanged background.
    const Rgb edited = radio == D::kFirstColorRadio  ? last
                       : radio == D::kLastColorRadio ? first
                                                     : background;
    QCOMPARE(SliderColor(window), edited);
    const Canvas& canvas = window.dialog->canvas();
    QCOMPARE(testing::PixelAt(canvas, 166, 146), edited);
    // Each ramp is drawn from the edited colour, so one column of each, number 69, shows whether
    // the ramps were redrawn after the swap.
    for (const testing::Channel ramp : {testing::kRed, testing::kGreen, testing::kBlue}) {
        const QPoint column = testing::RampColumnTop(ramp, 69);
        QCOMPARE(testing::PixelAt(canvas, column.x(), column.y()),
                 testing::RampColumnColor(ramp, 69, edited));
    }
    // Remember is off here, so swapping the colours must leave the store alone.
    QCOMPARE(window.settings.writes, 0);
}

void TestGradientSettings::rememberedChoicesComeBack() {
    MainWindowFixture window(Remembered{{u"language"_s, u"russian"_s},
                                        {u"space"_s, u"oklch"_s},
                                        {u"mirror"_s, u"true"_s},
                                        {u"rememberColors"_s, u"true"_s},
                                        {u"firstColor"_s, u"00FF00"_s},
                                        {u"lastColor"_s, u"FF00FF"_s},
                                        {u"backgroundColor"_s, u"000080"_s},
                                        {u"direction"_s, u"top-to-bottom"_s}});
    // The stored name and the dialog's own name differ: russian is kept, RUSSIA is reported.
    QCOMPARE(window.dialog->language(), QStringLiteral("RUSSIA"));
    QCOMPARE(window.control<QLabel>(D::kTextPrompt)->text(),
             QStringLiteral("Введите требуемый текст:"));
    const QMenuBar* bar = MenuBarOf(*window.dialog);
    QVERIFY(FindCommand(bar, D::kRussianCommand)->isChecked());
    QVERIFY(!FindCommand(bar, D::kEnglishCommand)->isChecked());
    QVERIFY(FindCommand(bar, D::kOklchSpaceCommand)->isChecked());
    QVERIFY(!FindCommand(bar, D::kRgbSpaceCommand)->isChecked());
    QVERIFY(FindCommand(bar, D::kMirrorCommand)->isChecked());
    QVERIFY(FindCommand(bar, D::kRememberColorsCommand)->isChecked());
    QCOMPARE(window.control<HexField>(D::kFirstHexEdit)->Text(), QStringLiteral("00FF00"));
    QCOMPARE(window.control<HexField>(D::kLastHexEdit)->Text(), QStringLiteral("FF00FF"));
    QCOMPARE(window.control<HexField>(D::kBackgroundHexEdit)->Text(), QStringLiteral("000080"));
    // The first slot is the one being edited after start-up, so the sliders show 00FF00 and not
    // one of the other kept colours.
    QCOMPARE(SliderColor(window), (Rgb{0x00, 0xFF, 0x00}));
    // The list is matched by position: top-to-bottom is entry 3, and its text appears in the
    // restored language.
    QCOMPARE(DirectionListOf(*window.dialog)->currentIndex(), 3);
    QCOMPARE(DirectionListOf(*window.dialog)->currentText(), QStringLiteral("Сверху вниз"));
    // Has to come before the language pick below, which writes.
    QCOMPARE(window.settings.writes, 0);
    QCOMPARE(CopiedByStart(window), EngineOutput(*window.dialog, ColorSpace::Oklch, true));

    // The path is in English although the window's labels are Russian, so this step needs menu
    // captions that do not follow the language.
    QVERIFY(ChooseByKeyboard(*window.dialog, {u"Settings"_s, u"Language"_s, u"English"_s}));
    QCOMPARE(window.settings.values.value(setting_keys::kLanguage), QStringLiteral("english"));
}

void TestGradientSettings::outputChoicesAreRememberedAndComeBack_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("format");
    // The font format has no row because it is the default: coming back to it would not prove that
    // anything was remembered.
    QTest::newRow("span") << u"HTML span"_s << u"span"_s << int(D::kSpanOutputCommand)
                          << int(OutputFormatId::Span);
    QTest::newRow("bbcode") << u"BBCode"_s << u"bbcode"_s << int(D::kBBCodeOutputCommand)
                            << int(OutputFormatId::BBCode);
    QTest::newRow("codes") << u"Chat codes"_s << u"codes"_s << int(D::kCodesOutputCommand)
                           << int(OutputFormatId::Codes);
}

// The format and the formatted copy chosen in the menus are written at once,
// and a later start comes back with them marked and copies in that format.
void TestGradientSettings::outputChoicesAreRememberedAndComeBack() {
    QFETCH(QString, item);
    QFETCH(QString, name);
    QFETCH(int, command);
    QFETCH(int, format);
    // Declared outside the block so that it outlives the first window, which is gone before the
    // second one starts from these values.
    Remembered kept;
    {
        // The formatted copy first: it is offered while the format is HTML.
        MainWindowFixture window;
        QVERIFY(ChooseByKeyboard(*window.dialog,
                                 {u"Settings"_s, u"Output"_s, u"Copy as formatted text too"_s}));
        QCOMPARE(window.settings.values.value(setting_keys::kFormattedCopy), u"true"_s);
        QVERIFY(ChooseByKeyboard(*window.dialog, {u"Settings"_s, u"Output"_s, item}));
        QCOMPARE(window.settings.values.value(setting_keys::kFormat), name);
        kept = window.settings.values;
    }
    MainWindowFixture window(kept);
    const QMenuBar* bar = MenuBarOf(*window.dialog);
    QVERIFY(FindCommand(bar, command)->isChecked());
    QVERIFY(!FindCommand(bar, D::kFontOutputCommand)->isChecked());
    // The mark must come back with BBCode and chat codes too, where the item is not on offer.
    QVERIFY(FindCommand(bar, D::kFormattedCopyCommand)->isChecked());
    QCOMPARE(window.settings.writes, 0);
    GradientRequest request = window.dialog->Request();
    // The format comes from the row, not from the window, so a window that came back in another
    // format would copy a different text.
    request.format = static_cast<OutputFormatId>(format);
    QCOMPARE(CopiedByStart(window),
             QString::fromStdString(
                 GenerateGradient(request, PreviewMetrics{16, [](std::string_view) { return 8; }})
                     .output));
}

void TestGradientSettings::colorsAreKeptOnlyWhileRememberIsOn() {
    {
        // Kept colours without the item on: start-up is the usual one.
        MainWindowFixture window(Remembered{{u"firstColor"_s, u"00FF00"_s},
                                            {u"lastColor"_s, u"FF00FF"_s},
                                            {u"backgroundColor"_s, u"000080"_s},
                                            {u"direction"_s, u"top-to-bottom"_s}});
        // The kept values are valid, but without rememberColors they are ignored: the first colour
        // is FF0000 and not 00FF00.
        QCOMPARE(window.control<HexField>(D::kFirstHexEdit)->Text(), QStringLiteral("FF0000"));
        QCOMPARE(DirectionListOf(*window.dialog)->currentIndex(), 0);
    }
    MainWindowFixture window;
    auto* field = window.control<HexField>(D::kFirstHexEdit);
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("ABCDEF"));
    // Turning the item on saves the present colours and direction at once, without waiting for a
    // Start. Only the first colour was typed; the other three values are the defaults.
    QVERIFY(ChooseByKeyboard(*window.dialog,
                             {u"Settings"_s, u"Gradient"_s, u"Remember colors and direction"_s}));
    QCOMPARE(window.settings.values.value(setting_keys::kRememberColors), QStringLiteral("true"));
    QCOMPARE(window.settings.values.value(setting_keys::kFirstColor), QStringLiteral("ABCDEF"));
    QCOMPARE(window.settings.values.value(setting_keys::kLastColor), QStringLiteral("0000FF"));
    QCOMPARE(window.settings.values.value(setting_keys::kBackgroundColor),
             QStringLiteral("FFCC00"));
    QCOMPARE(window.settings.values.value(setting_keys::kDirection), QStringLiteral("diagonal-up"));
    // A Start keeps what it used.
    DirectionListOf(*window.dialog)->setCurrentIndex(2);
    // Entry 2 of the list is left-to-right, and the stored value is checked after this Start.
    window.PressStart();
    QCOMPARE(window.settings.values.value(setting_keys::kDirection),
             QStringLiteral("left-to-right"));
    QVERIFY(ChooseByKeyboard(*window.dialog,
                             {u"Settings"_s, u"Gradient"_s, u"Remember colors and direction"_s}));
    QCOMPARE(window.settings.values.value(setting_keys::kRememberColors), QStringLiteral("false"));
    // Turning the item off must remove the four keys altogether, so that no old colours stay
    // behind in the store.
    for (const QLatin1StringView key : {setting_keys::kFirstColor, setting_keys::kLastColor,
                                        setting_keys::kBackgroundColor, setting_keys::kDirection}) {
        QVERIFY2(!window.settings.values.contains(key), key.data());
    }
}

void TestGradientSettings::damagedSettingsGiveTheDefaults_data() {
    QTest::addColumn<Remembered>("remembered");
    // The colours in this row are well formed, but rememberColors is 1 and not true, so they must
    // not be used. In the same way yes and on do not switch on mirror or the formatted copy.
    QTest::newRow("unknown values") << Remembered{{u"language"_s, u"klingon"_s},
                                                  {u"space"_s, u"cmyk"_s},
                                                  {u"mirror"_s, u"yes"_s},
                                                  {u"format"_s, u"ansi"_s},
                                                  {u"formattedCopy"_s, u"on"_s},
                                                  {u"rememberColors"_s, u"1"_s},
                                                  {u"firstColor"_s, u"00FF00"_s},
                                                  {u"lastColor"_s, u"FF00FF"_s},
                                                  {u"backgroundColor"_s, u"000080"_s},
                                                  {u"direction"_s, u"up"_s}};
    // The colours and direction count only as a set. Here the background is absent and the last
    // colour is in small letters, so the well-formed first colour and direction are dropped too.
    QTest::newRow("colours kept in part") << Remembered{{u"rememberColors"_s, u"true"_s},
                                                        {u"firstColor"_s, u"00FF00"_s},
                                                        {u"lastColor"_s, u"ff00ff"_s},
                                                        {u"direction"_s, u"left-to-right"_s}};
    // The language begins with a known name but goes on after it, so a match on the beginning
    // alone would wrongly give Russian. The space is 100000 characters long and must simply count
    // as unknown.
    QTest::newRow("hostile texts") << Remembered{{u"language"_s, u"russian\n[General]"_s},
                                                 {u"space"_s, QString(100000, QLatin1Char('x'))},
                                                 {u"rememberColors"_s, u"true"_s},
                                                 {u"firstColor"_s, u"\x1b[2J"_s},
                                                 {u"direction"_s, u"-1"_s}};
}

void TestGradientSettings::damagedSettingsGiveTheDefaults() {
    // The alias is needed here: the comma in QMap<QString, QString> would split the macro's
    // arguments.
    QFETCH(Remembered, remembered);
    MainWindowFixture window(remembered);
    QCOMPARE(window.dialog->language(), QStringLiteral("ENGLISH"));
    QVERIFY(FindCommand(MenuBarOf(*window.dialog), D::kRgbSpaceCommand)->isChecked());
    QVERIFY(!FindCommand(MenuBarOf(*window.dialog), D::kMirrorCommand)->isChecked());
    QVERIFY(FindCommand(MenuBarOf(*window.dialog), D::kFontOutputCommand)->isChecked());
    QVERIFY(!FindCommand(MenuBarOf(*window.dialog), D::kFormattedCopyCommand)->isChecked());
    QCOMPARE(window.dialog->Request().format, OutputFormatId::Font);
    QCOMPARE(window.control<HexField>(D::kFirstHexEdit)->Text(), QStringLiteral("FF0000"));
    QCOMPARE(window.control<HexField>(D::kLastHexEdit)->Text(), QStringLiteral("0000FF"));
    QCOMPARE(window.control<HexField>(D::kBackgroundHexEdit)->Text(), QStringLiteral("FFCC00"));
    QCOMPARE(DirectionListOf(*window.dialog)->currentIndex(), 0);
    // The marks and fields could look right while the engine still got a damaged value, so the
    // copied text is compared as well.
    QCOMPARE(CopiedByStart(window), EngineOutput(*window.dialog, ColorSpace::Rgb, false));
}

QTEST_MAIN(TestGradientSettings)
#include "test_gradient_settings.moc"
