// Files > Save As through the real menu and its shortcut: what Start would
// copy, as a page over the window's background for HTML, written whole or
// not at all.
#include "app/color_editor.h"
#include "core/html_page.h"
#include "model/output_model.h"
#include "platform/canvas_widget.h"
#include "platform/hex_field.h"
#include "platform/text_box.h"
#include "support/expected_html.h"
#include "support/file_size_limit.h"
#include "support/menu_driver.h"
#include "support/message_order.h"
#include "support/svg_reader.h"
#include "support/window_driver.h"

#include <QApplication>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

using namespace hueloom;
using hueloom::testing::ChooseFromMenu;
using hueloom::testing::ExpectedOutput;
using hueloom::testing::Isolated;
using hueloom::testing::MainWindowFixture;
using hueloom::testing::ReadSvg;
using hueloom::testing::RestRunsLeftToRight;
using hueloom::testing::SvgPicture;
using hueloom::testing::SvgRun;
using hueloom::testing::TextBoxOf;

namespace {

// Drives the Save As command of a real main window and checks the file it leaves, the question it
// asked and the warnings it gave. The fixture's services stand in for the file dialog, the message
// boxes and the clipboard: a test puts its answer into savePath before the command runs, then
// reads saveQuestions and warnings. Real files in a temporary folder show what reached the disk.
// Failures are brought about with a file size limit, pipes, an empty text or a length limit that
// cannot be met.
const std::vector<std::string> kLines = {"Ж <&>", "", "ab"};
// The same text as kLines, joined with newlines; the two must change together. It has markup
// characters, a letter outside ASCII, an empty line and lines of different length, the longest
// being 5.
const QString kText = QStringLiteral("Ж <&>\n\nab");

QByteArray Contents(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives a marker text, so that it is not mistaken for one that is
    // there but empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QByteArray Bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// The file expected for an HTML format: the output as Start copies it, between the start of a page
// with this background and its end.
QByteArray Page(Rgb background, const std::string& output) {
    return Bytes(HtmlPageStart(background) + output + std::string(HtmlPageEnd()));
}

enum class Way { Menu, Shortcut };

// The result says whether the command could be given, not whether a file was saved; callers look
// at the services and the disk for that. Set savePath first, since the command may ask for it at
// once.
bool SaveAs(MainWindowFixture& window, Way way) {
    if (way == Way::Shortcut) {
        // Under the offscreen platform a closed sub-menu can stay the active
        // window; a user's key goes to the window in front, which is this one.
        if (!QTest::qWaitFor([&window] {
                // Asked for again on each poll, until the window is the active one or the wait
                // runs out.
                window.dialog->activateWindow();
                return QApplication::activeWindow() == window.dialog.get();
            })) {
            return false;
        }
        QTest::keyClick(window.dialog.get(), Qt::Key_S, Qt::ControlModifier);
        return true;
    }
    return ChooseFromMenu(window.dialog.get(),
                          {QStringLiteral("Files"), QStringLiteral("Save As...")});
}

// Russian, where asked, through Settings > Language.
bool ChooseLanguage(MainWindowFixture& window, bool russian) {
    if (!russian) {
        return true;
    }
    const bool chosen =
        ChooseFromMenu(window.dialog.get(), {QStringLiteral("Settings"), QStringLiteral("Language"),
                                             QStringLiteral("Russian")});
    // Lets events that the change has posted run before the caller goes on with the window.
    QCoreApplication::processEvents();
    return chosen;
}

// Saves the text into `path` where no file may grow past 64 bytes, too
// little for the page.
bool SaveIntoTooLittleRoom(MainWindowFixture& window, const QString& path, Way way) {
    TextBoxOf(*window.dialog)->setPlainText(kText);
    window.services.savePath = path;
    // Made last, just before the save, and alive until SaveAs has returned, so the limit covers
    // the whole save and not the building of the window.
    const testing::FileSizeLimit limit(64);
    return SaveAs(window, way);
}

} // namespace

// Lets Way be a column of test data. It has to stand outside any namespace and before the first
// addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(Way)

class TestSaveAs : public QObject {
    Q_OBJECT

private slots:
    void savesWhatStartWouldCopy_data();
    void savesWhatStartWouldCopy();
    void pageTakesTheWindowsBackground();
    void svgNameSavesThePicture_data();
    void svgNameSavesThePicture();
    void cancelSavesNothing();
    void failedWriteKeepsTheOldFileAndSaysWhy_data();
    void failedWriteKeepsTheOldFileAndSaysWhy();
    void whatDoesNotFitIsNotSaved();
    void aTargetThatIsNoFileIsRefused_data();
    void aTargetThatIsNoFileIsRefused();
    void bidiControlsInTheNameLeaveTheMessageInOrder_data();
    void bidiControlsInTheNameLeaveTheMessageInOrder();
    void savingOverAFileKeepsItsLinksAndPermissions();
    void emptyTextSavesNothing();
    void folderIsRememberedForTheNextRun();
};

void TestSaveAs::savesWhatStartWouldCopy_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("output");
    QTest::addColumn<OutputFormatId>("format");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    const QString html = QStringLiteral("hueloom.html");
    // HTML outputs are offered as web pages and the others as text files; SVG is the second choice
    // in both filters.
    const QString pages = QStringLiteral("Web pages (*.html *.htm);;SVG pictures (*.svg)");
    const QString texts = QStringLiteral("Text files (*.txt);;SVG pictures (*.svg)");
    QTest::newRow("HTML font, menu")
        << Way::Menu << QStringLiteral("HTML font") << OutputFormatId::Font << html << pages;
    QTest::newRow("HTML font, Ctrl+S")
        << Way::Shortcut << QStringLiteral("HTML font") << OutputFormatId::Font << html << pages;
    QTest::newRow("HTML span, Ctrl+S")
        << Way::Shortcut << QStringLiteral("HTML span") << OutputFormatId::Span << html << pages;
    QTest::newRow("BBCode, menu") << Way::Menu << QStringLiteral("BBCode") << OutputFormatId::BBCode
                                  << QStringLiteral("hueloom.txt") << texts;
    QTest::newRow("Chat codes, Ctrl+S")
        << Way::Shortcut << QStringLiteral("Chat codes") << OutputFormatId::Codes
        << QStringLiteral("hueloom.txt") << texts;
}

