// What Start and the status line read from the text box is what the box
// displays after every kind of edit, though a read converts only the lines
// that changed since the last one.
#include "app/main_dialog.h"
#include "platform/text_box.h"
#include "support/window_driver.h"

#include <QTest>
#include <QTextCursor>
#include <string>
#include <string_view>
#include <vector>

using namespace hueloom;
using hueloom::testing::MainWindowFixture;
using hueloom::testing::TextBoxOf;

namespace {

// The block made afresh from each displayed line, for text without surrogate
// halves, NULs or a byte-order mark.
TextBlock Displayed(const TextBox& box) {
    std::vector<std::string> utf8;
    for (int line = 0; line < TextBox::kLines; ++line) {
        utf8.push_back(box.DisplayedLine(line).toStdString());
    }
    return TextBlock::FromLines(std::vector<std::string_view>(utf8.begin(), utf8.end()));
}

void MoveTo(TextBox& box, int position) {
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(position);
    box.setTextCursor(cursor);
}

} // namespace

class TestBoxBlock : public QObject {
    Q_OBJECT

private slots:
    void readsWhatTheBoxShowsAfterEachEdit();
};

void TestBoxBlock::readsWhatTheBoxShowsAfterEachEdit() {
    MainWindowFixture window;
    TextBox& box = *TextBoxOf(*window.dialog);
    box.SetText(QStringLiteral("first line\r\nsecond\r\nthird one\r\nfourth"));
    box.setFocus();
    QTRY_VERIFY(box.hasFocus());
    const auto verify = [&](const char* after) {
        QVERIFY2(window.dialog->Request().text == Displayed(box), after);
    };
    verify("the text set");
    MoveTo(box, 14);
    QTest::keyClicks(&box, QStringLiteral("xyz"));
    verify("letters typed in a middle line");
    QTest::keyClick(&box, Qt::Key_Return);
    verify("Enter, which moves every line below down");
    QTest::keyClick(&box, Qt::Key_Backspace);
    verify("a join, which moves them back up");
    QTest::keyClicks(&box, QString(50, u'w'));
    verify("a wrap onto a new line");
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    verify("Undo");
    MoveTo(box, 0);
    QTest::keyClick(&box, Qt::Key_Delete);
    verify("the first letter deleted");
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Delete);
    verify("everything deleted");
    QTest::keyClicks(&box, QStringLiteral("again"));
    verify("a new text typed");
}

QTEST_MAIN(TestBoxBlock)
#include "test_box_block.moc"
