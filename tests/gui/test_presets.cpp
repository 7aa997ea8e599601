// Settings > Presets: the built-in presets and the user's, chosen, saved and
// managed through the real menus and dialogs, and the presets file they are
// kept in.
#include "app/manage_presets_dialog.h"
#include "app/preset_name_dialog.h"
#include "app/user_presets.h"
#include "core/presets_file.h"
#include "platform/canvas_widget.h"
#include "platform/file_settings_store.h"
#include "platform/hex_field.h"
#include "platform/presets_store.h"
#include "platform/status_line.h"
#include "support/menu_driver.h"
#include "support/message_order.h"
#include "support/window_driver.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <thread>

using namespace hueloom;
using namespace Qt::StringLiterals;
using hueloom::testing::ChooseFromMenu;
using hueloom::testing::MainWindowFixture;
using hueloom::testing::RestRunsLeftToRight;
using hueloom::testing::ShownText;

namespace {

using D = CMainDialog;

// The built-in presets as the README lists them, written out here apart from
// the program's table.
struct Expected {
    const char* name;
    const char* russian;
    std::vector<Rgb> stops;
    ColorSpace space;
    bool mirror;
};
const std::vector<Expected> kBuiltIn = {
    {"Rainbow",
     "Радуга",
     {{0xFF, 0, 0}, {0xFF, 0xFF, 0}, {0, 0xFF, 0}, {0, 0xFF, 0xFF}, {0, 0, 0xFF}, {0xFF, 0, 0xFF}},
     ColorSpace::Hsv,
     false},
    {"Sunset",
     "Закат",
     {{0x83, 0x3A, 0xB4}, {0xFD, 0x1D, 0x1D}, {0xFC, 0xB0, 0x45}},
     ColorSpace::Oklch,
     false},
    {"Ocean", "Океан", {{0x21, 0x93, 0xB0}, {0x6D, 0xD5, 0xED}}, ColorSpace::Oklab, false},
    {"Fire", "Огонь", {{0xF1, 0x27, 0x11}, {0xF5, 0xAF, 0x19}}, ColorSpace::Rgb, false},
    {"Forest", "Лес", {{0x13, 0x4E, 0x5E}, {0x71, 0xB2, 0x80}}, ColorSpace::Oklab, false},
    {"Candy", "Конфеты", {{0xFC, 0x5C, 0x7D}, {0x6A, 0x82, 0xFB}}, ColorSpace::Oklch, false},
    {"Neon",
     "Неон",
     {{0x00, 0xF2, 0x60}, {0x05, 0x75, 0xE6}, {0xF0, 0x0F, 0xE6}},
     ColorSpace::Oklch,
     true},
};

QStringList BuiltInNames(bool russian = false) {
    QStringList names;
    for (const Expected& each : kBuiltIn) {
        names << QString::fromUtf8(russian ? each.russian : each.name);
    }
    return names;
}

QMenuBar* MenuBar(const CMainDialog& dialog) {
    return dialog.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
}

QMenu* PresetsPopup(const CMainDialog& dialog) {
    return qobject_cast<QMenu*>(FindCommand(MenuBar(dialog), D::kSavePresetCommand)->parent());
}

// The pop-up's items as they read, a separator as "-".
QStringList Items(const CMainDialog& dialog) {
    QStringList items;
    for (const QAction* action : PresetsPopup(dialog)->actions()) {
        items << (action->isSeparator() ? u"-"_s : ShownText(action->text()));
    }
    return items;
}

bool Choose(MainWindowFixture& window, const QString& item) {
    return ChooseFromMenu(window.dialog.get(), {u"Settings"_s, u"Presets"_s, item});
}

// Answers the next modal window of type T, once it shows, by `answer`; unlike
// AnswerNextModal, it waits past a modal window of another type, such as the
// dialog that opens this one.
template <typename T> void Answer(std::function<void(T*)> answer) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer = std::move(answer)] {
        auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
        if (modal && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            answer(modal);
        }
    });
    timer->start();
}

QPushButton* Button(const QWidget& dialog, const QString& shown) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (ShownText(button->text()) == shown) {
            return button;
        }
    }
    qWarning("no button %s", qPrintable(shown));
    return nullptr;
}

void Click(const QWidget& dialog, const QString& shown) {
    QTest::mouseClick(Button(dialog, shown), Qt::LeftButton);
}

