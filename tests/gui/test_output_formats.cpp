// Settings > Output through the real menus: the chosen format is what Start
// copies and what the view's caption names, and "Copy as formatted text too"
// adds and takes away the HTML flavour beside the unchanged plain text.
#include "core/html_page.h"
#include "platform/canvas_widget.h"
#include "platform/fonts.h"
#include "platform/menu_template.h"
#include "platform/text_box.h"
#include "support/expected_html.h"
#include "support/menu_driver.h"
#include "support/view_canvas.h"
#include "support/window_driver.h"
#include "view/view_dialog.h"

#include <QFontMetrics>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>

using namespace hueloom;
using hueloom::testing::AreaHas;
using hueloom::testing::ChooseFromMenu;
using hueloom::testing::ExpectedOutput;
using hueloom::testing::kCaptionBlue;
using hueloom::testing::kCaptionGreen;
using hueloom::testing::kClientHeight;
using hueloom::testing::kClientWidth;
using hueloom::testing::MainWindowFixture;
using hueloom::testing::TextBoxOf;

namespace {

// Picks output formats through the menus of a real main window, presses Start and compares what
// reached the clipboard and what the view drew. The expected text comes from ExpectedOutput for
// these lines, and the expected caption from the data rows, measured with the font that FixedFont
// returns. Each copy adds an entry to the recorded clipboard lists, so the tests look at the last
// one. The lines hold a Cyrillic letter, the characters that HTML must escape, and a second line,
// so encoding, escaping and line breaks are all covered.
const std::vector<std::string> kLines = {"Ж <&>", "ab"};
// The same two lines as kLines, in the form that the text box takes. Change both together, or the
// expected output no longer belongs to the typed text.
const QString kText = QStringLiteral("Ж <&>\nab");

QAction* Command(const MainWindowFixture& window, int command) {
    return FindCommand(window.dialog->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly),
                       command);
}

// `item` is an item of Settings > Output, or "submenu/item" for one of its submenus.
bool ChooseOutput(const MainWindowFixture& window, const QString& item) {
    // Each slash opens one more level: "Game chat/MiniMessage" becomes Settings, Output, Game
    // chat, MiniMessage. The text of an item must therefore not contain a slash itself.
    return ChooseFromMenu(window.dialog.get(),
                          QStringList{QStringLiteral("Settings"), QStringLiteral("Output")} +
                              item.split(u'/'));
}

QImage StartAndShoot(MainWindowFixture& window) {
    QImage canvas;
    // The image is taken in the callback, while the view is open, and kept in a QImage of our own
    // for checks after the view has closed.
    window.PressStart([&canvas](CViewDialog& view) { canvas = view.canvas().image(); });
    return canvas;
}

} // namespace

// Lets the enum be a column type for addColumn and QFETCH. It has to stand outside any namespace,
// with the full name, and before the first use of the type in a test table.
Q_DECLARE_METATYPE(hueloom::OutputFormatId)

class TestOutputFormats : public QObject {
    Q_OBJECT

private slots:
    void choiceChangesWhatStartCopies_data();
    void choiceChangesWhatStartCopies();
    void captionNamesWhatWasCopied_data();
    void captionNamesWhatWasCopied();
    void formattedFlavourComesAndGoesWithItsItem();
    void formattedFlavourOnlyForHtml();
};

