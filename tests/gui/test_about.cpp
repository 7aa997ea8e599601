// The About box of each language and its two links: where they are, how they
// look, and that a press opens the target.
#include "about/about_dialog.h"
#include "about/link_label.h"
#include "hueloom_about_settings.h"
#include "platform/canvas_widget.h"
#include "platform/colors.h"
#include "platform/menu_template.h"
#include "res/templates.h"
#include "support/window_driver.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>

using namespace hueloom;
using hueloom::testing::AnswerNextModal;
using hueloom::testing::MainWindowFixture;

namespace {

// The two link areas touch without overlapping: the author's covers y 97 to 113 and the home
// page's starts at 114. Both end at x 269, since QRect's right() is left + width - 1.
const QColor kBlue(0, 0, 255);
const QRect kAuthorRect(11, 97, 259, 17);
const QRect kHomePageRect(11, 114, 259, 16);

// Triggers the action directly, without mouse or keys. The command must exist in the menu bar, as
// the result is used unchecked. For a command that opens a modal box, the answer has to be armed
// before this call.
void Choose(const CMainDialog& dialog, int command) {
    FindCommand(dialog.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly), command)
        ->trigger();
    // Delivers events the command left queued, so the caller sees their effect.
    QCoreApplication::processEvents();
}

// Opens the About box with its menu command and runs `inspect` on it while it
// is open; then closes it.
void WithAboutBox(const MainWindowFixture& window,
                  const std::function<void(CAboutDialog&)>& inspect) {
    bool inspected = false;
    AnswerNextModal([&](QWidget* modal) {
        // Closes the box on every way out of the lambda. A failed QVERIFY returns early, and
        // without the guard the box would stay open and its event loop would keep the test
        // waiting.
        const auto closeBox = qScopeGuard([modal] { modal->close(); });
        auto* about = qobject_cast<CAboutDialog*>(modal);
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        inspect(*about);
        inspected = true;
    });
    Choose(*window.dialog, CMainDialog::kAboutCommand);
    // Still false if the box never opened, was of another type or was not exposed. A check that
    // fails inside `inspect` returns only from `inspect`, so this passes then, but the failure is
    // already recorded.
    QVERIFY(inspected);
}

// Where the style draws a part of the group box (its frame or its title), in
// the box's coordinates.
QRect GroupBoxPart(const QGroupBox* group, QStyle::SubControl part) {
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    // The style answers in the group box's own coordinates; adding its position turns them into
    // those of its parent, where the sibling controls' geometry can be compared.
    return group->style()
        ->subControlRect(QStyle::CC_GroupBox, &option, part, group)
        .translated(group->pos());
}

// The texts of the box's static controls, links and the icon left out.
QStringList StaticTexts(const CAboutDialog& about) {
    QStringList texts;
    // The icon's label drops out because it has no text. The result follows the order of the child
    // list, so the comparisons in the tests also fix the order in which the labels were made.
    for (const QLabel* label : about.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!qobject_cast<const CLinkLabel*>(label) && !label->text().isEmpty()) {
            texts << label->text();
        }
    }
    return texts;
}

// Collects the widgets at any depth that Tab can reach. Strong and wheel focus policies contain
// the Tab bit too, so they count as well.
QList<const QWidget*> TabStops(const CAboutDialog& about) {
    QList<const QWidget*> stops;
    for (const QWidget* child : about.findChildren<QWidget*>()) {
        if (child->focusPolicy() & Qt::TabFocus) {
            stops << child;
        }
    }
    return stops;
}

// Every caption shows whole in its control.
void VerifyTextsFit(const CAboutDialog& about) {
    // Covers the links and the icon's label too. Each text is measured as a single line, so a
    // caption that fits only when wrapped fails here.
    for (const QLabel* label : about.findChildren<QLabel*>()) {
        const QFontMetrics metrics(label->font());
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width() &&
                     metrics.height() <= label->height(),
                 qPrintable(label->text()));
    }
    const QGroupBox* group = about.findChild<QGroupBox*>();
    QVERIFY(QFontMetrics(group->font()).horizontalAdvance(group->title()) < group->width());
}

} // namespace

// A slot ending in _data supplies the rows for the slot of the same name without it, which runs
// once per row. The slots build their own window or bare label, so no language choice or recorded
// link carries over to the next.
class TestAbout : public QObject {
    Q_OBJECT

private slots:
    void aboutBoxByLanguage_data();
    void aboutBoxByLanguage();
    void otherTagGivesTheFirstTemplateThoughRussianIsInstalled();
    void linksLookAndPlace_data();
    void linksLookAndPlace();
    void linkPressOpensItsTarget_data();
    void linkPressOpensItsTarget();
    void doubleClickOpensTwice();
    void labelPassesTheMouseUntilMadeClickable();
    void labelKeepsTheButtonFaceOfItsConstruction();
    void frameEnclosesItsControls_data();
    void frameEnclosesItsControls();
    void russianFrameHasTheRoomOfTheEnglishOne();
};

