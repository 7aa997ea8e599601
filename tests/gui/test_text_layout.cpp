// The text box's own layout, read line by line after a paste, against the
// line breaker that hueloom-html lays its input out with: the two must agree
// on every text and with every font installed, or the command line's HTML
// differs from the window's.
#include "core/line_breaker.h"
#include "platform/canvas_widget.h"
#include "platform/text_box.h"
#include "support/window_driver.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <string>
#include <string_view>
#include <vector>

using namespace hueloom;
using namespace hueloom::testing;

namespace {

QString Repeat(const QString& piece, int count) {
    return piece.repeated(count);
}

// Every displayed line of the box, as UTF-8.
QStringList BoxLines(const TextBox& box, qsizetype atMost) {
    QStringList lines;
    for (qsizetype i = 0; i < atMost; ++i) {
        lines.append(box.DisplayedLine(i));
    }
    while (!lines.isEmpty() && lines.back().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

// The text's paragraphs laid out as hueloom-html lays out what it reads: all
// of them wrapping anywhere when any has a word too long for word wrap.
QStringList BreakerLines(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    std::vector<std::string> paragraphs;
    bool longWord = false;
    for (std::string_view rest(utf8.constData(), utf8.size()); !rest.empty();) {
        const ParagraphBreak found = FindParagraphBreak(rest);
        paragraphs.emplace_back(rest.substr(0, found.length));
        longWord = longWord || HasLongWord(paragraphs.back());
        rest.remove_prefix(found.length + found.breakLength);
    }
    const WrapMode mode = longWord ? WrapMode::Anywhere : WrapMode::WordsOrAnywhere;
    QStringList lines;
    for (const std::string_view line : LayOutParagraphs(paragraphs, mode)) {
        lines.append(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
    }
    while (!lines.isEmpty() && lines.back().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

// What shows of a laid-out line: its text and every glyph where it stands.
struct ShownLine {
    int start = 0;
    int length = 0;
    QPointF position;
    qreal width = 0;
    QList<QGlyphRun> glyphs;

    friend bool operator==(const ShownLine&, const ShownLine&) = default;
};

ShownLine Shown(const QTextLine& line) {
    return {line.textStart(), line.textLength(), line.position(), line.naturalTextWidth(),
            line.glyphRuns()};
}

QList<ShownLine> ShownLines(const QTextLayout& layout) {
    QList<ShownLine> lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        lines << Shown(layout.lineAt(i));
    }
    return lines;
}

// The block's lines laid out again by trying every count of Qt's columns from
// one until the line reaches where the box's line ends: the fewest that do.
QList<ShownLine> LaidOutByTryingEveryCount(QTextLayout& layout, const QList<ShownLine>& ends) {
    layout.beginLayout();
    for (const ShownLine& end : ends) {
        QTextLine line = layout.createLine();
        const int reach = end.start + end.length;
        // A tab takes several columns.
        for (int columns = 1; columns <= 1 << 12; ++columns) {
            line.setNumColumns(columns);
            if (line.textStart() + line.textLength() >= reach) {
                break;
            }
        }
        line.setPosition(end.position);
    }
    layout.endLayout();
    return ShownLines(layout);
}

} // namespace

class TestTextLayout : public QObject {
    Q_OBJECT

private slots:
    void boxAndBreakerAgree_data();
    void boxAndBreakerAgree();
    void linesTakeTheFewestColumns_data();
    void linesTakeTheFewestColumns();
    void aNewFontLaysOutEveryLine();
};

void TestTextLayout::boxAndBreakerAgree_data() {
    QTest::addColumn<QString>("text");
    const QString words = QStringLiteral("The quick brown fox jumps over the lazy dog. ");
    QTest::newRow("sixty characters") << Repeat(QStringLiteral("abcde "), 10);
    QTest::newRow("words over many lines") << Repeat(words, 9);
    QTest::newRow("exactly 47") << QString(47, u'a');
    QTest::newRow("48 without a blank") << QString(48, u'a');
    QTest::newRow("long word after a short one")
        << QStringLiteral("ab ") + QString(100, u'x') + QStringLiteral(" cd");
    QTest::newRow("blanks before a long word") << QStringLiteral("   ") + QString(60, u'x');
    QTest::newRow("several blanks at the break")
        << QString(45, u'a') + QString(6, u' ') + QStringLiteral("bbb ccc");
    QTest::newRow("blanks beyond the edge")
        << QString(47, u'a') + QString(70, u' ') + QStringLiteral("b");
    QTest::newRow("only blanks") << QString(60, u' ');
    QTest::newRow("hyphens and dashes")
        << Repeat(QStringLiteral("well-known state-of-the-art—fine "), 4);
    QTest::newRow("numbers and punctuation")
        << Repeat(QStringLiteral("1,000.50 (see: “this”), 20% off! "), 4);
    QTest::newRow("address") << QStringLiteral("see https://example.org/a/very/long/path/"
                                               "that/goes/on/and/on/index.html?x=1&y=2 now");
    QTest::newRow("cyrillic") << Repeat(QStringLiteral("Съешь же ещё этих мягких булок. "), 5);
    QTest::newRow("combining marks") << Repeat(QStringLiteral("e\u0301a\u0308\u0323o "), 30);
    QTest::newRow("combining marks in a long word") << Repeat(QStringLiteral("e\u0301"), 70);
    // A character that DejaVu Sans Mono lacks comes from another font, at
    // that font's width (scripts/setup installs a CJK fallback font, so that
    // the tests see one); the box still breaks where the breaker does.
    QTest::newRow("wide characters") << Repeat(QStringLiteral("中文字符，日本語の文。"), 8);
    QTest::newRow("a line of wide characters") << QString(60, QChar(0x4E2D));
    QTest::newRow("emoji") << Repeat(QStringLiteral("smile \U0001F600 "), 8);
    QTest::newRow("hangul syllables") << Repeat(QStringLiteral("한국어 문장 "), 10);
    QTest::newRow("hangul beside latin and digits")
        << Repeat(QStringLiteral("한국어abc 12한국 (한국어) 한국, "), 4);
    QTest::newRow("no-break spaces") << Repeat(QStringLiteral("a\u00A0b\u00A0c "), 15);
    QTest::newRow("soft hyphens and zero-width spaces")
        << Repeat(QStringLiteral("hy\u00ADphen\u200Bated "), 8);
    QTest::newRow("tabs") << Repeat(QStringLiteral("a\tbc\t"), 12);
    QTest::newRow("bidi controls") << Repeat(QStringLiteral("\u202Eabc\u202C \u2067def\u2069 "), 8);
    QTest::newRow("line separator") << QStringLiteral("one\u2028two") + QString(50, u'z');
    QTest::newRow("paragraph separator") << QStringLiteral("one\u2029two");
    QTest::newRow("carriage returns") << QStringLiteral("one\rtwo\r\nthree\n\nfour");
    QTest::newRow("nul") << QStringLiteral("a") + QChar(0) + QStringLiteral("b ") +
                                QString(50, u'c');
    QTest::newRow("several paragraphs")
        << Repeat(words, 2) + QStringLiteral("\n\n") + Repeat(QStringLiteral("Привет, мир! "), 6);
    QTest::newRow("word too long for word wrap")
        << QStringLiteral("ab cd ") + QString(5000, u'x') + QStringLiteral("\nef gh ij");
}

void TestTextLayout::boxAndBreakerAgree() {
    QFETCH(QString, text);
    MainWindowFixture fixture;
    auto* box = fixture.control<TextBox>(1010);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    qApp->clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    const QStringList expected = BreakerLines(text);
    const QStringList lines = BoxLines(*box, expected.size() + 3);
    if (expected.size() <= TextBox::kLines) {
        QCOMPARE(lines, expected);
        return;
    }
    // The box keeps its 14 lines and cuts the paste there; what it holds
    // then is laid out as the breaker lays out that same text.
    QCOMPARE(lines.size(), TextBox::kLines);
    QCOMPARE(lines, BreakerLines(box->toPlainText()));
}

void TestTextLayout::linesTakeTheFewestColumns_data() {
    boxAndBreakerAgree_data();
}

// The box fills each line with the fewest of Qt's columns that reach its end,
// searching from the line's length; every line, glyph for glyph, is what the
// fewest found by trying every count from one gives.
void TestTextLayout::linesTakeTheFewestColumns() {
    QFETCH(QString, text);
    MainWindowFixture fixture;
    auto* box = fixture.control<TextBox>(1010);
    box->PasteOverAll(text);
    QTextDocument& document = *box->document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QList<ShownLine> shown = ShownLines(*block.layout());
        QCOMPARE(LaidOutByTryingEveryCount(*block.layout(), shown), shown);
    }
}

// A new font changes the height of every line at once, as it does the text's.
void TestTextLayout::aNewFontLaysOutEveryLine() {
    MainWindowFixture fixture;
    auto* box = fixture.control<TextBox>(1010);
    box->SetText(QString(60, u'a') + QStringLiteral("\nb"));
    QFont larger = box->font();
    larger.setPixelSize(QFontInfo(larger).pixelSize() * 2);
    box->setFont(larger);
    const qreal lineHeight = QFontMetricsF(box->document()->defaultFont()).height();
    QAbstractTextDocumentLayout& layout = *box->document()->documentLayout();
    const QTextBlock first = box->document()->begin();
    QCOMPARE(layout.blockBoundingRect(first).height(), 2 * lineHeight);
    QCOMPARE(layout.blockBoundingRect(first.next()).top(),
             layout.blockBoundingRect(first).bottom());
    QCOMPARE(layout.blockBoundingRect(first.next()).height(), lineHeight);
}

QTEST_MAIN(TestTextLayout)
#include "test_text_layout.moc"