// Each character as a key press that carries it, as an input method sends
// letters beyond the keyboard's own.
void TypeText(QWidget* field, const QString& text) {
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Types `name` over the field's text; Enter, when the dialog takes it.
struct Naming {
    QString typed;
    bool okEnabled = false;
    QString hint;
};
Naming TypeName(PresetNameDialog* ask, const QString& name, bool enter) {
    auto* field = ask->findChild<QLineEdit*>();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    TypeText(field, name);
    const auto* buttons = ask->findChild<QDialogButtonBox*>();
    Naming naming{field->text(), buttons->button(QDialogButtonBox::Ok)->isEnabled(),
                  ask->findChildren<QLabel*>().last()->text()};
    if (enter) {
        QTest::keyClick(field, Qt::Key_Return);
    } else {
        QTest::keyClick(field, Qt::Key_Escape);
    }
    return naming;
}

// Settings > Presets > Save as Preset..., the name typed and Enter pressed.
Naming SaveAs(MainWindowFixture& window, const QString& name, bool enter = true) {
    Naming naming;
    bool answered = false;
    Answer<PresetNameDialog>([&](PresetNameDialog* ask) {
        naming = TypeName(ask, name, enter);
        answered = true;
    });
    if (!Choose(window, u"Save as Preset..."_s) ||
        !QTest::qWaitFor([&answered] { return answered; })) {
        qWarning("Save as Preset... did not ask for a name");
    }
    return naming;
}

// Opens Manage Presets... through the menu and runs `use` on it, then closes it.
bool Manage(MainWindowFixture& window, const std::function<void(ManagePresetsDialog&)>& use) {
    bool done = false;
    Answer<ManagePresetsDialog>([&](ManagePresetsDialog* dialog) {
        use(*dialog);
        Click(*dialog, u"Close"_s);
        done = true;
    });
    return Choose(window, u"Manage Presets..."_s) && QTest::qWaitFor([&done] { return done; });
}

QStringList Rows(const ManagePresetsDialog& dialog) {
    QStringList rows;
    const auto* list = dialog.findChild<QListWidget*>();
    for (int i = 0; i < list->count(); ++i) {
        rows << list->item(i)->text();
    }
    return rows;
}

void SelectRow(const ManagePresetsDialog& dialog, int row) {
    auto* list = dialog.findChild<QListWidget*>();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

std::vector<Preset> InFile(const QByteArray& bytes) {
    return ParsePresets(std::string_view(bytes.constData(), bytes.size())).presets;
}

QStringList Names(const std::vector<Preset>& presets) {
    QStringList names;
    for (const Preset& preset : presets) {
        names << QString::fromStdString(preset.name);
    }
    return names;
}

bool Checked(const CMainDialog& dialog, int command) {
    return FindCommand(MenuBar(dialog), command)->isChecked();
}

// The presets file itself, and what a change to it does: it can stop a change
// after the file is read, and says when a change waits for another's.
class WatchedStore : public FilePresetsStore {
public:
    using FilePresetsStore::FilePresetsStore;

    QByteArray Read(QString& problem) const override {
        QByteArray bytes = FilePresetsStore::Read(problem);
        if (afterRead) {
            std::exchange(afterRead, {})();
        }
        return bytes;
    }

    mutable std::function<void()> afterRead; // once, at the next read
    std::function<void()> waiting;

protected:
    void Waiting() override {
        if (waiting) {
            waiting();
        }
    }
};

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QByteArray kThree = "[Alpha]\nstops = 102030, 405060\n\n"
                          "[Beta]\nstops = 111111, 222222, 333333\nspace = hsv\n\n"
                          "[Gamma]\nstops = 0000FF, FFFFFF\nmirror = yes\n";

} // namespace

class TestPresets : public QObject {
    Q_OBJECT

private slots:
    void menuListsBuiltInThenTheUsersThenItsCommands();
    void presetSetsStopsSpaceAndMirrorAndNothingElse_data();
    void presetSetsStopsSpaceAndMirrorAndNothingElse();
    void savedPresetIsTheGradientAndSurvivesARestart();
    void saveAsNamesThatCannotBe_data();
    void saveAsNamesThatCannotBe();
    void manageRenamesDeletesAndMoves();
    void importAddsRenamesAndSkipsThenExportWritesTheFormat();
    void damagedEntryIsShownAndWrittenBackAsItStood();
    void fileThatCouldNotBeReadIsNeverWrittenOver_data();
    void fileThatCouldNotBeReadIsNeverWrittenOver();
    void windowsSharingTheFileKeepEachOthersChanges();
    void changesAtOnceWaitForEachOther();
    void pathsInMessagesKeepTheirOwnDirection_data();
    void pathsInMessagesKeepTheirOwnDirection();
    void presetByTheKeyboardAlone();
    void everyControlIsNamed();
    void builtInNamesFollowTheLanguage();
    void windowsFileIsTheCommandLinesFile();
};

// A damaged entry between two good ones is left out; the two are listed.
void TestPresets::menuListsBuiltInThenTheUsersThenItsCommands() {
    MainWindowFixture bare;
    QCOMPARE(Items(*bare.dialog), (BuiltInNames() + QStringList{u"-"_s, u"Save as Preset..."_s,
                                                                u"Manage Presets..."_s}));

    MainWindowFixture window({}, "[Mine & yours]\nstops = 102030, 405060\n\n"
                                 "[Broken]\nstops = 102030\n\n"
                                 "[Теплый]\nstops = FFFFFF, 000000\n");
    QCOMPARE(Items(*window.dialog),
             (BuiltInNames() + QStringList{u"-"_s, u"Mine & yours"_s, u"Теплый"_s, u"-"_s,
                                           u"Save as Preset..."_s, u"Manage Presets..."_s}));
}

void TestPresets::presetSetsStopsSpaceAndMirrorAndNothingElse_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("row"); // of kBuiltIn; -1 for the user's
    for (std::size_t i = 0; i < kBuiltIn.size(); ++i) {
        QTest::newRow(kBuiltIn[i].name) << QString::fromUtf8(kBuiltIn[i].name) << int(i);
    }
    QTest::newRow("the user's") << u"Mine"_s << -1;
}