void TestAbout::aboutBoxByLanguage_data() {
    QTest::addColumn<int>("languageCommand");
    QTest::addColumn<QString>("groupBox");
    QTest::addColumn<QString>("author");
    // The command is converted to int to match the column's declared type, which QFETCH checks;
    // the literals are stored as QString.
    QTest::newRow("English") << int(CMainDialog::kEnglishCommand) << "Hueloom ver 4.0"
                             << "Author:";
    QTest::newRow("Russian") << int(CMainDialog::kRussianCommand) << "Hueloom версия 4.0"
                             << "Автор:";
}

void TestAbout::aboutBoxByLanguage() {
    QFETCH(int, languageCommand);
    QFETCH(QString, groupBox);
    QFETCH(QString, author);
    MainWindowFixture window;
    const QIcon programIcon(QStringLiteral(":/icons/hueloom_32.png"));
    // Set before the box is opened, so that the icon shown in it can be compared with a picture
    // the test knows.
    window.dialog->setWindowIcon(programIcon);
    Choose(*window.dialog, languageCommand);
    WithAboutBox(window, [&](CAboutDialog& about) {
        // The caption, the size, the date and the OK button are expected to be the same in both
        // languages; only the frame's title and the author label come from the row.
        QCOMPARE(about.windowTitle(), QStringLiteral("About Hueloom"));
        QCOMPARE(about.size(), QSize(290, 166));
        QCOMPARE(about.findChild<QGroupBox*>()->title(), groupBox);
        QCOMPARE(StaticTexts(about), (QStringList{QString::fromUtf8(kCopyright), author,
                                                  QStringLiteral("24.04.2000")}));
        auto* ok = Control<QPushButton>(&about, kOkButton);
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        // The links must not be reachable with Tab, which leaves OK as the single stop and the
        // holder of the focus.
        QCOMPARE(TabStops(about), QList<const QWidget*>{ok});
        QCOMPARE(about.focusWidget(), ok);

        const QLabel* icon = Control<QLabel>(&about, kAboutIconId);
        QCOMPARE(icon->geometry(), QRect(32, 29, 32, 32));
        QCOMPARE(icon->pixmap().toImage(), programIcon.pixmap(32, 32).toImage());

        QCOMPARE(about.m_authorLink.text(), QString::fromUtf8(kAuthorName));
        QCOMPARE(about.m_homePageLink.text(), QString::fromUtf8(kHomePageText));
        VerifyTextsFit(about);
    });
}

// The tag alone picks the template, whatever translation is installed; a tag
// that no language has is the first language's.
void TestAbout::otherTagGivesTheFirstTemplateThoughRussianIsInstalled() {
    MainWindowFixture window;
    Choose(*window.dialog, CMainDialog::kRussianCommand);
    // The box lives on the stack although the dialog is its parent. Declared after the window, it
    // is destroyed first and leaves the parent's child list, so the parent does not delete it
    // again.
    CAboutDialog about(*LanguageTagged("Russia").about, window.dialog.get(), window.services);
    QCOMPARE(about.findChild<QGroupBox*>()->title(), QStringLiteral("Hueloom ver 4.0"));
    QCOMPARE(StaticTexts(about),
             (QStringList{QString::fromUtf8(kCopyright), QStringLiteral("Author:"),
                          QStringLiteral("24.04.2000")}));
    VerifyTextsFit(about);
}

void TestAbout::linksLookAndPlace_data() {
    QTest::addColumn<bool>("author");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("author, on top") << true << kAuthorRect;
    QTest::newRow("home page, below") << false << kHomePageRect;
}

