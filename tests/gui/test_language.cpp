// The two interface languages: what the language commands rewrite, what they
// leave in its one form, and what later windows (the view, the exit question)
// say in the current language.
#include "core/preset.h"
#include "platform/canvas_widget.h"
#include "platform/desktop_services.h"
#include "platform/fonts.h"
#include "platform/menu_template.h"
#include "platform/text_box.h"
#include "support/utf8_texts.h"
#include "support/view_canvas.h"
#include "support/window_driver.h"
#include "view/view_dialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTranslator>

using namespace hueloom;
using hueloom::testing::AreaHas;
using hueloom::testing::DirectionListOf;
using hueloom::testing::kCaptionBlue;
using hueloom::testing::kCaptionGreen;
using hueloom::testing::MainWindowFixture;
using hueloom::testing::TextBoxOf;
using hueloom::testing::Texts;

namespace {

// Drives the real main window through its language commands and compares what its widgets say with
// fixed texts or with a snapshot taken earlier. Choosing a command triggers the menu item and then
// delivers the posted events, so the widgets can be read straight afterwards. The snapshot helpers
// flatten labels, list entries, menu texts and check marks into string lists, which makes one
// comparison cover them together. Each test builds its own window fixture, so no language or
// selection carries over from one test to the next, and those with several cases take them as rows
// from the matching data function.
enum class Language { English, Russian };

// Same order as Captions() reads the controls: prompt, first, last and background colour, Start.
// The lists are compared entry by entry, so a change of order must be made in both languages and
// in Captions().
const QStringList kEnglishCaptions{QStringLiteral("Type the necessary text:"),
                                   QStringLiteral("First color"), QStringLiteral("Last color"),
                                   QStringLiteral("Background color"), QStringLiteral("Start")};
const QStringList kRussianCaptions{
    QStringLiteral("Введите требуемый текст:"), QStringLiteral("Начальный цвет"),
    QStringLiteral("Конечный цвет"), QStringLiteral("Цвет фона"), QStringLiteral("Старт")};
// Indexed by list position. The second entry really ends in a blank, and the comparison is exact,
// so trimming it here would fail the test.
const QStringList kEnglishDirections{QStringLiteral("On a diagonal from below to upwards"),
                                     QStringLiteral("On a diagonal from above to downwards "),
                                     QStringLiteral("From left to right"),
                                     QStringLiteral("From above to downwards")};
// Position for position the same directions as in English, but here the second entry has no
// trailing blank.
const QStringList kRussianDirections{
    QStringLiteral("По диагонали снизу вверх"), QStringLiteral("По диагонали сверху вниз"),
    QStringLiteral("Слева направо"), QStringLiteral("Сверху вниз")};

// Looks only at the dialog's direct children, so a menu bar nested deeper in some child widget is
// not found by mistake.
QMenuBar* MenuBar(const CMainDialog& dialog) {
    return dialog.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
}

// Runs a menu command as a click on its item does, then lets the posted
// LanguageChange events arrive.
void Choose(const CMainDialog& dialog, int command) {
    // The result is used unchecked, so the command must be one that the menu bar holds.
    FindCommand(MenuBar(dialog), command)->trigger();
    // Without this, the texts read next could still be those of the previous language.
    QCoreApplication::processEvents();
}

void ChooseLanguage(const CMainDialog& dialog, Language language) {
    Choose(dialog, language == Language::Russian ? CMainDialog::kRussianCommand
                                                 : CMainDialog::kEnglishCommand);
}

QStringList Captions(const MainWindowFixture& window) {
    return {window.control<QLabel>(CMainDialog::kTextPrompt)->text(),
            window.control<QRadioButton>(CMainDialog::kFirstColorRadio)->text(),
            window.control<QRadioButton>(CMainDialog::kLastColorRadio)->text(),
            window.control<QRadioButton>(CMainDialog::kBackgroundColorRadio)->text(),
            window.control<QPushButton>(CMainDialog::kStartButton)->text()};
}

QStringList Directions(const CMainDialog& dialog) {
    QStringList entries;
    // Reads the entries by position instead of selecting them one by one, so taking a snapshot
    // leaves the current selection as it was.
    for (int position = 0; position < DirectionListOf(dialog)->count(); ++position) {
        entries << DirectionListOf(dialog)->itemText(position);
    }
    return entries;
}

// The check marks of English and Russian, in that order.
QList<bool> LanguageMarks(const CMainDialog& dialog) {
    return {FindCommand(MenuBar(dialog), CMainDialog::kEnglishCommand)->isChecked(),
            FindCommand(MenuBar(dialog), CMainDialog::kRussianCommand)->isChecked()};
}

// The presets that come with the program are named in the interface's
// language, in their own pop-up (tests/gui/test_presets.cpp).
bool IsBuiltInPreset(const QAction& item) {
    // The pop-up is recognised through the action's parent, so an action that does not belong to a
    // menu counts as no preset.
    const auto* popup = qobject_cast<const QMenu*>(item.parent());
    // The title is compared untranslated and with its ampersand, which works because menu titles
    // keep one form in both languages.
    if (popup == nullptr || popup->title() != QLatin1String("&Presets")) {
        return false;
    }
    for (const Preset& preset : BuiltInPresets()) {
        // Translated at the time of the call, so the name follows the language now installed.
        // Where no translation exists, translate() returns the source name itself, which is what
        // an English interface shows.
        const QString name = QCoreApplication::translate("hueloom::Preset", preset.name.c_str());
        // The ampersand that marks a menu letter is no part of the name: an item "Oc&ean" would
        // match a preset "Ocean".
        if (QString(item.text()).remove(u'&') == name) {
            return true;
        }
    }
    return false;
}

// The texts that keep one form in every language: the window caption, every
// label of the client area but the prompt ("R", "G", "B"), the menus and their
// items but the built-in presets. The status line below the client area
// speaks the language.
QStringList SingleFormTexts(const MainWindowFixture& window) {
    QStringList texts{window.dialog->windowTitle()};
    // The prompt is left out by its pointer, not by its text, because its text is what changes
    // with the language.
    const QLabel* prompt = window.control<QLabel>(CMainDialog::kTextPrompt);
    for (const QLabel* label : window.dialog->clientArea()->findChildren<QLabel*>()) {
        if (label != prompt) {
            texts << label->text();
        }
    }
    for (const QMenu* menu : window.dialog->findChildren<QMenu*>()) {
        texts << menu->title();
    }
    // The search goes through the whole tree below the menu bar, so items in sub-menus are
    // included. Nothing is sorted: two snapshots agree only if the objects also keep their order.
    for (const QAction* action : MenuBar(*window.dialog)->findChildren<QAction*>()) {
        if (!IsBuiltInPreset(*action)) {
            texts << action->text();
        }
    }
    return texts;
}

// Everything the language commands could touch, to see that nothing moved.
QStringList Everything(const MainWindowFixture& window) {
    QStringList texts = SingleFormTexts(window) + Captions(window) + Directions(*window.dialog);
    // The selection goes in as a number, so an empty selection is recorded too, as "-1".
    texts << QString::number(DirectionListOf(*window.dialog)->currentIndex())
          << window.dialog->language();
    for (bool mark : LanguageMarks(*window.dialog)) {
        // Marks become words so that they fit into the same string list as the texts.
        texts << (mark ? QStringLiteral("marked") : QStringLiteral("unmarked"));
    }
    return texts;
}

} // namespace