// Whatever the window held before, only the three change; the status line
// counts the colours.
void TestPresets::presetSetsStopsSpaceAndMirrorAndNothingElse() {
    QFETCH(QString, item);
    QFETCH(int, row);
    const Expected expected =
        row >= 0 ? kBuiltIn[static_cast<std::size_t>(row)]
                 : Expected{"Mine",
                            "Mine",
                            {{0x10, 0x20, 0x30}, {0x40, 0x50, 0x60}, {0x70, 0x80, 0x90}},
                            ColorSpace::HsvLong,
                            true};
    MainWindowFixture window({}, "[Mine]\nstops = 102030, 405060, 708090\nspace = hsv-long\n"
                                 "mirror = yes\n");
    CMainDialog& dialog = *window.dialog;
    QVERIFY(ChooseFromMenu(&dialog, {u"Settings"_s, u"Length"_s, u"Merge equal colors"_s}));
    QVERIFY(ChooseFromMenu(&dialog, {u"Settings"_s, u"Gradient"_s, u"Mirror"_s}));
    QVERIFY(ChooseFromMenu(&dialog, {u"Settings"_s, u"Gradient"_s, u"Color space"_s, u"HSV"_s}));
    QTest::keyClick(testing::DirectionListOf(dialog), Qt::Key_Down);
    GradientRequest before = dialog.Request();

    QVERIFY(Choose(window, item));
    before.stops = expected.stops;
    before.colorSpace = expected.space;
    before.mirror = expected.mirror;
    QCOMPARE(dialog.Request(), before);
    QCOMPARE(dialog.Stops(), expected.stops);
    QVERIFY(Checked(dialog, SpaceCommandOf(expected.space)));
    QCOMPARE(Checked(dialog, D::kMirrorCommand), expected.mirror);
    const QString status = dialog.findChild<StatusLine*>()->Text();
    QCOMPARE(status.contains(u" · %1 colors"_s.arg(expected.stops.size())),
             expected.stops.size() > 2);
}

