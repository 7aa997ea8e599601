// What one Start shows and copies: the frame, the caption, the glyphs, and
// the HTML on the clipboard, for the lines the text box displays.
#include "core/gradient.h"
#include "platform/canvas.h"
#include "platform/canvas_widget.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/text_box.h"
#include "support/expected_html.h"
#include "support/view_canvas.h"
#include "support/window_driver.h"
#include "view/view_dialog.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QTest>

using namespace hueloom;
using hueloom::testing::AreaHas;
using hueloom::testing::DirectionListOf;
using hueloom::testing::ExpectedHtml;
using hueloom::testing::kCaptionBlue;
using hueloom::testing::kCaptionGreen;
using hueloom::testing::kClientHeight;
using hueloom::testing::kClientWidth;
using hueloom::testing::MainWindowFixture;
using hueloom::testing::TextBoxOf;

namespace {

// Counts without overlap, since each search resumes just past the previous match. The piece must
// not be empty: the search would then find the same position again and never end.
int CountOf(const std::string& text, const std::string& piece) {
    int count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos;
         at = text.find(piece, at + piece.size())) {
        ++count;
    }
    return count;
}

// Copies of what one view held, taken while it was open, so a test can still compare them once
// that view is gone, even after another Start.
struct Run {
    std::string html;
    QImage canvas;
    QSize clientSize;
};