void TestAbout::linksLookAndPlace() {
    QFETCH(bool, author);
    QFETCH(QRect, rect);
    MainWindowFixture window;
    WithAboutBox(window, [&](CAboutDialog& about) {
        CLinkLabel& link = author ? about.m_authorLink : about.m_homePageLink;
        QCOMPARE(link.geometry(), rect);
        QVERIFY(link.isVisible());
        QCOMPARE(link.palette().color(QPalette::WindowText), kBlue);
        QCOMPARE(link.palette().color(QPalette::Window), ButtonFaceColor());
        QVERIFY(link.autoFillBackground());
        QCOMPARE(link.font(), QApplication::font());
        QVERIFY(!link.font().underline());
        QCOMPARE(link.textFormat(), Qt::PlainText);
        QVERIFY(link.testAttribute(Qt::WA_SetCursor));
        // This shape means a cursor made from a picture, whose hot spot and size are checked next.
        QCOMPARE(link.cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(link.cursor().hotSpot(), QPoint(6, 0));
        QCOMPARE(link.cursor().pixmap().size(), QSize(32, 32));
        // The last pixel inside the area, (269, 113) for the author, still belongs to the link, so
        // the whole rectangle takes the mouse and not just the text.
        QCOMPARE(about.childAt(rect.bottomRight()), &link);
        QCOMPARE(link.focusPolicy(), Qt::NoFocus);
        // The bottom right pixel lies past the end of the text, so it shows the background as
        // really painted, not just the palette entry.
        const QImage shown = link.grab().toImage();
        QCOMPARE(shown.pixelColor(shown.width() - 1, shown.height() - 1), ButtonFaceColor());
    });
}

void TestAbout::linkPressOpensItsTarget_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("target"); // empty: nothing opens
    const QString mail = QString::fromUtf8(kMailTarget);
    const QString homePage = QString::fromUtf8(kHomePageTarget);
    QTest::newRow("author, top left") << kAuthorRect.topLeft() << mail;
    QTest::newRow("author, past the end of its text") << kAuthorRect.bottomRight() << mail;
    QTest::newRow("home page, top edge shared with the author")
        << QPoint(100, kHomePageRect.top()) << homePage;
    QTest::newRow("home page, past the end of its text") << kHomePageRect.bottomRight() << homePage;
    // The first pixels outside: x 270 here, and y 130 in the next row, as the home page's area
    // ends at y 129.
    QTest::newRow("right of the links") << QPoint(kAuthorRect.right() + 1, 100) << QString();
    QTest::newRow("below the links") << QPoint(100, kHomePageRect.bottom() + 1) << QString();
}

// Each press opens the target once, when the button goes down; the release
// adds nothing and the box stays open.
void TestAbout::linkPressOpensItsTarget() {
    QFETCH(QPoint, point);
    QFETCH(QString, target);
    MainWindowFixture window;
    RecordingServices& services = window.services;
    WithAboutBox(window, [&](CAboutDialog& about) {
        // Events go to the box's window rather than to a label, so Qt picks the widget under the
        // point as it does for a real press.
        QWindow* box = about.windowHandle();
        const QStringList once = target.isEmpty() ? QStringList() : QStringList{target};
        QTest::mousePress(box, Qt::LeftButton, {}, point);
        QCOMPARE(services.openedUrls, once);
        QTest::mouseRelease(box, Qt::LeftButton, {}, point);
        QCOMPARE(services.openedUrls, once);
        QTest::mousePress(box, Qt::LeftButton, {}, point);
        // Released 30 pixels lower, to show that only the press counts. The author's top left (11,
        // 97) is released at (11, 127), inside the home page's area, and still only the mail
        // target may be added.
        QTest::mouseRelease(box, Qt::LeftButton, {}, point + QPoint(0, 30));
        QCOMPARE(services.openedUrls, once + once);
        QVERIFY(about.isVisible());
    });
}

void TestAbout::doubleClickOpensTwice() {
    MainWindowFixture window;
    WithAboutBox(window, [&](CAboutDialog& about) {
        // Sends press, release, press, release. Qt delivers the second press as a double-click
        // event, and that one must open the target too.
        QTest::mouseDClick(about.windowHandle(), Qt::LeftButton, {}, kHomePageRect.center());
        const QString homePage = QString::fromUtf8(kHomePageTarget);
        QCOMPARE(window.services.openedUrls, (QStringList{homePage, homePage}));
    });
}

// Like a static control without the notify style, the label lets presses
// through to its parent until it is made clickable.
void TestAbout::labelPassesTheMouseUntilMadeClickable() {
    RecordingServices services;
    QWidget parent;
    parent.resize(200, 100);
    // Declared after its parent, so it is destroyed first and the parent does not delete it.
    CLinkLabel label(services);
    label.Create(QStringLiteral("link"), QRect(10, 10, 100, 20), &parent);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    const QPoint inside(50, 20);

    QTest::mousePress(parent.windowHandle(), Qt::LeftButton, {}, inside);
    QTest::mouseRelease(parent.windowHandle(), Qt::LeftButton, {}, inside);
    QVERIFY(services.openedUrls.isEmpty());
    // childAt passes over children that are transparent to the mouse, so null shows that the label
    // is still one of them.
    QCOMPARE(parent.childAt(inside), nullptr);

    label.MakeClickable();
    QTest::mousePress(parent.windowHandle(), Qt::LeftButton, {}, inside);
    // A target never assigned is handed over empty.
    QCOMPARE(services.openedUrls, QStringList{QString()});
    QCOMPARE(parent.childAt(inside), &label);
}