void TestSaveAs::savesWhatStartWouldCopy() {
    QFETCH(Way, way);
    QFETCH(QString, output);
    QFETCH(OutputFormatId, format);
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QTemporaryDir folder;
    MainWindowFixture window;
    TextBoxOf(*window.dialog)->setPlainText(kText);
    QVERIFY(ChooseFromMenu(window.dialog.get(),
                           {QStringLiteral("Settings"), QStringLiteral("Output"), output}));
    window.services.savePath = folder.filePath(name);
    QVERIFY(SaveAs(window, way));
    QTRY_COMPARE(window.services.saveQuestions.size(), 1);
    const auto& question = window.services.saveQuestions.constFirst();
    QCOMPARE(question.caption, QStringLiteral("Save As"));
    QCOMPARE(question.filter, filter);
    // Only the end is compared, because the folder in front of it is not what this test is about.
    QVERIFY(question.suggestedPath.endsWith(QLatin1Char('/') + name));
    const std::string expected = ExpectedOutput(kLines, format);
    // An HTML format is wrapped into a page with the window's starting background, FFCC00; any
    // other format is written bare, with nothing around it.
    QCOMPARE(Contents(window.services.savePath),
             InfoOf(format).html ? Page(Rgb{0xFF, 0xCC, 0x00}, expected) : Bytes(expected));
    QVERIFY(window.services.warnings.isEmpty());
    // What Start copies is the output inside the page.
    window.PressStart();
    QCOMPARE(window.services.clipboardTexts.constLast().toStdString(), expected);
}