void TestOutputFormats::choiceChangesWhatStartCopies_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<OutputFormatId>("format");
    QTest::addColumn<int>("command");
    QTest::newRow("HTML span") << QStringLiteral("HTML span") << OutputFormatId::Span
                               << int(CMainDialog::kSpanOutputCommand);
    QTest::newRow("BBCode") << QStringLiteral("BBCode") << OutputFormatId::BBCode
                            << int(CMainDialog::kBBCodeOutputCommand);
    QTest::newRow("Chat codes") << QStringLiteral("Chat codes") << OutputFormatId::Codes
                                << int(CMainDialog::kCodesOutputCommand);
    // The section sign is not ASCII, so the text goes through fromUtf8.
    QTest::newRow("Minecraft section")
        << QString::fromUtf8("Game chat/Minecraft \u00A7x") << OutputFormatId::Section
        << int(OutputCommandOf(OutputFormatId::Section));
    QTest::newRow("Minecraft ampersand")
        << QStringLiteral("Game chat/Minecraft &x") << OutputFormatId::Ampersand
        << int(OutputCommandOf(OutputFormatId::Ampersand));
    QTest::newRow("MiniMessage") << QStringLiteral("Game chat/MiniMessage")
                                 << OutputFormatId::MiniMessage
                                 << int(OutputCommandOf(OutputFormatId::MiniMessage));
    QTest::newRow("MiniMessage gradient")
        << QStringLiteral("Game chat/MiniMessage gradient") << OutputFormatId::MiniMessageGradient
        << int(OutputCommandOf(OutputFormatId::MiniMessageGradient));
    // The default format. The test picks Chat codes first, so this row proves that the mark and
    // the output really come back.
    QTest::newRow("back to HTML font") << QStringLiteral("HTML font") << OutputFormatId::Font
                                       << int(CMainDialog::kFontOutputCommand);
}

void TestOutputFormats::choiceChangesWhatStartCopies() {
    QFETCH(QString, item);
    QFETCH(OutputFormatId, format);
    QFETCH(int, command);
    MainWindowFixture window;
    // Confirms the starting point: a new window has HTML font marked.
    QVERIFY(Command(window, CMainDialog::kFontOutputCommand)->isChecked());
    TextBoxOf(*window.dialog)->setPlainText(kText);
    // Away from the default first, so that the way back shows too.
    QVERIFY(ChooseOutput(window, QStringLiteral("Chat codes")));
    QVERIFY(ChooseOutput(window, item));
    window.PressStart();
    // The last entry, because the automatic Start at the first paint has already copied the
    // banner.
    QCOMPARE(window.services.clipboardTexts.constLast().toStdString(),
             ExpectedOutput(kLines, format));
    // Formatted copy is off by default, so even the HTML formats leave the second flavour empty.
    QCOMPARE(window.services.clipboardHtml.constLast(), QString());
    // One mark, on the chosen item.
    for (const OutputFormatInfo& row : kOutputFormats) {
        // Rows without a menu text are passed over. For each of the others the mark must be on
        // exactly when its command is the chosen one, which also catches an old mark left behind.
        if (row.menuText != nullptr) {
            QCOMPARE(Command(window, OutputCommandOf(row.id))->isChecked(),
                     OutputCommandOf(row.id) == command);
        }
    }
}

void TestOutputFormats::captionNamesWhatWasCopied_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("russian");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    const QString html = QStringLiteral("HTML");
    // The caption is split where its colour changes. The space belongs to the start of the second
    // piece and counts in the measured width, so it must not be dropped.
    QTest::newRow("HTML font") << QStringLiteral("HTML font") << false << html
                               << QStringLiteral(" code has been copied to the Clipboard!");
    QTest::newRow("HTML span") << QStringLiteral("HTML span") << false << html
                               << QStringLiteral(" code has been copied to the Clipboard!");
    QTest::newRow("BBCode") << QStringLiteral("BBCode") << false << QStringLiteral("BBCode")
                            << QStringLiteral(" has been copied to the Clipboard!");
    QTest::newRow("Chat codes") << QStringLiteral("Chat codes") << false
                                << QStringLiteral("Chat codes")
                                << QStringLiteral(" have been copied to the Clipboard!");
    QTest::newRow("HTML span, Russian") << QStringLiteral("HTML span") << true << html
                                        << QStringLiteral(" код скопирован в Clipboard!");
    QTest::newRow("BBCode, Russian") << QStringLiteral("BBCode") << true << QStringLiteral("BBCode")
                                     << QStringLiteral(" скопирован в Clipboard!");
    QTest::newRow("Chat codes, Russian")
        << QStringLiteral("Chat codes") << true << QStringLiteral("Коды чата")
        << QStringLiteral(" скопированы в Clipboard!");
    const QString section = QString::fromUtf8("Game chat/Minecraft \u00A7x");
    QTest::newRow("section") << section << false << QString::fromUtf8("\u00A7x codes")
                             << QStringLiteral(" have been copied to the Clipboard!");
    QTest::newRow("section, Russian") << section << true << QString::fromUtf8("Коды \u00A7x")
                                      << QStringLiteral(" скопированы в Clipboard!");
    QTest::newRow("ampersand") << QStringLiteral("Game chat/Minecraft &x") << false
                               << QStringLiteral("&x codes")
                               << QStringLiteral(" have been copied to the Clipboard!");
    QTest::newRow("ampersand, Russian")
        << QStringLiteral("Game chat/Minecraft &x") << true << QStringLiteral("Коды &x")
        << QStringLiteral(" скопированы в Clipboard!");
    QTest::newRow("MiniMessage") << QStringLiteral("Game chat/MiniMessage") << false
                                 << QStringLiteral("MiniMessage")
                                 << QStringLiteral(" has been copied to the Clipboard!");
    // This caption names the tag and has its own wording, as the server and not the program works
    // out the colours in the middle.
    QTest::newRow("MiniMessage gradient")
        << QStringLiteral("Game chat/MiniMessage gradient") << false << QStringLiteral("<gradient>")
        << QStringLiteral(" copied; the server mixes the middle.");
    QTest::newRow("MiniMessage gradient, Russian")
        << QStringLiteral("Game chat/MiniMessage gradient") << true << QStringLiteral("<gradient>")
        << QStringLiteral(" скопирован; середину смешает сервер.");
}

