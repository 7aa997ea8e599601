// The text box's own layout, read line by line after a paste, against the
// line breaker that hueloom-html lays its input out with: the two must agree
// on every text and with every font installed, or the command line's HTML
// differs from the window's.
#include "core/line_breaker.h"
#include "platform/canvas_widget.h"
#include "platform/text_box.h"
#include "support/window_driver.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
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

} // namespace

class TestTextLayout : public QObject {
    Q_OBJECT

private slots:
    void boxAndBreakerAgree_data();
    void boxAndBreakerAgree();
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

QTEST_MAIN(TestTextLayout)
#include "test_text_layout.moc"
