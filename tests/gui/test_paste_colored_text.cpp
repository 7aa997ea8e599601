// Files > Paste Colored Text through the real menu and its shortcut: what
// the clipboard holds, in its formatted flavour or as text in any dialect,
// becomes the box's text and the ends of the gradient; where it holds no
// colours, a message says so and nothing changes.
#include "app/color_editor.h"
#include "platform/text_box.h"
#include "support/menu_driver.h"
#include "support/window_driver.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

using namespace hueloom;
using namespace Qt::StringLiterals;
using hueloom::testing::ChooseFromMenu;
using hueloom::testing::MainWindowFixture;
using hueloom::testing::TextBoxOf;

namespace {

enum class Way { Menu, Shortcut };

// Puts `text`, and `html` as its formatted flavour where there is one, on
// the clipboard as another program does.
void OfferOnClipboard(const QString& text, const QString& html) {
    auto* data = new QMimeData;
    data->setText(text);
    if (!html.isEmpty()) {
        data->setHtml(html);
    }
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

// The command as a user gives it: from the Files menu, or with its keys
// while the text box has the focus.
bool PasteColoredText(MainWindowFixture& window, Way way) {
    if (way == Way::Menu) {
        return ChooseFromMenu(window.dialog.get(), {u"Files"_s, u"Paste Colored Text"_s});
    }
    // Under the offscreen platform a closed sub-menu can stay the active
    // window; a user's key goes to the window in front, which is this one.
    if (!QTest::qWaitFor([&window] {
            window.dialog->activateWindow();
            return QApplication::activeWindow() == window.dialog.get();
        })) {
        return false;
    }
    TextBoxOf(*window.dialog)->setFocus();
    QTest::keyClick(TextBoxOf(*window.dialog), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    return true;
}

QString Hex(Rgb color) {
    return QString::asprintf("%02X%02X%02X", color.red, color.green, color.blue);
}

struct Ends {
    QString first;
    QString last;
};

Ends EndsOf(const MainWindowFixture& window) {
    const ColorEditor& editor = window.dialog->colorEditor();
    return {Hex(editor.color(ColorSlot::First)), Hex(editor.color(ColorSlot::Last))};
}

QString Lines(int count, const QString& each) {
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        lines << each.arg(i + 1, 2, 10, QChar(u'0'));
    }
    return lines.join(u'\n');
}

} // namespace

Q_DECLARE_METATYPE(Way)

class TestPasteColoredText : public QObject {
    Q_OBJECT

private slots:
    void readsTheClipboardIntoTheBoxAndColors_data();
    void readsTheClipboardIntoTheBoxAndColors();
    void clipboardWithoutColorsChangesNothing_data();
    void clipboardWithoutColorsChangesNothing();
    void keepsWhatFitsTheBoxAndSaysWhatWasLeftOut();
    void speaksTheUsersLanguage();
};

void TestPasteColoredText::readsTheClipboardIntoTheBoxAndColors_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("boxText");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    QTest::newRow("BBCode from a forum, by the menu")
        << Way::Menu << u"[color=#00FF00]Hi[/color] [COLOR=#123456]there[/COLOR]\n[b]x[/b]"_s
        << QString() << u"Hi there\n[b]x[/b]"_s << u"00FF00"_s << u"123456"_s;
    QTest::newRow("a chat line's codes, by the keys")
        << Way::Shortcut << u"&#FF8800a&x&0&0&0&0&f&fb"_s << QString() << u"ab"_s << u"FF8800"_s
        << u"0000FF"_s;
    // A browser copies the colours it computed, in rgb().
    QTest::newRow("a browser's formatted flavour, by the keys")
        << Way::Shortcut << u"Hello"_s
        << u"<meta charset=\"utf-8\"><span style=\"color: rgb(1, 2, 3);\">He</span>llo"
           "<span style=\"color: rgb(250, 251, 252);\">!</span>"_s
        << u"Hello!"_s << u"010203"_s << u"FAFBFC"_s;
    QTest::newRow("a formatted flavour without colours, the text in MiniMessage")
        << Way::Menu << u"<gradient:#000000:#ffffff>abc</gradient>"_s
        << u"<b>&lt;gradient:#000000:#ffffff&gt;abc&lt;/gradient&gt;</b>"_s << u"abc"_s
        << u"000000"_s << u"FFFFFF"_s;
    QTest::newRow("Hueloom's own HTML, blanks uncoloured")
        << Way::Menu
        << u"<font color=AA0000>a</font> <font color=00BB00>b</font><BR> <BR>"
           "<font color=0000CC>c</font> <BR>"_s
        << QString() << u"a b\n \nc "_s << u"AA0000"_s << u"0000CC"_s;
}