// Replaces the whole text of the box, presses Start and fills the result from inside the callback.
// The lambda writes to a local by reference, so it has to run before PressStart returns.
Run StartWith(MainWindowFixture& window, const QString& text) {
    TextBoxOf(*window.dialog)->setPlainText(text);
    Run run;
    window.PressStart([&run](CViewDialog& view) {
        run.html = view.html();
        run.canvas = view.canvas().image();
        run.clientSize = view.clientArea()->size();
    });
    return run;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Nearly all tests build their own main window, so directions and clipboard
// records do not carry over between them.
class TestViewWindow : public QObject {
    Q_OBJECT

private slots:
    void frameCaptionAndFirstGlyph();
    void tabTakesOneCell();
    void copiesWhatTheEngineGivesForTheDisplayedLines_data();
    void copiesWhatTheEngineGivesForTheDisplayedLines();
    void nothingToCopyLeavesTheClipboard_data();
    void nothingToCopyLeavesTheClipboard();
    void eachStartBuildsAFreshView();
    void showsTheRequestItIsGivenWithoutAMainWindow();
};

void TestViewWindow::frameCaptionAndFirstGlyph() {
    MainWindowFixture window;
    // Three letters are enough to see both ends and the middle of the default gradient: C at the
    // bottom left is FF0000, B at the top right is 0000FF, and A, halfway between, is 80007F.
    const Run run = StartWith(window, QStringLiteral("AB\nC"));
    QCOMPARE(run.clientSize, QSize(kClientWidth, kClientHeight));
    const QImage& image = run.canvas;
    const QColor white(255, 255, 255);
    const QColor background(0xFF, 0xCC, 0x00);
    // Outline on x = 5 and 390, y = 5 and 236; the inside in the background.
    for (const QPoint point : {QPoint(5, 5), QPoint(390, 5), QPoint(5, 236), QPoint(390, 236),
                               QPoint(200, 5), QPoint(5, 120)}) {
        QCOMPARE(image.pixelColor(point), white);
    }
    // One pixel outside two opposite corners, then one pixel inside them: together they show that
    // the outline is a single pixel wide there and that the background does not spill past it.
    QCOMPARE(image.pixelColor(4, 4), MenuColor());
    QCOMPARE(image.pixelColor(391, 237), MenuColor());
    QCOMPARE(image.pixelColor(389, 235), background);
    QCOMPARE(image.pixelColor(6, 6), background);

    // The caption is centred by truncating division, 55 pixels above the bottom.
    const QFontMetrics metrics(FixedFont());
    const QString caption = QStringLiteral("HTML code has been copied to the Clipboard!");
    const int x = (kClientWidth - metrics.horizontalAdvance(caption)) / 2;
    const int y = kClientHeight - 55;
    const int htmlWidth = metrics.horizontalAdvance(QStringLiteral("HTML"));
    QVERIFY(AreaHas(image, QRect(x, y, htmlWidth, metrics.height()), kCaptionGreen));
    // The word HTML is green and the rest blue, so the colour has to change exactly at htmlWidth.
    QVERIFY(!AreaHas(image, QRect(x, y, htmlWidth, metrics.height()), kCaptionBlue));
    QVERIFY(AreaHas(
        image,
        QRect(x + htmlWidth, y, metrics.horizontalAdvance(caption) - htmlWidth, metrics.height()),
        kCaptionBlue));
    // No green to the left of x, which pins the start of the caption and not just its presence.
    QVERIFY(!AreaHas(image, QRect(0, y, x, metrics.height()), kCaptionGreen));

    // The first glyph, A in 80007F, in an opaque cell of the background at
    // (10, 10); B follows one advance to the right, C one line below.
    const int advance = metrics.horizontalAdvance(QStringLiteral("A"));
    const QRect cellA(10, 10, advance, metrics.height());
    QVERIFY(AreaHas(image, cellA, QColor(0x80, 0x00, 0x7F)));
    QVERIFY(AreaHas(image, cellA, background));
    QVERIFY(AreaHas(image, cellA.translated(advance, 0), QColor(0, 0, 0xFF)));
    QVERIFY(AreaHas(image, cellA.translated(0, metrics.lineSpacing()), QColor(0xFF, 0, 0)));
    QCOMPARE(image.pixelColor(9, 10), background);
}

// A tab is a character of its own: one element, and one cell in the preview.
void TestViewWindow::tabTakesOneCell() {
    MainWindowFixture window;
    DirectionListOf(*window.dialog)->setCurrentIndex(2);
    const Run run = StartWith(window, QStringLiteral("A\tB"));
    QCOMPARE(run.html, ExpectedHtml({"A\tB"}, GradientDirection::LeftToRight));
    const QFontMetrics metrics(FixedFont());
    const int cell = metrics.horizontalAdvance(QStringLiteral("A"));
    // B is the third character, so its cell starts two advances after x = 10, and as the last
    // column it has the end colour, blue.
    QVERIFY(
        AreaHas(run.canvas, QRect(10 + 2 * cell, 10, cell, metrics.height()), QColor(0, 0, 0xFF)));
    // A tab widened to a tab stop would push B to the right, into this strip.
    QVERIFY(
        !AreaHas(run.canvas, QRect(10 + 3 * cell, 10, 200, metrics.height()), QColor(0, 0, 0xFF)));
}

void TestViewWindow::copiesWhatTheEngineGivesForTheDisplayedLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::vector<std::string>>("lines");
    // Five breaks before the word make six lines. The empty ones count as lines too, so Hello has
    // index 5.
    QTest::newRow("only line 5") << QStringLiteral("\n\n\n\n\nHello")
                                 << std::vector<std::string>{"", "", "", "", "", "Hello"};
    std::vector<std::string> numbered;
    QStringList twenty;
    for (int i = 0; i < 20; ++i) {
        twenty << QStringLiteral("line %1").arg(i);
        if (i < 14) {
            numbered.push_back("line " + std::to_string(i));
        }
    }
    QTest::newRow("twenty lines") << twenty.join(u'\n') << numbered;
    QTest::newRow("a long word wraps at 47")
        << QString(60, u'x')
        << std::vector<std::string>{std::string(47, 'x'), std::string(13, 'x')};
    // Nine words with their blanks take 45 characters, and a tenth word would reach 49, past the
    // 47 that fit. The blank at the break stays at the end of the first line.
    QTest::newRow("words wrap whole")
        << QStringLiteral("aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk")
        << std::vector<std::string>{"aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii ", "jjjj kkkk"};
    QTest::newRow("Cyrillic and a combining accent")
        << QString::fromUtf8("Привет\ne\u0301!") << std::vector<std::string>{"Привет", "e\u0301!"};
}

void TestViewWindow::copiesWhatTheEngineGivesForTheDisplayedLines() {
    QFETCH(QString, text);
    QFETCH(std::vector<std::string>, lines);
    MainWindowFixture window;
    const Run run = StartWith(window, text);
    QCOMPARE(run.html, ExpectedHtml(lines));
    // One text is recorded even when the view copies nothing, as the nothing-to-copy test shows,
    // so the view's HTML is the second and last.
    QCOMPARE(window.services.clipboardTexts.size(), 2);
    QCOMPARE(window.services.clipboardTexts.last().toStdString(), run.html);
    if (QTest::currentDataTag() == QByteArray("only line 5")) {
        // A match at position 0 means the HTML starts with this: one break for each of the five
        // empty lines, before any element.
        QVERIFY(run.html.rfind("<BR><BR><BR><BR><BR><font", 0) == 0);
    }
    if (QTest::currentDataTag() == QByteArray("Cyrillic and a combining accent")) {
        // Six Cyrillic letters, the accented e and the exclamation mark make eight elements. The
        // accent is a code point of its own but shares the element of its base letter.
        QCOMPARE(CountOf(run.html, "<font"), 8);
        QVERIFY(run.html.find(">e\u0301</font>") != std::string::npos);
    }
}