// Typed colours, a space and mirror chosen in the menus, kept under a typed
// name; a new window with the same file lists it and sets the same gradient.
void TestPresets::savedPresetIsTheGradientAndSurvivesARestart() {
    MainWindowFixture window;
    QVERIFY(Choose(window, u"Sunset"_s));
    auto* first = window.control<HexField>(D::kFirstHexEdit);
    QTest::mouseClick(first->viewport(), Qt::LeftButton);
    QTest::keyClick(first, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(first, u"0a0b0c"_s);
    QVERIFY(ChooseFromMenu(window.dialog.get(), {u"Settings"_s, u"Gradient"_s, u"Color space"_s,
                                                 u"HSV, the long way"_s}));
    QVERIFY(ChooseFromMenu(window.dialog.get(), {u"Settings"_s, u"Gradient"_s, u"Mirror"_s}));
    const std::vector<Rgb> stops{{0x0A, 0x0B, 0x0C}, {0xFD, 0x1D, 0x1D}, {0xFC, 0xB0, 0x45}};
    QCOMPARE(window.dialog->Stops(), stops);

    const Naming naming = SaveAs(window, u"  Мой закат & co "_s);
    QVERIFY(naming.okEnabled);
    const Preset saved{"Мой закат & co", stops, ColorSpace::HsvLong, true};
    QCOMPARE(InFile(window.presetsFile.bytes), std::vector<Preset>{saved});
    QVERIFY(Items(*window.dialog).contains(u"Мой закат & co"_s));

    MainWindowFixture again({}, window.presetsFile.bytes);
    QVERIFY(Choose(again, u"Fire"_s));
    QVERIFY(Choose(again, u"Мой закат & co"_s));
    QCOMPARE(again.dialog->Stops(), stops);
    QVERIFY(Checked(*again.dialog, SpaceCommandOf(ColorSpace::HsvLong)));
    QVERIFY(Checked(*again.dialog, D::kMirrorCommand));
}

void TestPresets::saveAsNamesThatCannotBe_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("hint");
    QTest::newRow("empty") << QString() << false << u"A name has 1 to 100"_s;
    QTest::newRow("blanks") << u"   "_s << false << u"A name has 1 to 100"_s;
    QTest::newRow("too long") << QString(101, u'n') << false << u"A name has 1 to 100"_s;
    QTest::newRow("a built-in one's, in any case")
        << u"rAINBOW"_s << false << u"A built-in preset"_s;
    QTest::newRow("one of the user's, in any case")
        << u"alpha"_s << true << u"OK replaces your preset"_s;
    QTest::newRow("a new one") << u"Delta"_s << true << QString();
}

// OK stays off while the name cannot be, and the dialog says why; a name of
// the user's replaces that preset where it stands.
void TestPresets::saveAsNamesThatCannotBe() {
    QFETCH(QString, name);
    QFETCH(bool, ok);
    QFETCH(QString, hint);
    MainWindowFixture window({}, kThree);
    // Enter does nothing while OK is off: Esc then.
    const Naming naming = SaveAs(window, name, ok);
    QCOMPARE(naming.okEnabled, ok);
    QVERIFY2(hint.isEmpty() ? naming.hint.isEmpty() : naming.hint.startsWith(hint),
             qPrintable(naming.hint));
    const QStringList names = Names(InFile(window.presetsFile.bytes));
    if (!ok) {
        QCOMPARE(window.presetsFile.writes, 0);
    } else if (name == u"alpha"_s) {
        QCOMPARE(names, (QStringList{u"alpha"_s, u"Beta"_s, u"Gamma"_s}));
        QCOMPARE(InFile(window.presetsFile.bytes).front().stops, window.dialog->Stops());
    } else {
        QCOMPARE(names, (QStringList{u"Alpha"_s, u"Beta"_s, u"Gamma"_s, u"Delta"_s}));
    }
}

