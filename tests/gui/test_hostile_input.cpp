// What a user can paste or type that no one meant: a megabyte of text, broken
// and control characters, and too much for a hex field. None of it crashes
// the window, slows Start down or breaks the HTML it copies.
#include "app/color_editor.h"
#include "break_rule_count.h"
#include "core/line_breaker.h"
#include "core/utf8_text.h"
#include "platform/canvas_widget.h"
#include "platform/hex_field.h"
#include "platform/text_box.h"
#include "platform/trackbar.h"
#include "support/expected_html.h"
#include "support/window_driver.h"
#include "view/view_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMimeData>
#include <QTest>
#include <cstdio>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

using namespace hueloom;
using namespace hueloom::testing;

namespace {

using D = CMainDialog;

// Three elements on one line from FF0000 to 0000FF; the middle one holds `bytes`.
std::string ThreeElements(char first, const std::string& bytes, char last) {
    return std::string("<font color=FF0000>") + first + "</font><font color=80007F>" + bytes +
           "</font><font color=0000FF>" + last + "</font><BR>";
}

// Pastes `text` over the whole text of `field` through the clipboard.
void PasteOver(QWidget* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    qApp->clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// Plain text on the clipboard, `size` UTF-16 units long, of which only the
// first `readable` can be read at all: the rest lies in memory that cannot be
// read, so that reading there ends the test with a fault. It counts how far
// a paste reads the text, whatever is slow or fast on the machine.
class GuardedText : public QMimeData {
public:
    GuardedText(const QString& readable, qsizetype size) : m_size(size) {
        const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        const std::size_t readableBytes = static_cast<std::size_t>(readable.size()) * 2;
        Q_ASSERT(readableBytes % page == 0 && readable.size() < size);
        m_bytes = (static_cast<std::size_t>(size) * 2 + page - 1) / page * page;
        m_memory = mmap(nullptr, m_bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (m_memory == MAP_FAILED || mprotect(m_memory, readableBytes, PROT_READ | PROT_WRITE)) {
            qFatal("no memory for the guarded text");
        }
        std::memcpy(m_memory, readable.constData(), readableBytes);
    }
    ~GuardedText() override { munmap(m_memory, m_bytes); }

    QStringList formats() const override { return {QStringLiteral("text/plain")}; }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType) const override {
        if (mimeType != QLatin1String("text/plain")) {
            return {};
        }
        return QString::fromRawData(static_cast<const QChar*>(m_memory), m_size);
    }

private:
    qsizetype m_size;
    std::size_t m_bytes = 0;
    void* m_memory = nullptr;
};

// The time from its start until the first view is shown.
class ViewShownClock : public QObject {
public:
    ViewShownClock() {
        qApp->installEventFilter(this);
        m_clock.start();
    }
    ~ViewShownClock() override { qApp->removeEventFilter(this); }

    qint64 shownAfterNs() const { return m_shownAfterNs; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && m_shownAfterNs < 0 &&
            qobject_cast<CViewDialog*>(watched)) {
            m_shownAfterNs = m_clock.nsecsElapsed();
        }
        return false;
    }

private:
    QElapsedTimer m_clock;
    qint64 m_shownAfterNs = -1;
};

// Start copies what the box shows: its lines, none wider than the box.
void VerifyStartCopiesWhatTheBoxShows(MainWindowFixture& window) {
    std::vector<std::string> shown;
    for (int line = 0; line < TextBox::kLines; ++line) {
        shown.push_back(TextBoxOf(*window.dialog)->DisplayedLine(line).toStdString());
    }
    while (!shown.empty() && shown.back().empty()) {
        shown.pop_back();
    }
    for (const std::string& line : shown) {
        int columns = 0;
        CharacterCursor characters(line);
        for (std::string_view c = characters.Next(); !c.empty(); c = characters.Next()) {
            columns += ColumnsOf(c);
        }
        QVERIFY2(columns <= TextBox::kColumns, line.c_str());
    }
    std::string html;
    window.PressStart([&html](CViewDialog& view) { html = view.html(); });
    QCOMPARE(html, ExpectedHtml(shown));
}

Rgb Sliders(const MainWindowFixture& window) {
    return Rgb{static_cast<std::uint8_t>(window.control<Trackbar>(D::kRedSlider)->value()),
               static_cast<std::uint8_t>(window.control<Trackbar>(D::kGreenSlider)->value()),
               static_cast<std::uint8_t>(window.control<Trackbar>(D::kBlueSlider)->value())};
}

} // namespace

