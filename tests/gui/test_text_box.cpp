// The text box never takes a 15th displayed line: what it shows is always
// exactly what Start reads, whether the input is typed, pasted or pushed
// down by a word wrap.
#include "platform/canvas_widget.h"
#include "platform/text_box.h"
#include "support/window_driver.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace hueloom;
using hueloom::testing::MainWindowFixture;
using hueloom::testing::TextBoxOf;

namespace {

constexpr int kShownLines = 14;

QString Lines(int count, const QString& line) {
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        lines << line;
    }
    return lines.join(QStringLiteral("\r\n"));
}

// Every displayed line is inside the box and the box has not scrolled.
void VerifyShowsAllItsLines(TextBox& box) {
    QCOMPARE(box.verticalScrollBar()->value(), 0);
    QVERIFY2(box.document()->size().height() <= box.viewport()->height(),
             qPrintable(QStringLiteral("document %1 px, box %2 px")
                            .arg(box.document()->size().height())
                            .arg(box.viewport()->height())));
}

} // namespace

class TestTextBox : public QObject {
    Q_OBJECT

private slots:
    void inputStopsAtTheLastLine_data();
    void inputStopsAtTheLastLine();
    void fourteenLinesFit();
    void typedKeysLayOutAsTheWholeText();
};

void TestTextBox::inputStopsAtTheLastLine_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor"); // -1 for the end
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");

    const QString word47(47, u'w');
    QTest::newRow("17 typed lines keep 14")
        << QString() << -1 << QStringLiteral("a\r").repeated(17) << QString()
        << Lines(13, QStringLiteral("a")) + QStringLiteral("\r\naaaa");
    QTest::newRow("Enter on the 14th line")
        << Lines(14, QStringLiteral("b")) << -1 << QStringLiteral("\r") << QString()
        << Lines(14, QStringLiteral("b"));
    QTest::newRow("a character past a full 14th line")
        << Lines(14, word47) << -1 << QStringLiteral("x") << QString() << Lines(14, word47);
    QTest::newRow("20 pasted lines are cut at the 14th")
        << QString() << -1 << QString() << Lines(20, QStringLiteral("p")) + QStringLiteral("\r\n")
        << Lines(14, QStringLiteral("p"));
    QTest::newRow("a paste cut inside the last line")
        << Lines(13, QStringLiteral("c")) + QStringLiteral("\r\n") << -1 << QString()
        << QStringLiteral("one two three four five six seven eight nine ten eleven twelve")
        << Lines(13, QStringLiteral("c")) +
               QStringLiteral("\r\none two three four five six seven eight nine te");
    // Line 1 ends in a word that one more character wraps onto a line of its
    // own, which pushes the 14th line out.
    QTest::newRow("a word wrap that pushes a line down")
        << QString(40, u'a') + QStringLiteral(" bbbbbb\r\n") + Lines(13, QStringLiteral("d")) << 47
        << QStringLiteral("b") << QString()
        << QString(40, u'a') + QStringLiteral(" bbbbbb\r\n") + Lines(13, QStringLiteral("d"));
    QTest::newRow("typing in the middle still works")
        << Lines(14, QStringLiteral("e")) << 0 << QStringLiteral("xyz") << QString()
        << QStringLiteral("xyz") + Lines(14, QStringLiteral("e"));
}

void TestTextBox::inputStopsAtTheLastLine() {
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    MainWindowFixture window;
    TextBox& box = *TextBoxOf(*window.dialog);
    box.SetText(before);
    box.setFocus();
    QTRY_VERIFY(box.hasFocus());
    QTextCursor at = box.textCursor();
    at.movePosition(QTextCursor::End);
    if (cursor >= 0) {
        at.setPosition(cursor);
    }
    box.setTextCursor(at);
    for (const QChar c : typed) {
        if (c == u'\r') {
            QTest::keyClick(&box, Qt::Key_Return);
        } else {
            QTest::keyClicks(&box, QString(c));
        }
    }
    if (!pasted.isEmpty()) {
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(box.Text(), after);
    VerifyShowsAllItsLines(box);
    // Redo cannot bring back what was refused.
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(box.Text(), after);
    QVERIFY(!box.document()->isRedoAvailable());
    // What Start reads is what the box shows: no line past the 14th.
    QVERIFY(box.DisplayedLine(kShownLines).isEmpty());
}

void TestTextBox::fourteenLinesFit() {
    MainWindowFixture window;
    TextBox& box = *TextBoxOf(*window.dialog);
    box.SetText(QString());
    box.setFocus();
    QTRY_VERIFY(box.hasFocus());
    for (int i = 0; i < kShownLines; ++i) {
        QTest::keyClicks(&box, QString(47, QChar(u'A' + i)));
        if (i + 1 < kShownLines) {
            QTest::keyClick(&box, Qt::Key_Return);
        }
    }
    QCOMPARE(box.DisplayedLine(kShownLines - 1), QString(47, QChar(u'A' + kShownLines - 1)));
    VerifyShowsAllItsLines(box);
}

// Each block's place and lines, as the box laid them out.
QList<QRectF> BlockPlaces(const TextBox& box) {
    QList<QRectF> places;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        places << box.document()->documentLayout()->blockBoundingRect(block);
    }
    return places;
}

// A key lays out again only the paragraph it changes; every paragraph still
// stands where laying out the whole text puts it, whether the key wraps its
// paragraph onto more lines, splits it, joins two or unwraps it.
void TestTextBox::typedKeysLayOutAsTheWholeText() {
    MainWindowFixture window;
    TextBox& box = *TextBoxOf(*window.dialog);
    box.SetText(QStringLiteral("first\r\nsecond line\r\nthird"));
    box.setFocus();
    QTRY_VERIFY(box.hasFocus());
    QTextCursor at = box.textCursor();
    at.setPosition(5);
    box.setTextCursor(at);
    const auto verifyAsWhole = [&box](const char* after) {
        const QList<QRectF> typed = BlockPlaces(box);
        box.document()->markContentsDirty(0, box.document()->characterCount());
        QVERIFY2(typed == BlockPlaces(box), after);
    };
    QTest::keyClicks(&box, QString(50, u'x'));
    verifyAsWhole("a wrap");
    QTest::keyClick(&box, Qt::Key_Return);
    verifyAsWhole("Enter");
    QTest::keyClick(&box, Qt::Key_Backspace);
    verifyAsWhole("a join");
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(&box, Qt::Key_Backspace);
    }
    verifyAsWhole("an unwrap");
    QCOMPARE(box.Text(), QStringLiteral("first") + QString(40, u'x') +
                             QStringLiteral("\r\nsecond line\r\nthird"));
}

QTEST_MAIN(TestTextBox)
#include "test_text_box.moc"
