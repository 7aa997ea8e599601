// Help > Help: the file of the current language, where it is looked up, the
// viewer that shows it and the message for a file that cannot be read.
#include "platform/help_viewer.h"
#include "platform/menu_template.h"
#include "support/message_order.h"
#include "support/utf8_texts.h"
#include "support/window_driver.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

using namespace hueloom;
using hueloom::testing::MainWindowFixture;
using hueloom::testing::RestRunsLeftToRight;
using hueloom::testing::Texts;

namespace {

// The menu bar is searched for among the dialog's direct children only, and the found command is
// used unchecked, so `command` must be one the menu holds.
void Choose(const CMainDialog& dialog, int command) {
    FindCommand(dialog.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly), command)
        ->trigger();
    // Lets work that the command has queued run before the caller looks at its effect.
    QCoreApplication::processEvents();
}

// QVERIFY returns from this helper alone: if the file cannot be opened, the test is marked as
// failed but the caller goes on. The file is closed, and so flushed, when `file` goes out of
// scope, before the caller can read it.
void WriteFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// What a message box said. `shown` tells a box with empty texts from no box at all.
struct MessageSeen {
    QString title;
    QString text;
    bool shown = false;
};

// Shows `fileName` of `folder` for `parent` and reads the message box that
// it opens, if any, before closing it. The timer that answers it ends here,
// so that it cannot answer a window of a later test.
MessageSeen ShowAndReadMessage(QWidget* parent, const QString& folder, const QString& fileName) {
    // Declared before the timer, whose slot holds a reference to it, so that it is destroyed after
    // the timer.
    MessageSeen seen;
    QTimer answer;
    // The timer repeats, because the box need not be up at the first tick; ticks that find no box
    // do nothing.
    answer.setInterval(5);
    // This runs only while events are processed during ShowHelpFile, as they are in the event loop
    // of a modal box.
    QObject::connect(&answer, &QTimer::timeout, [&seen] {
        // The cast gives null both when nothing is modal and when the modal window is of another
        // type, so other windows are left alone.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->isVisible()) {
            // The texts are copied before close(), after which the box may be gone. A second box
            // within the same call would overwrite those of the first.
            seen = {box->windowTitle(), box->text(), true};
            box->close();
        }
    });
    answer.start();
    // `seen` is returned as soon as this call ends, so a box has to open and be answered within
    // it.
    ShowHelpFile(parent, folder, fileName);
    return seen;
}

} // namespace

// Qt Test finds the private slots by name and runs each test once for every row of the function
// with the same name plus `_data`; viewerShowsThePageOnce has no such function and runs once. Each
// test builds its own window or parent widget, so none depends on the order of the slots.
class TestHelp : public QObject {
    Q_OBJECT

private slots:
    void helpFileFollowsTheLanguage_data();
    void helpFileFollowsTheLanguage();
    void helpFolderIsTheProgramsOwn_data();
    void helpFolderIsTheProgramsOwn();
    void unreadableFileIsNamed_data();
    void unreadableFileIsNamed();
    void bidiControlsInTheFolderLeaveTheMessageInOrder_data();
    void bidiControlsInTheFolderLeaveTheMessageInOrder();
    void viewerShowsThePageOnce();
    void shippedPagesShowInTheirLanguage_data();
    void shippedPagesShowInTheirLanguage();
};

void TestHelp::helpFileFollowsTheLanguage_data() {
    QTest::addColumn<int>("languageCommand");
    QTest::addColumn<QString>("fileName");
    // The cast makes the value's type that of the column: QFETCH and the row data need exactly
    // int, not an enumerator.
    QTest::newRow("English") << int(CMainDialog::kEnglishCommand) << "Hueloom_Eng.HLP";
    QTest::newRow("Russian") << int(CMainDialog::kRussianCommand) << "Hueloom_Rus.HLP";
}

void TestHelp::helpFileFollowsTheLanguage() {
    QFETCH(int, languageCommand);
    QFETCH(QString, fileName);
    MainWindowFixture window;
    Choose(*window.dialog, languageCommand);
    Choose(*window.dialog, CMainDialog::kHelpCommand);
    // The whole list is compared, so a second request, or one made by the language switch itself,
    // fails the test too.
    QCOMPARE(window.services.helpFiles, QStringList{fileName});
}