void TestAbout::labelKeepsTheButtonFaceOfItsConstruction() {
    const QPalette original = QApplication::palette();
    // The palette belongs to the whole application, so it is put back even when a check fails;
    // otherwise later tests would run with the changed button colour.
    const auto restore = qScopeGuard([&original] { QApplication::setPalette(original); });
    RecordingServices services;
    CLinkLabel label(services);
    const QColor face = ButtonFaceColor();
    QPalette changed = original;
    // Red, or green if the face is already red, so the new colour differs under any style.
    changed.setColor(QPalette::Button, face == Qt::red ? Qt::green : Qt::red);
    QApplication::setPalette(changed);
    // Without a real change of the button face, the last comparison would prove nothing.
    QVERIFY(ButtonFaceColor() != face);
    QCOMPARE(label.palette().color(QPalette::Window), face);
}

void TestAbout::frameEnclosesItsControls_data() {
    QTest::addColumn<int>("languageCommand");
    QTest::newRow("English") << int(CMainDialog::kEnglishCommand);
    QTest::newRow("Russian") << int(CMainDialog::kRussianCommand);
}

// The icon, the copyright line and the date are drawn wholly inside the
// frame's lines, below its title.
void TestAbout::frameEnclosesItsControls() {
    QFETCH(int, languageCommand);
    MainWindowFixture window;
    Choose(*window.dialog, languageCommand);
    WithAboutBox(window, [&](CAboutDialog& about) {
        const QGroupBox* group = about.findChild<QGroupBox*>();
        const QRect frame = GroupBoxPart(group, QStyle::SC_GroupBoxFrame);
        const QRect title = GroupBoxPart(group, QStyle::SC_GroupBoxLabel);
        // Inside the one-pixel lines of the frame.
        const QRect inside = frame.adjusted(1, 1, -1, -1);
        // These two texts are the same in both languages, so the labels can be found by them. The
        // icon has no text and is found by its id.
        const QStringList texts{QString::fromUtf8(kCopyright), QStringLiteral("24.04.2000")};
        QList<const QWidget*> enclosed{Control<QLabel>(&about, kAboutIconId)};
        for (const QLabel* label : about.findChildren<QLabel*>()) {
            if (texts.contains(label->text())) {
                enclosed << label;
            }
        }
        // The icon and two labels. A label whose text no longer matched would otherwise be left
        // out of the loop unnoticed.
        QCOMPARE(enclosed.size(), 3);
        for (const QWidget* control : enclosed) {
            QVERIFY2(inside.contains(control->geometry()),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5, frame from y %6")
                                    .arg(control->objectName())
                                    .arg(control->x())
                                    .arg(control->y())
                                    .arg(control->width())
                                    .arg(control->height())
                                    .arg(frame.top())));
            QVERIFY(!title.intersects(control->geometry()));
        }
    });
}

// The Russian title may need another height; the copyright line keeps the
// room under the frame's top line that the English box gives it.
void TestAbout::russianFrameHasTheRoomOfTheEnglishOne() {
    QList<int> room; // from the frame's top line to the copyright line, by language
    // The order matters: index 0 of `room` is English and index 1 Russian. Each language gets a
    // fresh window.
    for (int command : {int(CMainDialog::kEnglishCommand), int(CMainDialog::kRussianCommand)}) {
        MainWindowFixture window;
        Choose(*window.dialog, command);
        WithAboutBox(window, [&room](CAboutDialog& about) {
            const QRect frame =
                GroupBoxPart(about.findChild<QGroupBox*>(), QStyle::SC_GroupBoxFrame);
            for (const QLabel* label : about.findChildren<QLabel*>()) {
                if (label->text() == QString::fromUtf8(kCopyright)) {
                    room << label->y() - frame.top();
                }
            }
        });
    }
    // Checked before the entries are read, as at() must not be given an index past the end.
    QCOMPARE(room.size(), 2);
    QVERIFY2(room.at(1) >= room.at(0),
             qPrintable(QStringLiteral("English %1, Russian %2").arg(room.at(0)).arg(room.at(1))));
}

// Creates the QApplication that widgets need before the slots run.
QTEST_MAIN(TestAbout)
#include "test_about.moc"
