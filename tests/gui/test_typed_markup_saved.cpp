// Markup typed into the box and saved as a page with Merge equal colors,
// where the characters of a line share one element: typed with keys, merged
// and saved through the real menus, the page loaded in headless Chromium,
// which shows the typed text and runs, links and styles none of it.
#include "platform/canvas_widget.h"
#include "platform/hex_field.h"
#include "platform/text_box.h"
#include "render/headless_chromium.h"
#include "res/control_ids.h"
#include "support/menu_driver.h"
#include "support/window_driver.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace hueloom;
using hueloom::testing::ChooseFromMenu;
using hueloom::testing::FindChromium;
using hueloom::testing::LoadedDocument;
using hueloom::testing::MainWindowFixture;
using hueloom::testing::TextBoxOf;

class TestTypedMarkupSaved : public QObject {
    Q_OBJECT

private slots:
    void browserShowsTheTypedTextAndRunsNone();
};

void TestTypedMarkupSaved::browserShowsTheTypedTextAndRunsNone() {
    const QString chromium = FindChromium();
    if (chromium.isEmpty()) {
        QSKIP("no Chromium to load the page in");
    }
    const QStringList typed = {QStringLiteral("<script>document.title=\"PWNED\"</script>"),
                               QStringLiteral("<img src=x onerror=document.title=1337>"),
                               QStringLiteral("x<b>y&lt;"),
                               QStringLiteral("<a href=\"https://evil.example\">here</a>")};
    QTemporaryDir folder;
    MainWindowFixture window;
    TextBox* box = TextBoxOf(*window.dialog);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    for (qsizetype line = 0; line < typed.size(); ++line) {
        if (line > 0) {
            QTest::keyClick(box, Qt::Key_Return);
        }
        QTest::keyClicks(box, typed.at(line));
    }
    QCOMPARE(box->Text(), typed.join(QStringLiteral("\r\n")));
    // One colour at both ends: every line is one run of one element.
    for (const int id : {kFirstHexEdit, kLastHexEdit}) {
        auto* field = window.control<HexField>(id);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("336699"));
    }
    QVERIFY(
        ChooseFromMenu(window.dialog.get(), {QStringLiteral("Settings"), QStringLiteral("Length"),
                                             QStringLiteral("Merge equal colors")}));
    window.services.savePath = folder.filePath(QStringLiteral("typed.html"));
    QVERIFY(ChooseFromMenu(window.dialog.get(),
                           {QStringLiteral("Files"), QStringLiteral("Save As...")}));
    QTRY_VERIFY(QFile::exists(window.services.savePath));
    QFile saved(window.services.savePath);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(saved.readAll());
    // Merged indeed: the first line is one element.
    QVERIFY2(page.contains(QStringLiteral("<font color=336699>&lt;script&gt;")), qPrintable(page));

    const QString dom = LoadedDocument(chromium, window.services.savePath,
                                       folder.filePath(QStringLiteral("profile")));
    QVERIFY2(!dom.isEmpty(), "Chromium loaded nothing");
    QVERIFY2(dom.contains(QStringLiteral("<title>Hueloom</title>")), qPrintable(dom));
    const qsizetype bodyStart = dom.indexOf(QStringLiteral("<body"));
    const qsizetype bodyEnd = dom.indexOf(QStringLiteral("</body>"));
    QVERIFY2(bodyStart >= 0 && bodyEnd > bodyStart, qPrintable(dom));
    QString body = dom.mid(bodyStart, bodyEnd - bodyStart);
    body.remove(0, body.indexOf(QLatin1Char('>')) + 1);
    // The elements the page is made of, each line ending in a break; whatever
    // else the browser made came from the typed text.
    static const QRegularExpression own(QStringLiteral("</?(font|div)( [a-z]+=\"[^\"]*\")*>"));
    body.remove(own);
    body.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    QVERIFY2(!body.contains(QLatin1Char('<')), qPrintable(body));
    // The text as the browser holds it, its own escapes undone.
    body.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&nbsp;"), QStringLiteral(" "))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    // The white space after the page's last element is the page's own.
    QCOMPARE(body.trimmed(), typed.join(QLatin1Char('\n')));
}

QTEST_MAIN(TestTypedMarkupSaved)
#include "test_typed_markup_saved.moc"