void TestHelp::helpFolderIsTheProgramsOwn_data() {
    QTest::addColumn<bool>("besideProgram");
    QTest::newRow("build tree: beside the program") << true;
    QTest::newRow("installed: the data folder") << false;
}

// A help folder in the working directory is never taken.
void TestHelp::helpFolderIsTheProgramsOwn() {
    QFETCH(bool, besideProgram);
    QTemporaryDir program;
    QTemporaryDir working;
    // The decoy: both rows have this folder, so in the row without a help folder beside the
    // program it is the only one that the test has made.
    QVERIFY(QDir(working.path()).mkdir(QStringLiteral("help")));
    const QString previous = QDir::currentPath();
    // Restores the directory even when a failed check returns early. Being declared after
    // `working`, the guard runs before that temporary folder is removed, so the process never
    // stands in a deleted directory.
    const auto back = qScopeGuard([&previous] { QDir::setCurrent(previous); });
    QVERIFY(QDir::setCurrent(working.path()));
    if (besideProgram) {
        QVERIFY(QDir(program.path()).mkdir(QStringLiteral("help")));
    }
    // The program's folder is passed in, so the two rows differ only in whether `help` exists
    // there. Otherwise the answer is the path compiled in, which must be relative, since
    // QTemporaryDir::filePath takes no absolute one. cleanPath resolves any `..` as text, so that
    // folder need not exist.
    QCOMPARE(HelpFolder(program.path()),
             besideProgram
                 ? program.filePath(QStringLiteral("help"))
                 : QDir::cleanPath(program.filePath(QStringLiteral(HUELOOM_HELP_FROM_PROGRAM))));
}

void TestHelp::unreadableFileIsNamed_data() {
    QTest::addColumn<QString>("fileName");
    // The value picks a branch of the test below; one that no branch knows creates nothing, so a
    // misspelt word would silently test a missing file.
    QTest::addColumn<QString>("present"); // what lies in the folder under that name
    QTest::addColumn<bool>("russian");
    QTest::newRow("missing") << "Hueloom_Eng.HLP"
                             << "" << false;
    QTest::newRow("missing, in Russian") << "Hueloom_Rus.HLP"
                                         << "" << true;
    QTest::newRow("a folder of that name") << "Hueloom_Eng.HLP"
                                           << "folder" << false;
    // Seen from `help`, this name leads to a file that does exist and holds plain HTML, so only a
    // refusal to leave the folder can bring up the message.
    QTest::newRow("a name that leaves the folder") << "../outside.HLP"
                                                   << "outside" << false;
    QTest::newRow("random bytes, not UTF-8") << "Hueloom_Eng.HLP"
                                             << "random" << false;
    QTest::newRow("too large to be a help page") << "Hueloom_Eng.HLP"
                                                 << "huge" << false;
}

void TestHelp::unreadableFileIsNamed() {
    QFETCH(QString, fileName);
    QFETCH(QString, present);
    QFETCH(bool, russian);
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("help"));
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("help")));
    if (present == QLatin1String("folder")) {
        QVERIFY(QDir(folder).mkdir(fileName));
    } else if (present == QLatin1String("outside")) {
        WriteFile(root.filePath(QStringLiteral("outside.HLP")), "<html><body>x</body></html>");
    } else if (present == QLatin1String("random")) {
        QByteArray bytes(4096, '\0');
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            // The same bytes on every run, each from 3 to 253, so never NUL. The first is 13 + 3 =
            // 16; the second is 7932 % 251 + 3 = 154, or 0x9A, a UTF-8 continuation byte with no
            // lead byte before it, so the text is already invalid there.
            bytes[i] = static_cast<char>((i * 7919 + 13) % 251 + 3);
        }
        WriteFile(QDir(folder).filePath(fileName), bytes);
    } else if (present == QLatin1String("huge")) {
        // 2 << 20 is 2,097,152 letters, 2 MiB, inside well-formed HTML, so that size is the only
        // thing wrong with the page.
        WriteFile(QDir(folder).filePath(fileName),
                  "<html><body>" + QByteArray(2 << 20, 'x') + "</body></html>");
    }
    MainWindowFixture window;
    // ShowHelpFile is given no language, so the menu has to set it before the call.
    if (russian) {
        Choose(*window.dialog, CMainDialog::kRussianCommand);
    }
    const MessageSeen seen = ShowAndReadMessage(window.dialog.get(), folder, fileName);
    QVERIFY(seen.shown);
    QCOMPARE(seen.title,
             russian ? QStringLiteral("Справка Hueloom") : QStringLiteral("Hueloom help"));
    QVERIFY2(seen.text.contains(fileName), qPrintable(seen.text));
    QVERIFY(seen.text.contains(QDir::toNativeSeparators(folder)));
    // Comparing with `russian` checks both ways: the English rows must not begin with the Russian
    // words.
    QCOMPARE(seen.text.startsWith(QStringLiteral("Файл справки")), russian);
    // A failed page must not leave a viewer behind as a child of the dialog.
    QCOMPARE(window.dialog->findChild<HelpViewer*>(), nullptr);
}