// Drawn as the HTML caption is: the first piece green, the rest blue, the
// whole centred by truncating division 55 pixels above the bottom.
void TestOutputFormats::captionNamesWhatWasCopied() {
    QFETCH(QString, item);
    QFETCH(bool, russian);
    QFETCH(QString, first);
    QFETCH(QString, second);
    MainWindowFixture window;
    if (russian) {
        QVERIFY(ChooseFromMenu(
            window.dialog.get(),
            {QStringLiteral("Settings"), QStringLiteral("Language"), QStringLiteral("Russian")}));
        // Lets events still queued by the change of language be handled before the window is used
        // again.
        QCoreApplication::processEvents();
    }
    TextBoxOf(*window.dialog)->setPlainText(kText);
    QVERIFY(ChooseOutput(window, item));
    const QImage image = StartAndShoot(window);

    const QFontMetrics metrics(FixedFont());
    // Measured over the joined text, as the centring depends on the whole. For example, a text 301
    // wide in an area 800 wide would start at 499 / 2 = 249.
    const int width = metrics.horizontalAdvance(first + second);
    const int x = (kClientWidth - width) / 2;
    const int y = kClientHeight - 55;
    // Whole inside the window's frame.
    QVERIFY2(x >= 5, qPrintable(first + second));
    // The x at which green must end and blue begin, counted from the start of the caption.
    const int firstWidth = metrics.horizontalAdvance(first);
    const int height = metrics.height();
    // Both colours are looked for in each piece's area, so a caption split at the wrong letter
    // fails even when the whole text is right.
    QVERIFY(AreaHas(image, QRect(x, y, firstWidth, height), kCaptionGreen));
    QVERIFY(!AreaHas(image, QRect(x, y, firstWidth, height), kCaptionBlue));
    QVERIFY(AreaHas(image, QRect(x + firstWidth, y, width - firstWidth, height), kCaptionBlue));
    // Nothing of the caption may lie to the left of the computed start, nor, in the last check,
    // any blue to the right of its end. Together these catch a caption that is shifted or longer
    // than expected.
    QVERIFY(!AreaHas(image, QRect(0, y, x, height), kCaptionGreen));
    QVERIFY(!AreaHas(image, QRect(0, y, x, height), kCaptionBlue));
    QVERIFY(!AreaHas(image, QRect(x + width, y, kClientWidth - x - width, height), kCaptionBlue));
}