// Each change is in the file and the menu at once.
void TestPresets::manageRenamesDeletesAndMoves() {
    MainWindowFixture window({}, kThree);
    window.services.answerYes = true;
    const auto file = [&window] { return Names(InFile(window.presetsFile.bytes)); };
    QVERIFY(Manage(window, [&](ManagePresetsDialog& dialog) {
        QCOMPARE(Rows(dialog), (QStringList{u"Alpha"_s, u"Beta"_s, u"Gamma"_s}));
        SelectRow(dialog, 1);
        Click(dialog, u"Move up"_s);
        QCOMPARE(file(), (QStringList{u"Beta"_s, u"Alpha"_s, u"Gamma"_s}));
        Click(dialog, u"Move down"_s);
        Click(dialog, u"Move down"_s);
        QCOMPARE(file(), (QStringList{u"Alpha"_s, u"Gamma"_s, u"Beta"_s}));
        QVERIFY(!Button(dialog, u"Move down"_s)->isEnabled());

        Naming taken;
        Answer<PresetNameDialog>(
            [&taken](PresetNameDialog* ask) { taken = TypeName(ask, u"gamma"_s, false); });
        Click(dialog, u"Rename..."_s);
        QVERIFY(!taken.okEnabled);
        QCOMPARE(file(), (QStringList{u"Alpha"_s, u"Gamma"_s, u"Beta"_s}));
        Answer<PresetNameDialog>(
            [](PresetNameDialog* ask) { TypeName(ask, u"Бета, вторая"_s, true); });
        Click(dialog, u"Rename..."_s);
        QCOMPARE(file(), (QStringList{u"Alpha"_s, u"Gamma"_s, u"Бета, вторая"_s}));

        SelectRow(dialog, 0);
        Click(dialog, u"Delete"_s);
        QCOMPARE(window.services.questions.size(), 1);
        QCOMPARE(window.services.questions[0].text, u"Delete the preset \"Alpha\"?"_s);
        QCOMPARE(Rows(dialog), (QStringList{u"Gamma"_s, u"Бета, вторая"_s}));
    }));
    QCOMPARE(file(), (QStringList{u"Gamma"_s, u"Бета, вторая"_s}));
    QCOMPARE(Items(*window.dialog).mid(BuiltInNames().size()),
             (QStringList{u"-"_s, u"Gamma"_s, u"Бета, вторая"_s, u"-"_s, u"Save as Preset..."_s,
                          u"Manage Presets..."_s}));
    // The stops went along with the names as they moved.
    QCOMPARE(InFile(window.presetsFile.bytes)[1].stops,
             (std::vector<Rgb>{{0x11, 0x11, 0x11}, {0x22, 0x22, 0x22}, {0x33, 0x33, 0x33}}));

    window.services.answerYes = false;
    QVERIFY(Manage(window, [](ManagePresetsDialog& dialog) { Click(dialog, u"Delete"_s); }));
    QCOMPARE(file(), (QStringList{u"Gamma"_s, u"Бета, вторая"_s}));
}

// An import adds what is new, names apart what clashes and skips what is
// there already, and says so; an export is the format another window imports.
void TestPresets::importAddsRenamesAndSkipsThenExportWritesTheFormat() {
    QTemporaryDir folder;
    const QString imported = folder.filePath(u"shared.txt"_s);
    QFile file(imported);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("# from a friend\n"
               "[Alpha]\nstops = 102030, 405060\n\n" // the same: skipped
               "[Beta]\nstops = 000000, FFFFFF\n\n"  // another: Beta (2)
               "[Broken]\nstops = 12\n\n"            // damaged: left out
               "[Delta]\nstops = ABCDEF, 123456\nspace = oklab\n");
    file.close();
    MainWindowFixture window({}, kThree);
    window.services.openPath = imported;
    window.services.savePath = folder.filePath(u"export.txt"_s);
    QString report;
    QVERIFY(Manage(window, [&](ManagePresetsDialog& dialog) {
        Click(dialog, u"Import..."_s);
        report = dialog.findChildren<QLabel*>().last()->text();
        Click(dialog, u"Export..."_s);
    }));
    QCOMPARE(window.services.openQuestions.size(), 1);
    QCOMPARE(Names(InFile(window.presetsFile.bytes)),
             (QStringList{u"Alpha"_s, u"Beta"_s, u"Gamma"_s, u"Beta (2)"_s, u"Delta"_s}));
    QVERIFY2(report.startsWith(u"Imported: 2 added (1 of them renamed beside one of the same "
                               "name), 1 there already."_s),
             qPrintable(report));
    QVERIFY2(report.contains(u"line 9: the stops \"12\" are not 2 to 16 colors"_s),
             qPrintable(report));

    QFile exported(window.services.savePath);
    QVERIFY(exported.open(QIODevice::ReadOnly));
    const QByteArray bytes = exported.readAll();
    QCOMPARE(InFile(bytes), InFile(window.presetsFile.bytes));
    QVERIFY(!bytes.contains("Broken"));
    QCOMPARE(window.services.saveQuestions.at(0).caption, u"Export Presets"_s);
}