void TestHelp::bidiControlsInTheFolderLeaveTheMessageInOrder_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("russian");
    QTest::newRow("an override") << QStringLiteral("\u202Eplh") << false;
    // U+2069 closes an isolate. If the message wrapped the path in one, this character would end
    // it early, and the U+202E after it would then act on the words that follow the path.
    QTest::newRow("a stray isolate closer before the override, Russian")
        << QStringLiteral("a\u2069\u202Eb") << true;
}

// The program's folder, named with a right-to-left override, reorders only
// itself in the message about a missing help file.
void TestHelp::bidiControlsInTheFolderLeaveTheMessageInOrder() {
    QFETCH(QString, folder);
    QFETCH(bool, russian);
    QTemporaryDir root;
    // The folder exists but stays empty, so the message is about the missing file in it.
    QVERIFY(QDir(root.path()).mkdir(folder));
    const QString path = root.filePath(folder);
    MainWindowFixture window;
    if (russian) {
        Choose(*window.dialog, CMainDialog::kRussianCommand);
    }
    const MessageSeen seen =
        ShowAndReadMessage(window.dialog.get(), path, QStringLiteral("Hueloom_Eng.HLP"));
    QVERIFY(seen.shown);
    // The path must appear unaltered. Without this check, a message that dropped the control
    // characters could pass the order check below.
    QVERIFY2(seen.text.contains(path), qPrintable(seen.text));
    QVERIFY(RestRunsLeftToRight(seen.text, path));
}

// Asking again for the page that is showing brings the same viewer forward.
void TestHelp::viewerShowsThePageOnce() {
    QTemporaryDir folder;
    WriteFile(folder.filePath(QStringLiteral("Hueloom_Eng.HLP")),
              "<html><head><title>Test page</title></head><body><p>Body text</p></body></html>");
    // Declared after `folder`, so the parent and the viewers it owns are destroyed before the
    // page's folder is removed.
    QWidget parent;
    parent.show();
    // The first pass opens the page and the second asks for it again; neither may bring up a
    // message.
    for (int time = 0; time < 2; ++time) {
        const MessageSeen seen =
            ShowAndReadMessage(&parent, folder.path(), QStringLiteral("Hueloom_Eng.HLP"));
        QVERIFY(!seen.shown);
    }
    const QList<HelpViewer*> viewers = parent.findChildren<HelpViewer*>();
    // Exactly one: none would mean that the page never opened, two that the second request made
    // its own viewer.
    QCOMPARE(viewers.size(), 1);
    QVERIFY(viewers.front()->isVisible());
    QCOMPARE(viewers.front()->windowTitle(), QStringLiteral("Test page"));
    QVERIFY(viewers.front()->browser()->toPlainText().contains(QStringLiteral("Body text")));
}