// Lets Language travel through test data columns and QFETCH. The macro has to stand outside any
// namespace and after the enum's definition.
Q_DECLARE_METATYPE(Language)

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests and calls the slot of the same name ending in _data
    // first, to fill the rows. The two names must therefore be changed together.
    void accessibleNamesFollowTheLanguage_data();
    void accessibleNamesFollowTheLanguage();
    void captionsFollowATranslatorInstalledElsewhere();
    void russianAndBackKeepTheSelection_data();
    void russianAndBackKeepTheSelection();
    void choosingTheCurrentLanguageAgainChangesNothing_data();
    void choosingTheCurrentLanguageAgainChangesNothing();
    void exitAsksInTheCurrentLanguage_data();
    void exitAsksInTheCurrentLanguage();
    void viewCaptionFollowsTheLanguage_data();
    void viewCaptionFollowsTheLanguage();
    void questionBoxButtonsFollowTheLanguage_data();
    void questionBoxButtonsFollowTheLanguage();
};

void TestLanguage::russianAndBackKeepTheSelection_data() {
    QTest::addColumn<int>("selected");
    QTest::newRow("position 2") << 2;
    // The position where the English text ends in a blank and the Russian one does not, so the
    // selection has to survive a change of more than the words.
    QTest::newRow("position 1, with its trailing blank") << 1;
    // A QComboBox selects its first entry by itself when it is filled from empty. Refilling the
    // list without restoring -1 would turn this row's selection into 0.
    QTest::newRow("no selection") << -1;
}