// The item's mark decides the flavour; the plain text is the same either way.
void TestOutputFormats::formattedFlavourComesAndGoesWithItsItem() {
    MainWindowFixture window;
    TextBoxOf(*window.dialog)->setPlainText(kText);
    QAction* formatted = Command(window, CMainDialog::kFormattedCopyCommand);
    QVERIFY(!formatted->isChecked());
    // A Start with the item off gives the plain text that both later copies are compared with.
    window.PressStart();
    const QString plain = window.services.clipboardTexts.constLast();
    QCOMPARE(window.services.clipboardHtml.constLast(), QString());

    const QString item = QStringLiteral("Copy as formatted text too");
    QVERIFY(ChooseOutput(window, item));
    QVERIFY(formatted->isChecked());
    // Over the background of the preview, so that a light gradient on a dark
    // background reads where it is pasted as it does in the preview.
    auto* background = window.control<QPlainTextEdit>(CMainDialog::kBackgroundHexEdit);
    // The view has just closed, so the window must be active again before it can take the mouse
    // and the keys.
    window.dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.dialog.get()));
    QTest::mouseClick(background, Qt::LeftButton);
    // Selects the old colour, so that the six digits replace it and are not added to it.
    QTest::keyClick(background, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(background, QStringLiteral("000080"));
    window.PressStart();
    QCOMPARE(window.services.clipboardTexts.constLast(), plain);
    // The flavour is the plain output, unchanged, inside one div. The charset keeps the Cyrillic
    // letter readable, pre-wrap keeps runs of spaces and line breaks, and the background is the
    // colour just typed, 000080.
    QCOMPARE(window.services.clipboardHtml.constLast(),
             QStringLiteral("<meta charset=\"utf-8\"><div style=\"background:#000080;"
                            "font-family:monospace;white-space:pre-wrap\">") +
                 plain + QStringLiteral("</div>"));

    // The same item again: it works as a switch, so the second choice takes the mark away.
    QVERIFY(ChooseOutput(window, item));
    QVERIFY(!formatted->isChecked());
    window.PressStart();
    QCOMPARE(window.services.clipboardTexts.constLast(), plain);
    QCOMPARE(window.services.clipboardHtml.constLast(), QString());
}

void TestOutputFormats::formattedFlavourOnlyForHtml() {
    MainWindowFixture window;
    TextBoxOf(*window.dialog)->setPlainText(kText);
    QVERIFY(ChooseOutput(window, QStringLiteral("Copy as formatted text too")));
    QVERIFY(ChooseOutput(window, QStringLiteral("HTML span")));
    window.PressStart();
    QCOMPARE(window.services.clipboardTexts.constLast().toStdString(),
             ExpectedOutput(kLines, OutputFormatId::Span));
    // The exact wrapper is checked in the test above; here it is enough that the span output is
    // inside it whole.
    QVERIFY(window.services.clipboardHtml.constLast().contains(
        window.services.clipboardTexts.constLast()));
    QAction* formatted = Command(window, CMainDialog::kFormattedCopyCommand);
    QVERIFY(formatted->isEnabled());
    QVERIFY(ChooseOutput(window, QStringLiteral("BBCode")));
    window.PressStart();
    QCOMPARE(window.services.clipboardTexts.constLast().toStdString(),
             ExpectedOutput(kLines, OutputFormatId::BBCode));
    // The item is still marked, yet BBCode gets no HTML flavour: the format decides before the
    // mark does.
    QCOMPARE(window.services.clipboardHtml.constLast(), QString());
    // Greyed out where it does nothing, as Keep spaces is, and kept for HTML.
    QVERIFY(!formatted->isEnabled());
    // Disabled but still checked, so the choice takes effect again once an HTML format is picked.
    QVERIFY(formatted->isChecked());
    QVERIFY(ChooseOutput(window, QStringLiteral("HTML font")));
    QVERIFY(formatted->isEnabled());
    // A format remembered from an earlier run greys it out from the start.
    MainWindowFixture later({{QStringLiteral("format"), QStringLiteral("codes")}});
    // The fixture is given the format as a stored setting, so the item must be disabled without
    // anything being picked in the menu.
    QVERIFY(!Command(later, CMainDialog::kFormattedCopyCommand)->isEnabled());
}

QTEST_MAIN(TestOutputFormats)
#include "test_output_formats.moc"