// The background as the user typed it into its hex field.
void TestSaveAs::pageTakesTheWindowsBackground() {
    QTemporaryDir folder;
    MainWindowFixture window;
    TextBoxOf(*window.dialog)->setPlainText(kText);
    QTest::mouseClick(window.control<QRadioButton>(CMainDialog::kBackgroundColorRadio),
                      Qt::LeftButton);
    auto* field = window.control<HexField>(CMainDialog::kBackgroundHexEdit);
    field->setFocus();
    // The digits typed next replace the selected text instead of being added to it.
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("336699"));
    // Checked before saving, so that a colour the window did not take is told apart from one the
    // page got wrong.
    QCOMPARE(window.dialog->colorEditor().color(ColorSlot::Background), (Rgb{0x33, 0x66, 0x99}));
    window.services.savePath = folder.filePath(QStringLiteral("page.html"));
    QVERIFY(SaveAs(window, Way::Menu));
    QCOMPARE(Contents(window.services.savePath),
             Page(Rgb{0x33, 0x66, 0x99}, ExpectedOutput(kLines, OutputFormatId::Font)));
}

void TestSaveAs::svgNameSavesThePicture_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("merge");
    QTest::newRow("HTML font") << QStringLiteral("HTML font") << QStringLiteral("picture.svg")
                               << false;
    // The suffix has to be recognised in capitals too, and it wins over BBCode, which would
    // otherwise give a text file.
    QTest::newRow("BBCode, upper-case suffix, merged")
        << QStringLiteral("BBCode") << QStringLiteral("PICTURE.SVG") << true;
}

// Whatever Start copies, a name ending in .svg gets the picture: the text as
// its title, over the window's background, each character in the colour of
// the model's gradient (default colours, diagonal up, 3 lines, the longest 5).
void TestSaveAs::svgNameSavesThePicture() {
    QFETCH(QString, output);
    QFETCH(QString, name);
    QFETCH(bool, merge);
    QTemporaryDir folder;
    MainWindowFixture window;
    TextBoxOf(*window.dialog)->setPlainText(kText);
    QVERIFY(ChooseFromMenu(window.dialog.get(),
                           {QStringLiteral("Settings"), QStringLiteral("Output"), output}));
    if (merge) {
        // With merging on, a run may hold several characters of one colour. The loops below go by
        // character, not by run, so they hold for both rows.
        QVERIFY(ChooseFromMenu(window.dialog.get(),
                               {QStringLiteral("Settings"), QStringLiteral("Length"),
                                QStringLiteral("Merge equal colors")}));
    }
    window.services.savePath = folder.filePath(name);
    QVERIFY(SaveAs(window, Way::Menu));
    const SvgPicture picture = ReadSvg(Contents(window.services.savePath));
    QVERIFY2(picture.error.isEmpty(), qPrintable(picture.error));
    QCOMPARE(picture.version, QStringLiteral("1.1"));
    QCOMPARE(picture.title, kText);
    QCOMPARE(picture.background, QStringLiteral("#ffcc00"));
    QCOMPARE(picture.lines.size(), 3);
    const model::Color first{0xFF, 0, 0};
    const model::Color last{0, 0, 0xFF};
    for (qsizetype r = 0; r < picture.lines.size(); ++r) {
        const QString line = kText.split(QLatin1Char('\n')).at(r);
        QCOMPARE(picture.lines.at(r).Text(), line);
        // Counts characters along the whole line, over the ends of runs, while j starts again in
        // each run. Each character of kText is a single QChar, so the two counts agree.
        qsizetype i = 0;
        for (const SvgRun& run : picture.lines.at(r).runs) {
            for (qsizetype j = 0; j < run.text.size(); ++j, ++i) {
                // The arguments after the 0 are line, character, length of the line, number of
                // lines and longest line. For the b of the last line that is 2, 1, 2, 3, 5.
                const model::Place place = *model::PlaceOf(0, r, i, line.size(), 3, 5);
                const model::Color color = model::GradientColor(first, last, place.k, place.d);
                // Two lower-case hex digits a channel: the first colour would be #ff0000.
                QCOMPARE(run.fill,
                         QString::asprintf("#%02x%02x%02x", color.red, color.green, color.blue));
            }
        }
    }
    QVERIFY(window.services.warnings.isEmpty());
}

