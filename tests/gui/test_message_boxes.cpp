// The desktop's message boxes show their text as it is given: a file name or a
// preset name that looks like markup is a name, not formatting.
#include "platform/desktop_services.h"
#include "platform/help_viewer.h"
#include "support/window_driver.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

using namespace hueloom;

namespace {

// What the box's text says to a reader: a screen reader's name for the label,
// which is the label's text as drawn, markup taken as markup.
QString ShownText(QMessageBox* box) {
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label) {
        return QStringLiteral("(no label)");
    }
    return QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
}

// Runs `show` and reads the message box that it opens, answering it with `button`.
QString ReadBoxOf(const std::function<void()>& show, QMessageBox::StandardButton button) {
    QString seen;
    hueloom::testing::AnswerNextModal([&seen, button](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen = ShownText(box);
            box->button(button)->click();
        } else {
            modal->close();
        }
    });
    show();
    return seen;
}

} // namespace

class TestMessageBoxes : public QObject {
    Q_OBJECT

private slots:
    void boxShowsItAsGiven_data();
    void boxShowsItAsGiven();
    void missingHelpNamesTheFileAsGiven();
};

void TestMessageBoxes::boxShowsItAsGiven_data() {
    QTest::addColumn<bool>("question");
    QTest::addColumn<QString>("text");
    for (const bool question : {false, true}) {
        const char* box = question ? "question" : "warning";
        QTest::addRow("%s: a tag in a file name", box)
            << question << QStringLiteral("Cannot write /tmp/<b>x</b>.html");
        QTest::addRow("%s: a character reference", box)
            << question << QStringLiteral("Cannot write /tmp/a &lt; b.html");
        QTest::addRow("%s: a line break tag", box)
            << question << QStringLiteral("Delete the preset <br>Sunset?");
    }
}

void TestMessageBoxes::boxShowsItAsGiven() {
    QFETCH(bool, question);
    QFETCH(QString, text);
    DesktopServices desktop;
    const auto show = [&] {
        if (question) {
            desktop.AskYesNo(nullptr, QStringLiteral("Delete"), text);
        } else {
            desktop.ShowWarning(nullptr, QStringLiteral("Save As"), text);
        }
    };
    QCOMPARE(ReadBoxOf(show, question ? QMessageBox::No : QMessageBox::Ok), text);
}

void TestMessageBoxes::missingHelpNamesTheFileAsGiven() {
    QTemporaryDir folder;
    const QString shown =
        ReadBoxOf([&] { ShowHelpFile(nullptr, folder.path(), QStringLiteral("<i>Help</i>.HLP")); },
                  QMessageBox::Ok);
    QVERIFY2(shown.contains(QStringLiteral("<i>Help</i>.HLP")), qPrintable(shown));
}

QTEST_MAIN(TestMessageBoxes)
#include "test_message_boxes.moc"