void TestLanguage::russianAndBackKeepTheSelection() {
    QFETCH(int, selected);
    MainWindowFixture window;
    CMainDialog& dialog = *window.dialog;
    DirectionListOf(dialog)->setCurrentIndex(selected);
    // Taken before the first switch and compared after both, so a text that changes only while
    // Russian is on is noticed as well.
    const QStringList singleForm = SingleFormTexts(window);

    ChooseLanguage(dialog, Language::Russian);
    QCOMPARE(dialog.language(), QStringLiteral("RUSSIA"));
    QCOMPARE(Captions(window), kRussianCaptions);
    QCOMPARE(Directions(dialog), kRussianDirections);
    QCOMPARE(DirectionListOf(dialog)->currentIndex(), selected);
    // English unmarked and Russian marked: checking both shows that the old mark is cleared, not
    // only that the new one is set.
    QCOMPARE(LanguageMarks(dialog), (QList<bool>{false, true}));
    QCOMPARE(SingleFormTexts(window), singleForm);

    ChooseLanguage(dialog, Language::English);
    QCOMPARE(dialog.language(), QStringLiteral("ENGLISH"));
    QCOMPARE(Captions(window), kEnglishCaptions);
    QCOMPARE(Directions(dialog), kEnglishDirections);
    QCOMPARE(DirectionListOf(dialog)->currentIndex(), selected);
    QCOMPARE(LanguageMarks(dialog), (QList<bool>{true, false}));
    QCOMPARE(SingleFormTexts(window), singleForm);
}

void TestLanguage::choosingTheCurrentLanguageAgainChangesNothing_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("English") << Language::English;
    QTest::newRow("Russian") << Language::Russian;
}

void TestLanguage::choosingTheCurrentLanguageAgainChangesNothing() {
    QFETCH(Language, language);
    MainWindowFixture window;
    // Brings the window into the row's language. The same choice further down is the one under
    // test.
    ChooseLanguage(*window.dialog, language);
    // Set after the first choice and away from position 0, so that a list refilled by the second
    // choice without restoring its selection would show in the snapshot.
    DirectionListOf(*window.dialog)->setCurrentIndex(3);
    const QStringList before = Everything(window);
    ChooseLanguage(*window.dialog, language);
    QCOMPARE(Everything(window), before);
}

void TestLanguage::exitAsksInTheCurrentLanguage_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("question");
    // The blank before the question mark belongs to the expected text, which is compared exactly.
    QTest::newRow("English, No") << Language::English << false << "Exit"
                                 << "Exit the Hueloom ?";
    QTest::newRow("English, Yes") << Language::English << true << "Exit"
                                  << "Exit the Hueloom ?";
    QTest::newRow("Russian, No") << Language::Russian << false << "Выход"
                                 << "Выйти из Hueloom ?";
    QTest::newRow("Russian, Yes") << Language::Russian << true << "Выход"
                                  << "Выйти из Hueloom ?";
}

void TestLanguage::exitAsksInTheCurrentLanguage() {
    QFETCH(Language, language);
    QFETCH(bool, answerYes);
    QFETCH(QString, caption);
    QFETCH(QString, question);
    MainWindowFixture window;
    ChooseLanguage(*window.dialog, language);
    DirectionListOf(*window.dialog)->setCurrentIndex(2);
    const QStringList before = Everything(window);
    // Must be set before the command runs, since the question is asked and answered within it.
    window.services.answerYes = answerYes;

    Choose(*window.dialog, CMainDialog::kExitCommand);
    // Also guards the front() calls below: on a mismatch QCOMPARE leaves the test, so an empty
    // list is never read.
    QCOMPARE(window.services.questions.size(), 1);
    QCOMPARE(window.services.questions.front().caption, caption);
    QCOMPARE(window.services.questions.front().text, question);
    QCOMPARE(window.dialog->isVisible(), !answerYes);
    // After No, the question must have left texts, selection and marks alone. After Yes the window
    // is gone from the screen and is not compared.
    if (!answerYes) {
        QCOMPARE(Everything(window), before);
    }
}