// A damaged entry stays in the file, as it stood, through every change, and
// Manage Presets says which line it is.
void TestPresets::damagedEntryIsShownAndWrittenBackAsItStood() {
    const QByteArray damaged = "[Broken]\nstops = 102030\nspace = oklch\n";
    MainWindowFixture window({}, kThree + "\n" + damaged);
    QString report;
    QVERIFY(Manage(window, [&report](ManagePresetsDialog& dialog) {
        report = dialog.findChildren<QLabel*>().last()->text();
    }));
    QVERIFY2(report.contains(u"line 13: the stops \"102030\" are not 2 to 16 colors of six hex "
                             "digits between commas; the preset \"Broken\" is left out"_s),
             qPrintable(report));
    SaveAs(window, u"Delta"_s);
    QCOMPARE(Names(InFile(window.presetsFile.bytes)),
             (QStringList{u"Alpha"_s, u"Beta"_s, u"Gamma"_s, u"Delta"_s}));
    QVERIFY(window.presetsFile.bytes.endsWith(damaged));
}

void TestPresets::fileThatCouldNotBeReadIsNeverWrittenOver_data() {
    QTest::addColumn<QString>("readProblem");
    QTest::addColumn<QString>("writeError");
    QTest::newRow("too large to read") << u"it is larger than 256 KiB"_s << QString();
    QTest::newRow("not writable") << QString() << u"No space left on device"_s;
}

// Too large, or not a file: it is left as it is, and the user is told; the
// preset is in the menu for this run, and stays there though the menu reads
// the file again each time it opens. So it does when the file cannot be written.
void TestPresets::fileThatCouldNotBeReadIsNeverWrittenOver() {
    QFETCH(QString, readProblem);
    QFETCH(QString, writeError);
    testing::MemoryPresetsStore store;
    store.bytes = kThree;
    store.problem = readProblem;
    store.writeError = writeError;
    MainWindowFixture window({}, {}, &store);
    QVERIFY(Choose(window, u"Fire"_s));
    SaveAs(window, u"Delta"_s);
    QCOMPARE(store.writes, 0);
    QCOMPARE(store.bytes, kThree);
    QCOMPARE(window.services.warnings.size(), 1);
    const QString why = readProblem.isEmpty() ? writeError : readProblem;
    QVERIFY2(window.services.warnings[0].text.contains(why),
             qPrintable(window.services.warnings[0].text));
    QVERIFY(Choose(window, u"Rainbow"_s));
    QVERIFY(Choose(window, u"Delta"_s));
    QCOMPARE(window.dialog->Stops(), kBuiltIn[3].stops);
}

// Two windows, or a window and another Hueloom, on one presets file: each
// change is made to the file as it stands then, so that neither loses what
// the other wrote; a change names its preset, wherever the other moved it.
void TestPresets::windowsSharingTheFileKeepEachOthersChanges() {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"presets"_s);
    const auto write = [&path](const QByteArray& bytes) { return WriteFile(path, bytes); };
    const auto read = [&path] { return ReadFile(path); };
    const auto file = [&read] { return Names(InFile(read())); };
    QVERIFY(write(kThree));
    FilePresetsStore first(path);
    FilePresetsStore second(path);
    MainWindowFixture a({}, {}, &first);
    MainWindowFixture b({}, {}, &second);

    SaveAs(a, u"One"_s);
    SaveAs(b, u"Two"_s);
    QCOMPARE(file(), (QStringList{u"Alpha"_s, u"Beta"_s, u"Gamma"_s, u"One"_s, u"Two"_s}));
    // The other window's menu offers a preset saved after it opened.
    QVERIFY(Choose(a, u"Fire"_s));
    SaveAs(a, u"Fiery"_s);
    QVERIFY(Choose(b, u"Fiery"_s));
    QCOMPARE(b.dialog->Stops(), kBuiltIn[3].stops);

    b.services.answerYes = true;
    QVERIFY(Manage(b, [&](ManagePresetsDialog& dialog) {
        QCOMPARE(Rows(dialog), file());
        // Elsewhere, Alpha is renamed and Gamma deleted while this list shows them.
        QByteArray changed = read().replace("[Alpha]", "[Alef]");
        changed.remove(changed.indexOf("[Gamma]"),
                       changed.indexOf("[One]") - changed.indexOf("[Gamma]"));
        QVERIFY(write(changed));
        QCOMPARE(file(), (QStringList{u"Alef"_s, u"Beta"_s, u"One"_s, u"Two"_s, u"Fiery"_s}));

        SelectRow(dialog, 1);
        Answer<PresetNameDialog>([](PresetNameDialog* ask) { TypeName(ask, u"Bet"_s, true); });
        Click(dialog, u"Rename..."_s);
        QCOMPARE(file(), (QStringList{u"Alef"_s, u"Bet"_s, u"One"_s, u"Two"_s, u"Fiery"_s}));
        QCOMPARE(Rows(dialog), file());

        SelectRow(dialog, 2);
        Click(dialog, u"Move up"_s);
        QCOMPARE(file(), (QStringList{u"Alef"_s, u"One"_s, u"Bet"_s, u"Two"_s, u"Fiery"_s}));
        SelectRow(dialog, 4);
        Click(dialog, u"Delete"_s);
        QCOMPARE(file(), (QStringList{u"Alef"_s, u"One"_s, u"Bet"_s, u"Two"_s}));
        QCOMPARE(Rows(dialog), file());
    }));
    // The first window's next change keeps all of that.
    SaveAs(a, u"Three"_s);
    QCOMPARE(file(), (QStringList{u"Alef"_s, u"One"_s, u"Bet"_s, u"Two"_s, u"Three"_s}));
    QCOMPARE(InFile(read())[2].stops,
             (std::vector<Rgb>{{0x11, 0x11, 0x11}, {0x22, 0x22, 0x22}, {0x33, 0x33, 0x33}}));
}