void TestSaveAs::cancelSavesNothing() {
    QTemporaryDir folder;
    MainWindowFixture window;
    // An empty path is how the fixture's file dialog answers when the user cancels.
    window.services.savePath.clear();
    QVERIFY(SaveAs(window, Way::Menu));
    QCOMPARE(window.services.saveQuestions.size(), 1);
    QVERIFY(QDir(folder.path()).isEmpty());
    QVERIFY(window.services.warnings.isEmpty());
}

void TestSaveAs::failedWriteKeepsTheOldFileAndSaysWhy_data() {
    QTest::addColumn<bool>("russian");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    // The reason, File too large, is the system's own error text, so it stays in English inside
    // the Russian message as well.
    QTest::newRow("English") << false << QStringLiteral("Save As")
                             << QStringLiteral("%1 could not be saved: File too large.\n"
                                               "Nothing on the disk was changed.");
    QTest::newRow("Russian") << true << QStringLiteral("Сохранить как")
                             << QStringLiteral("Не удалось сохранить %1: File too large.\n"
                                               "На диске ничего не изменено.");
}

void TestSaveAs::failedWriteKeepsTheOldFileAndSaysWhy() {
    QFETCH(bool, russian);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kept.html"));
    {
        // The inner scope closes this file, so that its bytes are on the disk before the window
        // saves over it.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the old page");
    }
    MainWindowFixture window;
    QVERIFY(ChooseLanguage(window, russian));
    QVERIFY(SaveIntoTooLittleRoom(window, path, Way::Shortcut));
    QCOMPARE(window.services.saveQuestions.size(), 1);
    QCOMPARE(Contents(path), QByteArray("the old page"));
    // The old file must also be the only one: a half-written temporary file left beside it would
    // show up here.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.html")});
    QCOMPARE(window.services.warnings.size(), 1);
    QCOMPARE(window.services.warnings.constFirst().caption, caption);
    QCOMPARE(window.services.warnings.constFirst().text, text.arg(Isolated(path)));
    QCOMPARE(TextBoxOf(*window.dialog)->toPlainText(), kText);
}

// Where Start would copy nothing because even one colour is over the limit,
// Save As asks for no file, writes none and says why.
void TestSaveAs::whatDoesNotFitIsNotSaved() {
    QTemporaryDir folder;
    MainWindowFixture window;
    TextBoxOf(*window.dialog)->setPlainText(kText);
    Savings savings;
    savings.limit = 10;
    // Even with fitting on, no choice of fewer colours gets this text down to 10, so the save has
    // to be given up.
    savings.fit = true;
    window.dialog->SetSavings(savings);
    window.services.savePath = folder.filePath(QStringLiteral("page.html"));
    QVERIFY(SaveAs(window, Way::Menu));
    // The size is settled before the dialog opens: the user is not asked for a name that would
    // then go unused.
    QVERIFY(window.services.saveQuestions.isEmpty());
    QVERIFY(QDir(folder.path()).isEmpty());
    QCOMPARE(window.services.warnings.size(), 1);
    QCOMPARE(window.services.warnings.constFirst().caption, QStringLiteral("Save As"));
    // Only the start is fixed here; what follows the colon is left open.
    QVERIFY2(window.services.warnings.constFirst().text.startsWith(
                 QStringLiteral("Nothing was saved. Does not fit into 10: ")),
             qPrintable(window.services.warnings.constFirst().text));
}

void TestSaveAs::aTargetThatIsNoFileIsRefused_data() {
    QTest::addColumn<bool>("russian");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<QString>("text");
    const QString english = QStringLiteral(
        "%1 is not a file but a pipe, a device or a folder, and it was left as it is.\n"
        "Nothing was saved.");
    QTest::newRow("a pipe") << false << false << english;
    QTest::newRow("a link to a pipe") << false << true << english;
    QTest::newRow("a pipe, Russian")
        << true << false
        << QStringLiteral("%1 — не файл, а канал, устройство или папка; он оставлен как был.\n"
                          "Ничего не сохранено.");
}