class TestHostileInput : public QObject {
    Q_OBJECT

private slots:
    void hugePasteStartsPromptlyWithTheFirstLines();
    void hugePasteIsReadOnlyAsFarAsItCanFit_data();
    void hugePasteIsReadOnlyAsFarAsItCanFit();
    void megabyteWordPastesWithoutFreezing();
    void pastedCharactersStayBounded_data();
    void pastedCharactersStayBounded();
    void marksPastAFullCharacterAreDroppedWholesale_data();
    void marksPastAFullCharacterAreDroppedWholesale();
    void editsThatJoinCharactersStayBounded_data();
    void editsThatJoinCharactersStayBounded();
    void brokenCharactersBecomeOneReplacementEach_data();
    void brokenCharactersBecomeOneReplacementEach();
    void controlCharactersPassThrough_data();
    void controlCharactersPassThrough();
    void pastedLineBreaksEndLines_data();
    void pastedLineBreaksEndLines();
    void hexFieldPasteStaysWithinSix_data();
    void hexFieldPasteStaysWithinSix();
    void hexFieldKeysStayWithinSix_data();
    void hexFieldKeysStayWithinSix();
};

// A paste of 100,000 lines is cut at the box's last line, promptly.
void TestHostileInput::hugePasteStartsPromptlyWithTheFirstLines() {
    QStringList lines;
    for (int i = 0; i < 100'000; ++i) {
        lines.append(QStringLiteral("%1 line").arg(i, 5, 10, QLatin1Char('0')));
    }
    const QString pasted = lines.join(QLatin1Char('\n'));

    MainWindowFixture window;
    TextBox* box = TextBoxOf(*window.dialog);
    QElapsedTimer paste;
    paste.start();
    PasteOver(box, pasted);
    const qint64 pasteMs = paste.elapsed();
    // The box keeps the lines it shows and no more.
    QCOMPARE(box->toPlainText(), lines.mid(0, TextBox::kLines).join(QLatin1Char('\n')));

    std::string html;
    const ViewShownClock clock;
    window.PressStart([&html](CViewDialog& view) { html = view.html(); });
    std::printf("%lld bytes in %lld lines: paste %lld ms, Start to view shown %.1f ms\n",
                static_cast<long long>(pasted.toUtf8().size()),
                static_cast<long long>(lines.size()), static_cast<long long>(pasteMs),
                static_cast<double>(clock.shownAfterNs()) / 1e6);

    std::vector<std::string> expected;
    for (int line = 0; line < 14; ++line) {
        expected.push_back(box->DisplayedLine(line).toStdString());
    }
    QCOMPARE(expected.front(), lines.at(0).toStdString());
    QCOMPARE(expected.back(), lines.at(13).toStdString());
    QCOMPARE(html, ExpectedHtml(expected));
    QCOMPARE(window.services.clipboardTexts.last().toStdString(), html);
}

void TestHostileInput::hugePasteIsReadOnlyAsFarAsItCanFit_data() {
    QTest::addColumn<QString>("line");
    QTest::newRow("ASCII") << QStringLiteral("%1 line");
    // Letters that marks could join, which the character bound reads.
    QTest::newRow("Cyrillic") << QStringLiteral("%1 строка");
}

// A paste of 10.8 million units of lines, pasted with Ctrl+V, reads no more
// of the clipboard's text than its first 65,536 units, which are more than
// the box's 14 lines of 47 characters can hold even of the longest characters
// (31 code points); the rest cannot be read at all.
void TestHostileInput::hugePasteIsReadOnlyAsFarAsItCanFit() {
    QFETCH(QString, line);
    QStringList lines;
    QString readable;
    for (int i = 0; readable.size() < 65'536; ++i) {
        lines.append(line.arg(i, 5, 10, QLatin1Char('0')));
        readable += lines.last() + u'\n';
    }
    readable.truncate(65'536);
    MainWindowFixture window;
    TextBox* box = TextBoxOf(*window.dialog);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    qApp->clipboard()->setMimeData(new GuardedText(readable, 10'800'000));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->toPlainText(), lines.mid(0, TextBox::kLines).join(QLatin1Char('\n')));
    qApp->clipboard()->clear();
}