// Two Hueloom runs changing the file at the same moment: while one has read
// the file and not yet written it, the other's change waits, and is then made
// to what the first wrote, so that neither change is lost.
void TestPresets::changesAtOnceWaitForEachOther() {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"presets"_s);
    QVERIFY(WriteFile(path, kThree));
    WatchedStore firstStore(path);
    WatchedStore secondStore(path);
    UserPresets first(firstStore);
    UserPresets second(secondStore);
    first.Load();
    second.Load();
    // Released when the second change waits for the first, or is done.
    QSemaphore secondStopped;
    secondStore.waiting = [&secondStopped] { secondStopped.release(); };
    QString secondError = u"not made"_s;
    std::thread other;
    firstStore.afterRead = [&] {
        other = std::thread([&] {
            secondError = second.Add({"Two", {{1, 2, 3}, {4, 5, 6}}, ColorSpace::Rgb, false});
            secondStopped.release();
        });
        secondStopped.acquire();
    };
    const QString firstError =
        first.Add({"One", {{7, 8, 9}, {10, 11, 12}}, ColorSpace::Rgb, false});
    other.join();
    QCOMPARE(firstError, QString());
    QCOMPARE(secondError, QString());
    QCOMPARE(Names(InFile(ReadFile(path))),
             (QStringList{u"Alpha"_s, u"Beta"_s, u"Gamma"_s, u"One"_s, u"Two"_s}));
    QCOMPARE(Names(second.List()), Names(InFile(ReadFile(path))));
}

void TestPresets::pathsInMessagesKeepTheirOwnDirection_data() {
    QTest::addColumn<bool>("import"); // or Save as Preset into a folder that cannot be made
    QTest::addColumn<bool>("russian");
    QTest::addColumn<QString>("folder");
    QTest::newRow("import from a folder with an override") << true << false << u"\u202Elmth"_s;
    QTest::newRow("import, a stray isolate closer before the override")
        << true << false << u"a\u2069\u202Eb"_s;
    QTest::newRow("a presets folder with an override") << false << false << u"a\u202Eb"_s;
    QTest::newRow("a presets folder with an isolate left open, Russian")
        << false << true << u"\u2067b"_s;
}

// A right-to-left override (or isolate) in a folder's name, in a message
// about the presets, reorders the name alone: the rest reads left to right.
void TestPresets::pathsInMessagesKeepTheirOwnDirection() {
    QFETCH(bool, import);
    QFETCH(bool, russian);
    QFETCH(QString, folder);
    QTemporaryDir top;
    // A file where the presets folder should be, so that it cannot be made.
    QVERIFY(import ? QDir(top.path()).mkdir(folder) : WriteFile(top.filePath(folder), "x"));
    const QString named =
        QDir(top.filePath(folder)).filePath(import ? u"missing.txt"_s : u"Hueloom"_s);
    FilePresetsStore store(QDir(named).filePath(u"presets"_s));
    MainWindowFixture window({}, {}, &store);
    if (russian) {
        QVERIFY(ChooseFromMenu(window.dialog.get(), {u"Settings"_s, u"Language"_s, u"Russian"_s}));
        QCoreApplication::processEvents();
    }
    if (import) {
        window.services.openPath = named;
        QVERIFY(Manage(window, [](ManagePresetsDialog& dialog) { Click(dialog, u"Import..."_s); }));
    } else {
        SaveAs(window, u"Delta"_s);
    }
    QCOMPARE(window.services.warnings.size(), 1);
    const QString message = window.services.warnings.constFirst().text;
    QVERIFY2(message.contains(named), qPrintable(message));
    QVERIFY(RestRunsLeftToRight(message, named));
}