// A pipe (or a device) chosen in the dialog stays what it is: no file takes
// its place, and the user is told why nothing was saved.
void TestSaveAs::aTargetThatIsNoFileIsRefused() {
    QFETCH(bool, russian);
    QFETCH(bool, throughLink);
    QFETCH(QString, text);
    QTemporaryDir folder;
    const QString pipe = folder.filePath(QStringLiteral("pipe.html"));
    // Nobody reads from this pipe, so an ordinary open for writing would wait for a reader and
    // hang the test. The save has to see what the target is before it opens it that way.
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString chosen = throughLink ? folder.filePath(QStringLiteral("link.html")) : pipe;
    if (throughLink) {
        QVERIFY(QFile::link(pipe, chosen));
    }
    MainWindowFixture window;
    QVERIFY(ChooseLanguage(window, russian));
    TextBoxOf(*window.dialog)->setPlainText(kText);
    window.services.savePath = chosen;
    QVERIFY(SaveAs(window, Way::Menu));
    struct stat status {};
    // lstat does not follow links, so this looks at the entry under the pipe's own name. In the
    // link row too it is the pipe that is checked, not the link.
    QCOMPARE(lstat(QFile::encodeName(pipe).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
    QCOMPARE(window.services.warnings.size(), 1);
    // The message names the path the user chose, which in the link row is the link and not the
    // pipe behind it.
    QCOMPARE(window.services.warnings.constFirst().text, text.arg(Isolated(chosen)));
}

void TestSaveAs::bidiControlsInTheNameLeaveTheMessageInOrder_data() {
    QTest::addColumn<bool>("russian");
    QTest::addColumn<bool>("pipe"); // or a file too large to write
    QTest::addColumn<QString>("folder");
    // U+202E turns the characters after it around, so this folder name is shown as exe.html.
    QTest::newRow("a pipe in a folder with an override")
        << false << true << QStringLiteral("\u202Elmth.exe");
    QTest::newRow("a failed write in a folder with an override, Russian")
        << true << false << QStringLiteral("a\u202Eb");
    // U+2069 closes an isolate. If the message puts the name into one, this character ends it
    // early, and the override after it would reach the rest of the sentence.
    QTest::newRow("a stray isolate closer before the override")
        << false << false << QStringLiteral("a\u2069\u202Eb");
    // U+2067 opens a right-to-left isolate with no closer of its own, so it would take the one
    // meant to end the name's isolate.
    QTest::newRow("an isolate left open") << true << true << QStringLiteral("\u2067b");
}

// A right-to-left override (or isolate) in the name of the folder that the
// user saves into reorders the name alone: the rest of the message still
// reads left to right, in English and in Russian, where the name stands at
// its start or inside it.
void TestSaveAs::bidiControlsInTheNameLeaveTheMessageInOrder() {
    QFETCH(bool, russian);
    QFETCH(bool, pipe);
    QFETCH(QString, folder);
    QTemporaryDir top;
    QVERIFY(QDir(top.path()).mkdir(folder));
    const QString path = QDir(top.filePath(folder)).filePath(QStringLiteral("page.html"));
    if (pipe) {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    MainWindowFixture window;
    QVERIFY(ChooseLanguage(window, russian));
    // One call serves both kinds of row: a pipe is refused for what it is, while a new page fails
    // when it passes 64 bytes.
    QVERIFY(SaveIntoTooLittleRoom(window, path, Way::Menu));
    QCOMPARE(window.services.warnings.size(), 1);
    const QString message = window.services.warnings.constFirst().text;
    // The path must stand in the message unchanged, control characters included; they are to be
    // contained, not removed.
    QVERIFY2(message.contains(path), qPrintable(message));
    QVERIFY(RestRunsLeftToRight(message, path));
}

// Saved over an existing file, the file keeps its other names (hard links),
// which then show the new page too, and its permissions.
void TestSaveAs::savingOverAFileKeepsItsLinksAndPermissions() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("page.html"));
    const QString other = folder.filePath(QStringLiteral("other name.html"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the old page");
    }
    QCOMPARE(chmod(QFile::encodeName(path).constData(), 0640), 0);
    // Made before the save, so one file has two names when the window writes to the first.
    QCOMPARE(link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    MainWindowFixture window;
    TextBoxOf(*window.dialog)->setPlainText(kText);
    window.services.savePath = path;
    QVERIFY(SaveAs(window, Way::Menu));
    QVERIFY(window.services.warnings.isEmpty());
    const QByteArray page = Contents(path);
    QVERIFY(page.startsWith("<!DOCTYPE html>"));
    // Holds only if the bytes went into the existing file. Moving a new file onto the first name
    // would leave the old page under the other.
    QCOMPARE(Contents(other), page);
    struct stat status {};
    QCOMPARE(stat(QFile::encodeName(path).constData(), &status), 0);
    // The mask drops the file type and keeps the permission bits together with set-user-ID,
    // set-group-ID and sticky.
    QCOMPARE(status.st_mode & 07777, 0640u);
    QCOMPARE(status.st_nlink, nlink_t{2});
}

// As Start copies nothing from an empty box, Save As saves nothing and says so.
void TestSaveAs::emptyTextSavesNothing() {
    QTemporaryDir folder;
    MainWindowFixture window;
    // Emptied outright, so the test does not depend on the text a new window starts with.
    TextBoxOf(*window.dialog)->setPlainText(QString());
    window.services.savePath = folder.filePath(QStringLiteral("page.html"));
    QVERIFY(SaveAs(window, Way::Menu));
    QVERIFY(window.services.saveQuestions.isEmpty());
    QVERIFY(QDir(folder.path()).isEmpty());
    QCOMPARE(window.services.warnings.size(), 1);
    QCOMPARE(window.services.warnings.constFirst().caption, QStringLiteral("Save As"));
    QCOMPARE(window.services.warnings.constFirst().text,
             QStringLiteral("Nothing to save: the text box is empty."));
}

// The folder of the last file saved is where the next run's Save As starts;
// a kept folder that is gone, or is not a folder, gives the home folder.
void TestSaveAs::folderIsRememberedForTheNextRun() {
    QTemporaryDir folder;
    QMap<QString, QString> kept;
    {
        MainWindowFixture window;
        TextBoxOf(*window.dialog)->setPlainText(kText);
        window.services.savePath = folder.filePath(QStringLiteral("mine.html"));
        QVERIFY(SaveAs(window, Way::Menu));
        QVERIFY(QFile::exists(window.services.savePath));
        // Copied while the window still exists; the next fixture starts from this map, as a later
        // run starts from the settings file.
        kept = window.settings.values;
    }
    QCOMPARE(kept.value(QStringLiteral("saveFolder")), folder.path());
    MainWindowFixture later(kept);
    // Starting from kept settings must not write them back.
    QCOMPARE(later.settings.writes, 0);
    // Cancelled this time, as only the path the dialog was offered matters here.
    later.services.savePath.clear();
    QVERIFY(SaveAs(later, Way::Menu));
    QCOMPARE(later.services.saveQuestions.constLast().suggestedPath,
             QDir(folder.path()).filePath(QStringLiteral("hueloom.html")));
    // In turn a folder that does not exist, a file, the one saved above, and a path that is not
    // absolute and would depend on where the program was started.
    for (const QString& gone :
         {folder.filePath(QStringLiteral("no such folder")),
          folder.filePath(QStringLiteral("mine.html")), QStringLiteral("relative")}) {
        MainWindowFixture other({{QStringLiteral("saveFolder"), gone}});
        other.services.savePath.clear();
        QVERIFY(SaveAs(other, Way::Menu));
        QCOMPARE(other.services.saveQuestions.constLast().suggestedPath,
                 QDir(QDir::homePath()).filePath(QStringLiteral("hueloom.html")));
    }
}

// The window needs a QApplication, which this main function creates before it runs the tests.
QTEST_MAIN(TestSaveAs)
#include "test_save_as.moc"