// A word of a megabyte is cut where the box's last line ends, wrapped at the
// last column of every line, and once it is gone words wrap whole again.
void TestHostileInput::megabyteWordPastesWithoutFreezing() {
    MainWindowFixture window;
    TextBox* box = TextBoxOf(*window.dialog);
    const QString word(1'000'000, u'x');
    QElapsedTimer paste;
    paste.start();
    PasteOver(box, word);
    std::printf("a word of %lld characters: paste %lld ms\n", static_cast<long long>(word.size()),
                static_cast<long long>(paste.elapsed()));
    for (const int line : {0, 1, 13}) {
        QCOMPARE(box->DisplayedLine(line), QString(TextBox::kColumns, u'x'));
    }
    std::string html;
    window.PressStart([&html](CViewDialog& view) { html = view.html(); });
    QCOMPARE(html, ExpectedHtml(std::vector<std::string>(14, std::string(TextBox::kColumns, 'x'))));

    PasteOver(box, QStringLiteral("aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj"));
    QCOMPARE(box->DisplayedLine(0),
             QStringLiteral("aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii "));
    QCOMPARE(box->DisplayedLine(1), QStringLiteral("jjjj"));
}

void TestHostileInput::pastedCharactersStayBounded_data() {
    QTest::addColumn<QString>("first");  // pasted first
    QTest::addColumn<QString>("second"); // pasted after it, at the end
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("typedMarkKept"); // a mark typed at the end after them
    const QString acute(QChar(0x301));
    QTest::newRow("100,000 marks on one letter")
        << QStringLiteral("e") + acute.repeated(100'000) + QStringLiteral("z") << QString()
        << QStringLiteral("e") + acute.repeated(30) + QStringLiteral("z") << true;
    QTest::newRow("marks pasted onto marks")
        << QStringLiteral("e") + acute.repeated(20) << acute.repeated(20)
        << QStringLiteral("e") + acute.repeated(30) << false;
    QTest::newRow("thirty on each of two letters")
        << (QStringLiteral("a") + acute.repeated(30)).repeated(2) << QString()
        << (QStringLiteral("a") + acute.repeated(30)).repeated(2) << false;
    // The joiner that would join a seventeenth emoji goes.
    const QString emoji = QStringLiteral("\U0001F600");
    const QString joiner(QChar(0x200D));
    const QString sixteen = emoji + (joiner + emoji).repeated(15);
    QTest::newRow("300 emoji joined")
        << emoji + (joiner + emoji).repeated(299) << QString()
        << sixteen.repeated(18) + emoji + (joiner + emoji).repeated(11) << true;
    QTest::newRow("joined emoji pasted onto joined emoji")
        << emoji + (joiner + emoji).repeated(10) << (joiner + emoji).repeated(10)
        << sixteen + emoji + (joiner + emoji).repeated(4) << true;
    const QString prepend(QChar(0x600));
    QTest::newRow("Prepend characters")
        << prepend.repeated(10'000) + QStringLiteral("ab") << QString()
        << prepend.repeated(30) + QStringLiteral("ab") << true;
    const QString leadingJamo(QChar(0x1100));
    QTest::newRow("leading jamo") << leadingJamo.repeated(10'000) + QStringLiteral("\uAC00 b")
                                  << QString()
                                  << leadingJamo.repeated(30) + QStringLiteral("\uAC00 b") << true;
}

// A character keeps at most 31 code points, as hueloom-html keeps them, and
// the box shows all of what Start copies: a paste of a hundred thousand marks
// would freeze the box, and one of joined emoji would be clipped in it.
void TestHostileInput::pastedCharactersStayBounded() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, kept);
    QFETCH(bool, typedMarkKept);
    MainWindowFixture window;
    TextBox* box = TextBoxOf(*window.dialog);
    PasteOver(box, first);
    if (!second.isEmpty()) {
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
        qApp->clipboard()->setText(second);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(box->toPlainText(), kept);
    VerifyStartCopiesWhatTheBoxShows(window);
    // A mark typed onto a full character is dropped as well.
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(QChar(0x301)), Qt::NoModifier);
    QCOMPARE(box->toPlainText(), kept + (typedMarkKept ? QString(QChar(0x301)) : QString()));
}

void TestHostileInput::marksPastAFullCharacterAreDroppedWholesale_data() {
    QTest::addColumn<QStringList>("marks"); // taken in turn
    QTest::newRow("one mark") << QStringList{QStringLiteral("\u0301")};
    QTest::newRow("one mark beyond the first plane") << QStringList{QStringLiteral("\U0001D167")};
    QTest::newRow("marks of every kind, spacing ones too") << QStringList{
        QStringLiteral("\u0300"),    QStringLiteral("\u0489"), QStringLiteral("\u05B0"),
        QStringLiteral("\u093E"),    QStringLiteral("\u200C"), QStringLiteral("\u0F71"),
        QStringLiteral("\U0001D167")};
}

// A million marks pasted on one letter: the box keeps the letter, its thirty
// marks and what follows them, and drops the rest without the character
// breaking rules being asked about each mark, so that such a paste costs no
// more than one of thirty-one. The rules' queries are counted, not timed.
void TestHostileInput::marksPastAFullCharacterAreDroppedWholesale() {
    QFETCH(QStringList, marks);
    const auto marked = [&marks](int count) {
        QString text = QStringLiteral("e");
        for (int i = 0; i < count; ++i) {
            text += marks.at(i % marks.size());
        }
        return text + QStringLiteral("z\nnext line");
    };
    MainWindowFixture window;
    TextBox* box = TextBoxOf(*window.dialog);
    struct Queries {
        std::size_t rules = 0;
        std::size_t properties = 0;
    };
    const auto queriesToPaste = [box](const QString& text) {
        const Queries before{BreakRuleQueries(), PropertyQueries()};
        PasteOver(box, text);
        return Queries{BreakRuleQueries() - before.rules, PropertyQueries() - before.properties};
    };
    const Queries full = queriesToPaste(marked(31));
    QCOMPARE(box->toPlainText(), marked(30));
    const Queries million = queriesToPaste(marked(1'000'000));
    QCOMPARE(box->toPlainText(), marked(30));
    QVERIFY2(million.rules < full.rules + 1'000,
             qPrintable(QStringLiteral("%1 queries for a million marks, %2 for thirty-one")
                            .arg(million.rules)
                            .arg(full.rules)));
    // A run of one mark is passed over as a run: not even looked up mark by mark.
    if (marks.size() == 1) {
        QVERIFY2(million.properties < full.properties + 1'000,
                 qPrintable(QStringLiteral("%1 look-ups for a million marks, %2 for thirty-one")
                                .arg(million.properties)
                                .arg(full.properties)));
    }
}

void TestHostileInput::editsThatJoinCharactersStayBounded_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rights");    // characters the cursor moves on from the start
    QTest::addColumn<QString>("typed"); // empty for Backspace
    QTest::addColumn<QString>("kept");
    const QString acute(QChar(0x301));
    const QString prepend(QChar(0x600));
    QTest::newRow("Backspace joins Prepend characters to a letter with marks")
        << prepend.repeated(30) + QStringLiteral("xa") + acute.repeated(30) << 1 << QString()
        << prepend.repeated(30) + QStringLiteral("a");
    QTest::newRow("a Prepend character typed before a letter with marks")
        << QStringLiteral("a") + acute.repeated(30) << 0 << prepend
        << prepend + QStringLiteral("a") + acute.repeated(29);
    const QString emoji = QStringLiteral("\U0001F600");
    const QString sixteen = emoji + (QChar(0x200D) + emoji).repeated(15);
    QTest::newRow("a joiner typed between full emoji chains")
        << sixteen.repeated(2) << 1 << QString(QChar(0x200D)) << sixteen.repeated(2);
}