// F10, Right to Settings, P for Presets and R for Rainbow.
void TestPresets::presetByTheKeyboardAlone() {
    MainWindowFixture window;
    const auto key = [](Qt::Key pressed) {
        QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                          : QApplication::focusWidget(),
                        pressed);
    };
    key(Qt::Key_F10);
    QTRY_VERIFY(QApplication::activePopupWidget());
    key(Qt::Key_Right);
    QTRY_VERIFY(QApplication::activePopupWidget());
    key(Qt::Key_P);
    QTRY_VERIFY(QApplication::activePopupWidget() == PresetsPopup(*window.dialog));
    key(Qt::Key_R);
    QTRY_COMPARE(window.dialog->Stops(), kBuiltIn[0].stops);
}

// Every control of both dialogs says what it is to a screen reader.
void TestPresets::everyControlIsNamed() {
    MainWindowFixture window({}, kThree);
    const auto unnamed = [](const QWidget& dialog) {
        QStringList faults;
        for (QWidget* widget : dialog.findChildren<QWidget*>()) {
            if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisible()) {
                continue;
            }
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
            if (node == nullptr || node->text(QAccessible::Name).trimmed().isEmpty()) {
                faults << QString::fromLatin1(widget->metaObject()->className());
            }
        }
        return faults;
    };
    QStringList faults;
    QVERIFY(Manage(window, [&](ManagePresetsDialog& dialog) {
        faults << unnamed(dialog);
        Answer<PresetNameDialog>([&](PresetNameDialog* ask) {
            faults << unnamed(*ask);
            TypeName(ask, {}, false);
        });
        Click(dialog, u"Rename..."_s);
    }));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u", ")));
}

// In Russian the built-in presets' names are Russian, the user's as typed.
void TestPresets::builtInNamesFollowTheLanguage() {
    MainWindowFixture window({}, "[Mine]\nstops = 102030, 405060\n");
    QVERIFY(ChooseFromMenu(window.dialog.get(), {u"Settings"_s, u"Language"_s, u"Russian"_s}));
    QCoreApplication::processEvents();
    QCOMPARE(Items(*window.dialog),
             (BuiltInNames(true) + QStringList{u"-"_s, u"Mine"_s, u"-"_s, u"Save as Preset..."_s,
                                               u"Manage Presets..."_s}));
    QVERIFY(Choose(window, u"Неон"_s));
    QCOMPARE(window.dialog->Stops(), kBuiltIn[6].stops);
    QVERIFY(ChooseFromMenu(window.dialog.get(), {u"Settings"_s, u"Language"_s, u"English"_s}));
    QCoreApplication::processEvents();
    QCOMPARE(Items(*window.dialog).mid(0, kBuiltIn.size()), BuiltInNames());
}

// The window keeps the presets beside its settings, where hueloom-html,
// without Qt, reads the same ones.
void TestPresets::windowsFileIsTheCommandLinesFile() {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QCOMPARE(FilePresetsStore::DefaultPath(),
             QFileInfo(FileSettingsStore::DefaultPath()).dir().filePath(u"presets"_s));
    FilePresetsStore store(FilePresetsStore::DefaultPath());
    {
        MainWindowFixture window({}, {}, &store);
        QVERIFY(Choose(window, u"Neon"_s));
        SaveAs(window, u"Теплый неон"_s);
    }
    QProcess program;
    program.start(QStringLiteral(HUELOOM_HTML_PROGRAM), {u"--list-presets"_s});
    QVERIFY(program.waitForFinished(-1));
    const QString listed = QString::fromUtf8(program.readAllStandardOutput());
    QVERIFY2(listed.endsWith(u"Теплый неон\t00F260,0575E6,F00FE6\toklch\tmirror\n"_s),
             qPrintable(listed));
    QCOMPARE(program.readAllStandardError(), QByteArray());
    qunsetenv("XDG_CONFIG_HOME");
}

QTEST_MAIN(TestPresets)
#include "test_presets.moc"