void TestHelp::shippedPagesShowInTheirLanguage_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("title");
    // Every entry of `passages` must occur in the page's text and no entry of `wrong` may. Both
    // are matched as substrings, so a wrong phrase must not be part of a right one.
    QTest::addColumn<QStringList>("passages");
    QTest::addColumn<QStringList>("wrong");
    // What the program really does: the exit question's buttons as they read,
    // the keys that end it at once, the box's last line, the keyboard, where
    // the copied HTML outlives the program, every command of the menus, what
    // is remembered and where, and the command line's options. Neither page
    // may still say that nothing is kept or that every start is in English.
    const QStringList commands = Texts({"Files > Save As...",
                                        "Settings > Output",
                                        "HTML span",
                                        "BBCode",
                                        "Chat codes",
                                        "Copy as formatted text too",
                                        "Settings > Gradient > Color space",
                                        "OKLCh",
                                        "Mirror",
                                        "Swap first and last colors",
                                        "Remember colors and direction",
                                        "Settings > Length",
                                        "Merge equal colors",
                                        "Blanks uncolored",
                                        "Keep spaces",
                                        "Length limit...",
                                        "Fit to the limit",
                                        "Hueloom.conf",
                                        "--stops",
                                        "--space",
                                        "--mirror",
                                        "--format",
                                        "--template",
                                        "--page",
                                        "--background",
                                        "--merge",
                                        "--plain-blanks",
                                        "--keep-spaces",
                                        "--max-length",
                                        "--count",
                                        "--version"});
    // `commands` is added to both rows, so the Russian page too must give the menu commands and
    // options in these English forms. A renamed command needs a change here and in both pages.
    QTest::newRow("English") << "Hueloom_Eng.HLP"
                             << "Hueloom 4.0 Help"
                             << Texts({"at most 47 characters", "answer Yes",
                                       "Enter on a round button, a slider or the closed "
                                       "direction list also ends Hueloom at once",
                                       "refused", "Using the keyboard", "F10", "clipboard manager",
                                       "The status line", "Remembered settings"}) +
                                    commands
                             << Texts({"anything below the fourteenth line is left out",
                                       "Hueloom always starts in English", "Hueloom saves nothing",
                                       "every run starts with the same colours"});
    QTest::newRow("Russian")
        << "Hueloom_Rus.HLP"
        << "Справка Hueloom 4.0"
        << Texts({"не больше 47 символов", "ответьте «Да»",
                  "Enter на круглой кнопке, ползунке или закрытом "
                  "списке направлений тоже сразу закрывает Hueloom",
                  "не принимает", "Работа с клавиатуры", "F10", "менеджер буфера обмена",
                  "Строка состояния", "Запоминаемые настройки"}) +
               commands
        << Texts({"«Yes»", "всё, что ниже четырнадцатой строки, не учитывается",
                  "Hueloom всегда запускается на английском", "Hueloom ничего не сохраняет"});
}

// The pages that the build puts beside the program, as a run from the build
// tree finds them.
void TestHelp::shippedPagesShowInTheirLanguage() {
    QFETCH(QString, fileName);
    QFETCH(QString, title);
    QFETCH(QStringList, passages);
    QFETCH(QStringList, wrong);
    const QString folder = HelpFolder(QStringLiteral(HUELOOM_PROGRAM_FOLDER));
    QWidget parent;
    // Opens the page as well as checking for a message; the viewer is then looked up as a child of
    // `parent`.
    QVERIFY(!ShowAndReadMessage(&parent, folder, fileName).shown);
    const auto* viewer = parent.findChild<HelpViewer*>();
    QVERIFY(viewer);
    QCOMPARE(viewer->windowTitle(), title);
    // simplified() turns each run of white space, line ends included, into one space, so a passage
    // is found wherever the page wraps it. The passages themselves must therefore hold single
    // spaces only.
    const QString text = viewer->browser()->toPlainText().simplified();
    for (const QString& passage : passages) {
        // The passage is the failure message, since the row's name alone would not tell which one
        // is missing.
        QVERIFY2(text.contains(passage), qPrintable(passage));
    }
    for (const QString& passage : wrong) {
        QVERIFY2(!text.contains(passage), qPrintable(passage));
    }
}

// Makes the QApplication that the widgets need and runs the slots. The moc output is included
// below because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestHelp)
#include "test_help.moc"