void TestViewWindow::nothingToCopyLeavesTheClipboard_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("direction");
    QTest::newRow("empty text box") << QString() << 0;
    QTest::newRow("only blanks and breaks") << QStringLiteral("\n\n\n") << 2;
    // Index -1 clears the selection of a combo box, so here there is text but no direction to
    // colour it by.
    QTest::newRow("no direction selected") << QStringLiteral("Hello") << -1;
}

void TestViewWindow::nothingToCopyLeavesTheClipboard() {
    QFETCH(QString, text);
    QFETCH(int, direction);
    MainWindowFixture window;
    DirectionListOf(*window.dialog)->setCurrentIndex(direction);
    const Run run = StartWith(window, text);
    QVERIFY(run.html.empty());
    // The same single text as before the view opened: an empty result must not overwrite what the
    // user had copied.
    QCOMPARE(window.services.clipboardTexts.size(), 1);

    const QFontMetrics metrics(FixedFont());
    const QString caption = QStringLiteral("Nothing to copy: the Clipboard is unchanged.");
    const int x = (kClientWidth - metrics.horizontalAdvance(caption)) / 2;
    const QRect area(x, kClientHeight - 55, metrics.horizontalAdvance(caption), metrics.height());
    QVERIFY(AreaHas(run.canvas, area, kCaptionBlue));
    // The whole width is searched, because any green would mean that the caption announcing a copy
    // was drawn.
    QVERIFY(!AreaHas(run.canvas, QRect(0, area.top(), kClientWidth, area.height()), kCaptionGreen));
    QVERIFY(!AreaHas(run.canvas, QRect(0, area.top(), x, area.height()), kCaptionBlue));
    // No glyph inside the frame.
    QVERIFY(!AreaHas(run.canvas, QRect(6, 6, 384, 230), QColor(0xFF, 0, 0)));
}

void TestViewWindow::eachStartBuildsAFreshView() {
    MainWindowFixture window;
    const Run first = StartWith(window, QStringLiteral("one"));
    // Changing the direction between the two Starts shows that the second view takes the current
    // setting and not the one the first view used.
    DirectionListOf(*window.dialog)->setCurrentIndex(3);
    const Run second = StartWith(window, QStringLiteral("two\nlines"));
    QCOMPARE(first.html, ExpectedHtml({"one"}));
    QCOMPARE(second.html, ExpectedHtml({"two", "lines"}, GradientDirection::TopToBottom));
    // Neither view may stay behind as a child of the main window after it closes.
    QVERIFY(window.dialog->findChildren<CViewDialog*>().isEmpty());
}

// The view draws and copies what its request and background say, and reads
// nothing else: here no main window exists at all.
void TestViewWindow::showsTheRequestItIsGivenWithoutAMainWindow() {
    RecordingServices services;
    GradientRequest request;
    request.text = TextBlock::FromLines({"xy", "", "z"});
    request.stops = {Rgb{0x10, 0x20, 0x30}, Rgb{0xF0, 0xE0, 0xD0}};
    request.direction = GradientDirection::LeftToRight;
    const Rgb background{0x00, 0x80, 0x40};
    const CViewDialog view(request, background, services, nullptr);
    // Fixed sizes instead of measured ones: only the HTML is compared with this result, not where
    // the glyphs are drawn.
    const PreviewMetrics metrics{16, [](std::string_view) { return 8; }};
    const std::string expected = GenerateGradient(request, metrics).output;
    QCOMPARE(view.html(), expected);
    // Exactly one text, recorded by the time the constructor returns, as the view is never shown
    // here.
    QCOMPARE(services.clipboardTexts, QStringList{QString::fromStdString(expected)});
    // The first pixel inside the frame has the background passed in, not the FFCC00 seen with the
    // main window.
    QCOMPARE(view.canvas().image().pixelColor(6, 6), QColor(0x00, 0x80, 0x40));
}

QTEST_MAIN(TestViewWindow)
#include "test_view_window.moc"