void TestLanguage::questionBoxButtonsFollowTheLanguage_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("no");
    // The ampersands are part of the button texts, so the letters for the keyboard are checked
    // along with the words.
    QTest::newRow("English") << Language::English << "&Yes"
                             << "&No";
    QTest::newRow("Russian") << Language::Russian << "&Да"
                             << "&Нет";
}

// The real question box: no icon, Yes the default, and its buttons in the
// interface's language (Qt's own Russian texts, from the system's Qt).
void TestLanguage::questionBoxButtonsFollowTheLanguage() {
    QFETCH(Language, language);
    QFETCH(QString, yes);
    QFETCH(QString, no);
    MainWindowFixture window;
    ChooseLanguage(*window.dialog, language);
    QStringList seen;
    // Arranged before the question is asked, because AskYesNo does not return until the box has
    // been answered.
    hueloom::testing::AnswerNextModal([&seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            // Some other dialog is closed so that the waiting call can return. The list then stays
            // empty and the comparison at the end fails.
            modal->close();
            return;
        }
        seen << (box->icon() == QMessageBox::NoIcon ? QStringLiteral("no icon")
                                                    : QStringLiteral("icon"))
             << box->defaultButton()->text() << box->button(QMessageBox::Yes)->text()
             << box->button(QMessageBox::No)->text();
        // Answering No ends the box and makes AskYesNo return false, which the check below
        // expects.
        box->button(QMessageBox::No)->click();
    });
    DesktopServices desktop;
    QVERIFY(!desktop.AskYesNo(window.dialog.get(), QStringLiteral("Exit"), QStringLiteral("?")));
    // Yes appears twice: first as the text of the default button, then as that of the Yes button.
    // In English the list is "no icon", "&Yes", "&Yes", "&No".
    QCOMPARE(seen, (QStringList{QStringLiteral("no icon"), yes, yes, no}));
}

void TestLanguage::viewCaptionFollowsTheLanguage_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("copied");
    QTest::newRow("Russian, copied") << Language::Russian << "AB"
                                     << "HTML код скопирован в Clipboard!" << true;
    // With an empty text box Start has nothing to copy, which brings up the other caption.
    QTest::newRow("Russian, nothing to copy")
        << Language::Russian << ""
        << "Копировать нечего: Clipboard не изменён." << false;
    QTest::newRow("back in English, copied")
        << Language::English << "AB"
        << "HTML code has been copied to the Clipboard!" << true;
}

// The caption's whole extent, centred by its own width, tells its language:
// each language's caption has a width of its own.
void TestLanguage::viewCaptionFollowsTheLanguage() {
    QFETCH(Language, language);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(bool, copied);
    MainWindowFixture window;
    // Passing through Russian first makes the English row a real switch back instead of the
    // language the window starts in.
    ChooseLanguage(*window.dialog, Language::Russian);
    ChooseLanguage(*window.dialog, language);
    TextBoxOf(*window.dialog)->setPlainText(text);
    QImage canvas;
    QSize client;
    QString title;
    // What the checks need is copied out here, while the view is at hand; the measuring is done
    // afterwards.
    window.PressStart([&](CViewDialog& view) {
        canvas = view.canvas().image();
        client = view.clientArea()->size();
        title = view.windowTitle();
    });
    QCOMPARE(title, QStringLiteral("HTML view"));

    const QFontMetrics metrics(FixedFont());
    const int width = metrics.horizontalAdvance(caption);
    // The row is cut into three strips. With a client width of 396 and a caption 300 wide, x is
    // 48: the strip before covers 0 to 47, the caption 48 to 347, and the strip after starts at
    // 348 and is 395 - 48 - 300 + 1 = 48 wide. The + 1 is needed because QRect::right() is the
    // last column inside the rectangle.
    const int x = (client.width() - width) / 2;
    const QRect row(0, client.height() - 55, client.width(), metrics.height());
    const QRect before(row.left(), row.top(), x - row.left(), row.height());
    const QRect after(x + width, row.top(), row.right() - x - width + 1, row.height());
    const QRect inside(x, row.top(), width, row.height());
    const int htmlWidth = metrics.horizontalAdvance(QStringLiteral("HTML"));
    for (const QColor& color : {kCaptionGreen, kCaptionBlue}) {
        // A caption wider than the expected one would paint into these side strips.
        QVERIFY(!AreaHas(canvas, before, color));
        QVERIFY(!AreaHas(canvas, after, color));
    }
    // Without this check a canvas with no caption at all would pass the loop above.
    QVERIFY(AreaHas(canvas, inside, kCaptionBlue));
    // Compared with the flag instead of merely verified, so green must be present at the caption's
    // start when something was copied and absent when nothing was.
    QCOMPARE(AreaHas(canvas, QRect(x, row.top(), htmlWidth, row.height()), kCaptionGreen), copied);
}