// Typing or deleting inside the text can join two characters into one: the
// joined one keeps at most 31 code points too, and Undo takes the edit back
// whole.
void TestHostileInput::editsThatJoinCharactersStayBounded() {
    QFETCH(QString, text);
    QFETCH(int, rights);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    MainWindowFixture window;
    TextBox* box = TextBoxOf(*window.dialog);
    PasteOver(box, text);
    QCOMPARE(box->toPlainText(), text);
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < rights; ++i) {
        QTest::keyClick(box, Qt::Key_Right);
    }
    if (typed.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Backspace);
    } else {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, typed, Qt::NoModifier);
    }
    QCOMPARE(box->toPlainText(), kept);
    VerifyStartCopiesWhatTheBoxShows(window);
    if (kept != text) {
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->toPlainText(), text);
    }
}

void TestHostileInput::brokenCharactersBecomeOneReplacementEach_data() {
    QTest::addColumn<QString>("middle");
    QTest::addColumn<int>("replacements");
    QTest::newRow("a lone high surrogate") << QString(QChar(0xD83D)) << 1;
    QTest::newRow("a lone low surrogate") << QString(QChar(0xDE00)) << 1;
    QTest::newRow("a pair the wrong way round") << QString(QChar(0xDE00)) + QChar(0xD83D) << 2;
    QTest::newRow("a NUL") << QString(QChar(0)) << 1;
}