void TestPasteColoredText::readsTheClipboardIntoTheBoxAndColors() {
    QFETCH(Way, way);
    QFETCH(QString, text);
    QFETCH(QString, html);
    QFETCH(QString, boxText);
    QFETCH(QString, first);
    QFETCH(QString, last);
    MainWindowFixture window;
    // Stops between the ends do not stay: the pasted gradient has two.
    window.dialog->SetStops({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}});
    OfferOnClipboard(text, html);
    QVERIFY(PasteColoredText(window, way));
    QTRY_COMPARE(TextBoxOf(*window.dialog)->Text().replace(u"\r\n"_s, u"\n"_s), boxText);
    QCOMPARE(EndsOf(window).first, first);
    QCOMPARE(EndsOf(window).last, last);
    QCOMPARE(window.dialog->Stops().size(), std::size_t{2});
    QVERIFY2(window.services.warnings.isEmpty(),
             qPrintable(window.services.warnings.value(0).text));
}

void TestPasteColoredText::clipboardWithoutColorsChangesNothing_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");

    QTest::newRow("plain words") << Way::Menu << u"just words"_s << QString();
    QTest::newRow("markup of no colour")
        << Way::Shortcut << u"[b]bold[/b] <i>x</i>"_s << u"<b>bold</b>"_s;
    QTest::newRow("nothing") << Way::Menu << QString() << QString();
}

void TestPasteColoredText::clipboardWithoutColorsChangesNothing() {
    QFETCH(Way, way);
    QFETCH(QString, text);
    QFETCH(QString, html);
    MainWindowFixture window;
    const QString before = TextBoxOf(*window.dialog)->Text();
    const std::vector<Rgb> stops = window.dialog->Stops();
    OfferOnClipboard(text, html);
    QVERIFY(PasteColoredText(window, way));
    QTRY_COMPARE(window.services.warnings.size(), 1);
    QCOMPARE(window.services.warnings[0].caption, u"Paste Colored Text"_s);
    QCOMPARE(window.services.warnings[0].text,
             u"The clipboard holds no colored text. Nothing was changed."_s);
    QCOMPARE(TextBoxOf(*window.dialog)->Text(), before);
    QVERIFY(window.dialog->Stops() == stops);
}

// Twenty lines of three characters in one colour each: the box keeps the
// first fourteen, and the last colour is the fourteenth line's.
void TestPasteColoredText::keepsWhatFitsTheBoxAndSaysWhatWasLeftOut() {
    MainWindowFixture window;
    QString bbcode;
    for (int line = 1; line <= 20; ++line) {
        bbcode += u"[color=#0000%1]L%2[/color]\n"_s.arg(line, 2, 10, QChar(u'0'))
                      .arg(line, 2, 10, QChar(u'0'));
    }
    OfferOnClipboard(bbcode, QString());
    QVERIFY(PasteColoredText(window, Way::Menu));
    QTRY_COMPARE(window.services.warnings.size(), 1);
    QCOMPARE(TextBoxOf(*window.dialog)->Text(), Lines(14, u"L%1"_s).replace(u"\n"_s, u"\r\n"_s));
    QCOMPARE(EndsOf(window).first, u"000001"_s);
    QCOMPARE(EndsOf(window).last, u"000014"_s);
    QCOMPARE(window.services.warnings[0].text,
             u"Left out 18 characters after the first 14 lines."_s);
}

void TestPasteColoredText::speaksTheUsersLanguage() {
    MainWindowFixture window;
    QVERIFY(ChooseFromMenu(window.dialog.get(), {u"Settings"_s, u"Language"_s, u"Russian"_s}));
    OfferOnClipboard(u"no colours"_s, QString());
    QVERIFY(PasteColoredText(window, Way::Menu));
    QTRY_COMPARE(window.services.warnings.size(), 1);
    QCOMPARE(window.services.warnings[0].caption, u"Вставить цветной текст"_s);
    QCOMPARE(window.services.warnings[0].text,
             u"В буфере обмена нет цветного текста. Ничего не изменено."_s);
    OfferOnClipboard(Lines(15, u"[color=#FF0000]%1[/color]"_s), QString());
    QVERIFY(PasteColoredText(window, Way::Shortcut));
    QTRY_COMPARE(window.services.warnings.size(), 2);
    QCOMPARE(window.services.warnings[1].text, u"Не вошли 2 символа после первых 14 строк."_s);
}

QTEST_MAIN(TestPasteColoredText)
#include "test_paste_colored_text.moc"