void TestLanguage::accessibleNamesFollowTheLanguage_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("names");
    // The order is that of the control ids in the test: three hex fields, three sliders, text box,
    // direction list. The check of the labels picks entries 3 to 6 by position.
    QTest::newRow("English") << Language::English
                             << Texts({"First color, hex code", "Last color, hex code",
                                       "Background color, hex code", "Red", "Green", "Blue",
                                       "Type the necessary text:", "Gradient direction"});
    QTest::newRow("Russian") << Language::Russian
                             << Texts({"Начальный цвет, код", "Конечный цвет, код",
                                       "Цвет фона, код", "Красный", "Зелёный", "Синий",
                                       "Введите требуемый текст:", "Направление градиента"});
}

// The names a screen reader reads, set with the captions; the labels beside
// the sliders and above the text box are tied to their controls.
void TestLanguage::accessibleNamesFollowTheLanguage() {
    QFETCH(Language, language);
    QFETCH(QStringList, names);
    MainWindowFixture window;
    ChooseLanguage(*window.dialog, Language::Russian);
    ChooseLanguage(*window.dialog, language);
    using D = CMainDialog;
    QStringList seen;
    for (int id : {D::kFirstHexEdit, D::kLastHexEdit, D::kBackgroundHexEdit, D::kRedSlider,
                   D::kGreenSlider, D::kBlueSlider, D::kTextBox, D::kDirectionList}) {
        // Fetched as plain QWidget because the controls are of different classes and the
        // accessible name belongs to the base class.
        seen << window.control<QWidget>(id)->accessibleName();
    }
    QCOMPARE(seen, names);
    QStringList buddies;
    for (const QLabel* label : window.dialog->clientArea()->findChildren<QLabel*>()) {
        // Labels tied to no control are passed over, so the list compared below also fixes how
        // many labels are tied.
        if (label->buddy()) {
            buddies << label->text() + QStringLiteral(" > ") + label->buddy()->accessibleName();
        }
    }
    // Makes the result independent of the order in which the labels are found. B, G and R come
    // first in both languages, since "Type" sorts after "R" and Cyrillic letters sort after Latin
    // ones.
    buddies.sort();
    const QString to = QStringLiteral(" > ");
    // The prompt's text is also the accessible name of the text box, hence entry 6 on both sides.
    QCOMPARE(
        buddies,
        (QStringList{QStringLiteral("B") + to + names.at(5), QStringLiteral("G") + to + names.at(4),
                     QStringLiteral("R") + to + names.at(3), names.at(6) + to + names.at(6)}));
}

// The window sets its captions again on every LanguageChange, also one that
// a translator installed by someone else sends.
void TestLanguage::captionsFollowATranslatorInstalledElsewhere() {
    MainWindowFixture window;
    QTranslator russian;
    QVERIFY(russian.load(QStringLiteral(":/i18n/hueloom_ru.qm")));
    // The application keeps only the pointer and does not own the translator, which therefore has
    // to live until it is removed below.
    QCoreApplication::installTranslator(&russian);
    QCoreApplication::processEvents();
    QCOMPARE(Captions(window).first(), QString::fromUtf8("Введите требуемый текст:"));
    QCOMPARE(window.control<QWidget>(CMainDialog::kRedSlider)->accessibleName(),
             QString::fromUtf8("Красный"));
    // Removing a translator sends LanguageChange as well, so the captions have to return to
    // English without any command.
    QCoreApplication::removeTranslator(&russian);
    QCoreApplication::processEvents();
    QCOMPARE(Captions(window).first(), QStringLiteral("Type the necessary text:"));
    // No language command was run, so the window's own language stays English throughout, even
    // while its captions were Russian.
    QCOMPARE(window.dialog->language(), QStringLiteral("ENGLISH"));
}

// Supplies main(), which creates the application and runs the slots. The .moc included after it
// holds the meta-object code of the class, needed here because Q_OBJECT is used in a .cpp.
QTEST_MAIN(TestLanguage)
#include "test_language.moc"