// Half a surrogate pair has no UTF-8 form and a NUL would end the copied text
// for most programs that paste it: each becomes U+FFFD in an element of its
// own, and the elements around it stay whole.
void TestHostileInput::brokenCharactersBecomeOneReplacementEach() {
    QFETCH(QString, middle);
    QFETCH(int, replacements);
    MainWindowFixture window;
    PasteOver(TextBoxOf(*window.dialog), QStringLiteral("A") + middle + QStringLiteral("B"));
    std::string html;
    window.PressStart([&html](CViewDialog& view) { html = view.html(); });

    std::string line = "A";
    for (int i = 0; i < replacements; ++i) {
        line += "\xEF\xBF\xBD";
    }
    line += "B";
    QCOMPARE(html, ExpectedHtml({line}));
    if (replacements == 1) {
        QCOMPARE(html, ThreeElements('A', "\xEF\xBF\xBD", 'B'));
    }
    const QString copied = window.services.clipboardTexts.last();
    QVERIFY(!copied.contains(QChar(0)));
    QCOMPARE(copied.toStdString(), html);
}

void TestHostileInput::controlCharactersPassThrough_data() {
    QTest::addColumn<QString>("middle");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("tab") << QStringLiteral("\t") << QByteArray("\t");
    QTest::newRow("U+0001") << QStringLiteral("\x01") << QByteArray("\x01");
    QTest::newRow("escape") << QStringLiteral("\x1b") << QByteArray("\x1b");
    QTest::newRow("vertical tab") << QStringLiteral("\x0b") << QByteArray("\x0b");
    QTest::newRow("form feed") << QStringLiteral("\x0c") << QByteArray("\x0c");
    QTest::newRow("delete") << QStringLiteral("\x7f") << QByteArray("\x7f");
    QTest::newRow("next line, U+0085") << QString(QChar(0x85)) << QByteArray("\xC2\x85");
}

// Nothing is escaped or dropped: each is one element with its bytes as they are.
void TestHostileInput::controlCharactersPassThrough() {
    QFETCH(QString, middle);
    QFETCH(QByteArray, bytes);
    MainWindowFixture window;
    PasteOver(TextBoxOf(*window.dialog), QStringLiteral("a") + middle + QStringLiteral("b"));
    std::string html;
    window.PressStart([&html](CViewDialog& view) { html = view.html(); });
    QCOMPARE(html, ThreeElements('a', bytes.toStdString(), 'b'));
}

void TestHostileInput::pastedLineBreaksEndLines_data() {
    QTest::addColumn<QString>("lineBreak");
    QTest::newRow("LF") << QStringLiteral("\n");
    QTest::newRow("CR LF") << QStringLiteral("\r\n");
    QTest::newRow("CR") << QStringLiteral("\r");
    QTest::newRow("U+2028 line separator") << QString(QChar::LineSeparator);
    QTest::newRow("U+2029 paragraph separator") << QString(QChar::ParagraphSeparator);
}

// However a pasted break is written, it ends a line and is no character of it.
void TestHostileInput::pastedLineBreaksEndLines() {
    QFETCH(QString, lineBreak);
    MainWindowFixture window;
    PasteOver(TextBoxOf(*window.dialog), QStringLiteral("ab") + lineBreak + QStringLiteral("c"));
    std::string html;
    window.PressStart([&html](CViewDialog& view) { html = view.html(); });
    QCOMPARE(html, ExpectedHtml({"ab", "c"}));
}

void TestHostileInput::hexFieldPasteStaysWithinSix_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Rgb>("color");
    QTest::newRow("longer than six") << "0123456789ABCDEF"
                                     << "012345" << Rgb{0x01, 0x23, 0x45};
    QTest::newRow("lower case") << "c0ffee"
                                << "C0FFEE" << Rgb{0xC0, 0xFF, 0xEE};
    QTest::newRow("line breaks of every kind")
        << QStringLiteral("A\nB\r\nC\rD") << QStringLiteral("A\r\nB\r\n") << Rgb{0xA0, 0x0B, 0};
    QTest::newRow("a megabyte on one line")
        << QString(1'000'000, u'f') << "FFFFFF" << Rgb{255, 255, 255};
    QTest::newRow("a megabyte of lines")
        << QStringLiteral("12\n").repeated(300'000) << "12\r\n12" << Rgb{0x12, 0, 0x12};
    QTest::newRow("an emoji that fits")
        << QStringLiteral("ABCD") + QString::fromUtf8("\xF0\x9F\x98\x80")
        << QStringLiteral("ABCD") + QString::fromUtf8("\xF0\x9F\x98\x80") << Rgb{0xAB, 0xCD, 0};
    QTest::newRow("an emoji half of which would fit")
        << QStringLiteral("ABCDE") + QString::fromUtf8("\xF0\x9F\x98\x80") << "ABCDE"
        << Rgb{0xAB, 0xCD, 0xE0};
    QTest::newRow("half an emoji")
        << QStringLiteral("AB") + QChar(0xD83D) + QStringLiteral("CD")
        << QStringLiteral("AB") + QChar(QChar::ReplacementCharacter) + QStringLiteral("CD")
        << Rgb{0xAB, 0x0C, 0xD0};
}

// What lands in the field is at most six characters, CR LF counting two,
// upper case and whole; the colour follows what landed.
void TestHostileInput::hexFieldPasteStaysWithinSix() {
    QFETCH(QString, clipboard);
    QFETCH(QString, text);
    QFETCH(Rgb, color);
    MainWindowFixture window;
    HexField* field = window.control<HexField>(D::kLastHexEdit);
    PasteOver(field, clipboard);
    QCOMPARE(field->Text(), text);
    QCOMPARE(window.dialog->colorEditor().color(ColorSlot::Last), color);
    QCOMPARE(Sliders(window), color);
}

void TestHostileInput::hexFieldKeysStayWithinSix_data() {
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<QString>("text");
    QTest::newRow("left-to-right marks") << QString(QChar(0x200E)) << QString(6, QChar(0x200E));
    QTest::newRow("emoji") << QString::fromUtf8("\xF0\x9F\x98\x80")
                           << QString::fromUtf8("\xF0\x9F\x98\x80").repeated(3);
}

// Keys whose text Qt does not count as printable still go through the limit.
void TestHostileInput::hexFieldKeysStayWithinSix() {
    QFETCH(QString, keyText);
    QFETCH(QString, text);
    MainWindowFixture window;
    HexField* field = window.control<HexField>(D::kFirstHexEdit);
    PasteOver(field, QString());
    QTest::keyClick(field, Qt::Key_Delete);
    for (int i = 0; i < 8; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, keyText);
        QApplication::sendEvent(field, &press);
    }
    QCOMPARE(field->Text(), text);
    QCOMPARE(window.dialog->colorEditor().color(ColorSlot::First), (Rgb{0, 0, 0}));
}

QTEST_MAIN(TestHostileInput)
#include "test_hostile_input.moc"
