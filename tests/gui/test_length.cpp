// The length of what Start copies, shown under the window as the user edits,
// the savings and the limit of the Settings menu, and a Start that fits the
// output into the limit: all driven through the real widgets and menus.
#include "app/length_texts.h"
#include "core/gradient.h"
#include "platform/canvas_widget.h"
#include "platform/fonts.h"
#include "platform/menu_template.h"
#include "platform/number_texts.h"
#include "platform/status_line.h"
#include "platform/text_box.h"
#include "platform/trackbar.h"
#include "support/view_canvas.h"
#include "support/window_driver.h"
#include "view/view_dialog.h"

#include <QAccessible>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace hueloom;
using hueloom::testing::AnswerNextModal;
using hueloom::testing::AreaHas;
using hueloom::testing::MainWindowFixture;
using hueloom::testing::TextBoxOf;

namespace {

using D = CMainDialog;

// 14 lines of 47 characters of prose: 17,822 characters of HTML.
QString LargestText() {
    const QString prose = QStringLiteral("The quick brown fox jumps over the lazy dog and ");
    QStringList lines;
    for (int r = 0; r < 14; ++r) {
        QString line;
        for (int i = 0; i < 47; ++i) {
            line += prose[(r * 47 + i) % prose.size()];
        }
        lines << line;
    }
    return lines.join(u'\n');
}

TextBlock BlockOf(const QString& text) {
    std::vector<std::string> utf8;
    for (const QString& line : text.split(u'\n')) {
        utf8.push_back(line.toStdString());
    }
    const std::vector<std::string_view> views(utf8.begin(), utf8.end());
    return TextBlock::FromLines(views);
}

GradientRequest RequestOf(const QString& text, GradientDirection direction,
                          const Savings& savings = {}, int colorStep = 1) {
    GradientRequest request;
    request.text = BlockOf(text);
    request.direction = direction;
    request.savings = savings;
    request.colorStep = colorStep;
    return request;
}

Savings SavingsOf(bool merge, bool plainBlanks, bool keepSpaces) {
    Savings savings;
    savings.merge = merge;
    savings.plainBlanks = plainBlanks;
    savings.keepSpaces = keepSpaces;
    return savings;
}

QMenuBar* MenuBar(const CMainDialog& dialog) {
    return dialog.findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
}

QAction* Item(const CMainDialog& dialog, int command) {
    return FindCommand(MenuBar(dialog), command);
}

// Opens the menus that hold `command` from the bar with the mouse and clicks
// the item, as a user does.
void ChooseCommand(CMainDialog& dialog, int command) {
    QAction* item = Item(dialog, command);
    QVERIFY(item);
    QList<QMenu*> path;
    for (QObject* at = item->parent(); auto* menu = qobject_cast<QMenu*>(at); at = menu->parent()) {
        path.prepend(menu);
    }
    QVERIFY(!path.isEmpty());
    QMenuBar* bar = MenuBar(dialog);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(path[0]->menuAction()).center());
    QVERIFY(QTest::qWaitForWindowExposed(path[0]));
    // Into a sub-menu with the keyboard: down to its item, then right.
    for (qsizetype i = 1; i < path.size(); ++i) {
        for (int step = 0; step < 20 && path[i - 1]->activeAction() != path[i]->menuAction();
             ++step) {
            QTest::keyClick(path[i - 1], Qt::Key_Down);
        }
        QTest::keyClick(path[i - 1], Qt::Key_Right);
        QTRY_VERIFY(path[i]->isVisible());
    }
    QTest::mouseClick(path.last(), Qt::LeftButton, {}, path.last()->actionGeometry(item).center());
    QTRY_VERIFY(!path[0]->isVisible());
}

StatusLine* Status(const CMainDialog& dialog) {
    return dialog.findChild<StatusLine*>();
}

// The status line as a screen reader reads it: the name of the status bar's
// first text, the length; a note on legibility may follow it.
QString AccessibleStatus(const CMainDialog& dialog) {
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(Status(dialog));
    if (!bar || bar->role() != QAccessible::StatusBar || bar->childCount() < 1) {
        return QStringLiteral("(no status bar with a text)");
    }
    return bar->child(0)->text(QAccessible::Name);
}

std::size_t CodePoints(const QString& text) {
    return static_cast<std::size_t>(text.toUcs4().size());
}

// What Start copies now, and what the view shows of it.
struct Copied {
    QString clipboard;
    std::string viewHtml;
    QImage canvas;
    QString caption; // as a screen reader reads it
    int copies = 0;  // how many texts the clipboard has been given so far
};

Copied PressStart(MainWindowFixture& window) {
    Copied copied;
    window.PressStart([&copied](CViewDialog& view) {
        copied.viewHtml = view.html();
        copied.canvas = view.canvas().image();
        copied.caption = view.clientArea()->accessibleDescription();
    });
    // Back to the main window, as after the user's click on OK.
    window.dialog->activateWindow();
    if (!QTest::qWaitForWindowActive(window.dialog.get())) {
        qWarning("the main window did not become active again");
    }
    copied.copies = static_cast<int>(window.services.clipboardTexts.size());
    copied.clipboard = window.services.clipboardTexts.last();
    return copied;
}

// The Length limit dialog answered with the keyboard: an offered length by
// its place (1 and 2; 0 is no limit) or a typed number.
void ChooseLimit(MainWindowFixture& window, int offered, int typed = 0) {
    AnswerNextModal([offered, typed](QWidget* modal) {
        // Keys go to the dialog's own focus, also while the window manager
        // has not yet made it the active window.
        if (!QTest::qWaitForWindowActive(modal)) {
            qWarning("the Length limit dialog did not become active");
        }
        const QList<QRadioButton*> choices = modal->findChildren<QRadioButton*>();
        if (typed > 0) {
            auto* number = modal->findChild<QSpinBox*>();
            number->setFocus();
            QTest::keyClick(number, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(number, QString::number(typed));
        } else {
            choices[offered]->setFocus();
            QTest::keyClick(choices[offered], Qt::Key_Space);
        }
        QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
    });
    ChooseCommand(*window.dialog, D::kLengthLimitCommand);
}

// What hueloom-html writes of `text` with `options`.
QByteArray OutputOfHueloomHtml(const QString& text, const QStringList& options) {
    QProcess program;
    program.start(QStringLiteral(HUELOOM_HTML_PROGRAM), options);
    program.write(text.toUtf8());
    program.closeWriteChannel();
    if (!program.waitForFinished(-1) || program.exitCode() != 0) {
        qWarning("hueloom-html %s failed: %s", qPrintable(options.join(u' ')),
                 program.readAllStandardError().constData());
        return {};
    }
    return program.readAllStandardOutput();
}

// What hueloom-html --count says of `text` with `options`.
std::size_t CountOfHueloomHtml(const QString& text, const QStringList& options) {
    return OutputOfHueloomHtml(text, options + QStringList{u"--count"_qs}).trimmed().toULongLong();
}

// The number that the status line starts with, in either language's grouping.
std::size_t LeadingNumber(const QString& status) {
    QString digits;
    for (const QChar c : status) {
        if (c.isDigit()) {
            digits += c;
        } else if (c != u',' && c != QChar(0x00A0)) {
            break;
        }
    }
    return digits.toULongLong();
}

void TypeHex(MainWindowFixture& window, int field, const QString& hex) {
    auto* edit = window.control<QPlainTextEdit>(field);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, hex);
}

// Two lines whose lengths differ in each unit: a Cyrillic letter is two
// bytes, an emoji four bytes and two UTF-16 units.
const QString kMixedText = QStringLiteral("Привет, мир \U0001F600\nGood luck \U0001F340 удачи");

// The length of `text` in the unit that hueloom-html names `unit`, counted
// by Qt's own conversions rather than by the program's counter.
std::size_t ModelLength(const QString& text, const QString& unit) {
    if (unit == u"utf16"_qs) {
        return static_cast<std::size_t>(text.size());
    }
    if (unit == u"bytes"_qs) {
        return static_cast<std::size_t>(text.toUtf8().size());
    }
    return static_cast<std::size_t>(text.toUcs4().size());
}

// The radio button that is chosen in the Length limit dialog, and the unit
// its list shows.
struct LimitShown {
    QString chosen;
    QString unit;
};

LimitShown ShownLimit(QWidget* modal) {
    LimitShown shown;
    for (const QRadioButton* choice : modal->findChildren<QRadioButton*>()) {
        if (choice->isChecked()) {
            shown.chosen = choice->text();
        }
    }
    shown.unit = modal->findChild<QComboBox*>()->currentText();
    return shown;
}

// Moves the dialog's unit list, reached by its label's letter, to `unit` with
// the arrow keys.
void ChooseUnit(QWidget* modal, const QString& unit) {
    QTest::keyClick(modal->focusWidget(), Qt::Key_I, Qt::AltModifier);
    auto* list = modal->findChild<QComboBox*>();
    if (modal->focusWidget() != list) {
        qWarning("Alt+I did not reach the unit list");
        return;
    }
    QTest::keyClick(list, Qt::Key_Home);
    for (int step = 0; step < 3 && list->currentText() != unit; ++step) {
        QTest::keyClick(list, Qt::Key_Down);
    }
}

} // namespace

class TestLength : public QObject {
    Q_OBJECT

private slots:
    void savingsAreOffAndTheStatusShowsWhatStartCopies();
    void statusFollowsEveryEdit();
    void statusAgreesWithHueloomHtmlAfterEveryCommand();
    void savingsChangeWhatStartCopies_data();
    void savingsChangeWhatStartCopies();
    void limitAndFitFromTheMenu();
    void whatCannotFitIsNotCopied();
    void limitDialogOffersAndForgets();
    void statusInRussian();
    void choicesAreRememberedAndComeBack();
    void startUpBannerIsNotHeldToTheLimit();
    void otherLimitOfZeroIsNoLimitToTake();
    void saveAsCountsThePageAsHueloomHtmlDoes_data();
    void saveAsCountsThePageAsHueloomHtmlDoes();
    void placesAndUnitsCountAsThePlaceDoes_data();
    void placesAndUnitsCountAsThePlaceDoes();
    void anotherUnitMakesThePlacesNumberTheUsers();
    void unitIsRememberedAndComesBack_data();
    void unitIsRememberedAndComesBack();
    void limitDialogInRussian();
    void stylesAreCopiedCountedFittedAndDrawn();
};

void TestLength::savingsAreOffAndTheStatusShowsWhatStartCopies() {
    MainWindowFixture window;
    for (int command : {D::kMergeEqualColorsCommand, D::kBlanksUncoloredCommand,
                        D::kKeepSpacesCommand, D::kFitToLimitCommand}) {
        QVERIFY(Item(*window.dialog, command)->isCheckable());
        QVERIFY(!Item(*window.dialog, command)->isChecked());
    }
    QCOMPARE(window.dialog->savings(), Savings{});
    // The banner's HTML, as the first Start copied it: 36 characters in elements.
    const QString banner = window.services.clipboardTexts.first();
    QCOMPARE(CodePoints(banner), std::size_t{6 * 4 + 36 * 27 + 4});
    QCOMPARE(Status(*window.dialog)->Text(), QStringLiteral("1,000 characters"));
    QCOMPARE(AccessibleStatus(*window.dialog), QStringLiteral("1,000 characters"));
    QLabel* text = Status(*window.dialog)->findChild<QLabel*>();
    QCOMPARE(QAccessible::queryAccessibleInterface(text)->text(QAccessible::Description),
             QStringLiteral("Length of what Start copies"));
    // Below the client area: the controls keep their places.
    QCOMPARE(Status(*window.dialog)->geometry().top(),
             window.dialog->clientArea()->geometry().bottom() + 1);
}

// After each edit the line says how many characters a Start then copies.
void TestLength::statusFollowsEveryEdit() {
    MainWindowFixture window;
    CMainDialog& dialog = *window.dialog;
    const auto statusMatchesStart = [&window, &dialog](const char* after) {
        const QString status = Status(dialog)->Text();
        const Copied copied = PressStart(window);
        const QString expected = LengthTexts::Length(CodePoints(copied.clipboard));
        if (status != expected || AccessibleStatus(dialog) != expected) {
            qWarning("after %s: the status says '%s', Start copied %s", after, qPrintable(status),
                     qPrintable(expected));
            return false;
        }
        return true;
    };
    TextBoxOf(dialog)->setPlainText(QStringLiteral("Hello hello  world"));
    QVERIFY(statusMatchesStart("a paste"));
    ChooseCommand(dialog, D::kMergeEqualColorsCommand);
    QVERIFY(statusMatchesStart("Merge equal colors"));

    const QString before = Status(dialog)->Text();
    TextBoxOf(dialog)->setFocus();
    QTest::keyClick(TextBoxOf(dialog), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(TextBoxOf(dialog), QStringLiteral("!!"));
    QVERIFY(Status(dialog)->Text() != before);
    QVERIFY(statusMatchesStart("typing"));

    // The last colour typed equal to the first: one element a line.
    auto* lastField = window.control<QPlainTextEdit>(D::kLastHexEdit);
    QTest::mouseClick(lastField, Qt::LeftButton);
    QTest::keyClick(lastField, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(lastField, QStringLiteral("FF0000"));
    QCOMPARE(Status(dialog)->Text(), LengthTexts::Length(26 + 20 + 4));
    QVERIFY(statusMatchesStart("a typed colour"));

    // A slider moved with the keyboard changes the edited colour.
    auto* red = window.control<Trackbar>(D::kRedSlider);
    red->setFocus();
    QTest::keyClick(red, Qt::Key_Home);
    QVERIFY(statusMatchesStart("a slider"));

    auto* list = window.control<QComboBox>(D::kDirectionList);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex(), 1);
    QVERIFY(statusMatchesStart("a direction"));

    for (int command : {D::kBlanksUncoloredCommand, D::kKeepSpacesCommand}) {
        const QString was = Status(dialog)->Text();
        ChooseCommand(dialog, command);
        QVERIFY(Status(dialog)->Text() != was);
        QVERIFY(statusMatchesStart("a saving"));
    }

    // Another format: its own length; Keep spaces is for HTML alone.
    QVERIFY(Item(dialog, D::kKeepSpacesCommand)->isEnabled());
    ChooseCommand(dialog, D::kBBCodeOutputCommand);
    QVERIFY(statusMatchesStart("a format"));
    QVERIFY(!Item(dialog, D::kKeepSpacesCommand)->isEnabled());
    ChooseCommand(dialog, D::kSpanOutputCommand);
    QVERIFY(statusMatchesStart("an HTML format"));
    QVERIFY(Item(dialog, D::kKeepSpacesCommand)->isEnabled());
}

// Every command of the Settings menu, chosen in the real menus one after
// another: each time the line counts what hueloom-html counts with the same
// options, before Start and after it, and Start copies that many.
void TestLength::statusAgreesWithHueloomHtmlAfterEveryCommand() {
    MainWindowFixture window;
    CMainDialog& dialog = *window.dialog;
    const QString text = QStringLiteral("abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstu");
    TextBoxOf(dialog)->setPlainText(text);
    TypeHex(window, D::kFirstHexEdit, QStringLiteral("100000"));
    TypeHex(window, D::kLastHexEdit, QStringLiteral("001010"));
    QString first = QStringLiteral("100000");
    QString last = QStringLiteral("001010");
    QStringList options;
    const auto agrees = [&](const char* after) {
        const QStringList all = options + QStringList{u"--first"_qs, first, u"--last"_qs, last};
        const std::size_t expected = CountOfHueloomHtml(text, all);
        const QString before = Status(dialog)->Text();
        const Copied copied = PressStart(window);
        const QString afterStart = Status(dialog)->Text();
        if (LeadingNumber(before) != expected || LeadingNumber(afterStart) != expected ||
            CodePoints(copied.clipboard) != expected) {
            qWarning("after %s: the line said '%s', after Start '%s'; Start copied %zu, "
                     "hueloom-html %s counts %zu",
                     after, qPrintable(before), qPrintable(afterStart),
                     CodePoints(copied.clipboard), qPrintable(all.join(u' ')), expected);
            return false;
        }
        return true;
    };
    const auto set = [&options](const QString& option, const QString& value = {}) {
        const qsizetype at = options.indexOf(option);
        if (at >= 0) {
            options.remove(at, value.isEmpty() ? 1 : 2);
        }
        options << option;
        if (!value.isEmpty()) {
            options << value;
        }
    };
    const auto unset = [&options](const QString& option) { options.removeAll(option); };

    ChooseCommand(dialog, D::kMergeEqualColorsCommand);
    set(u"--merge"_qs);
    QVERIFY(agrees("Merge equal colors"));
    ChooseLimit(window, 0, 1'000);
    QVERIFY(agrees("Length limit..."));
    const std::pair<int, const char*> spaces[] = {{D::kHsvSpaceCommand, "hsv"},
                                                  {D::kHsvLongSpaceCommand, "hsv-long"},
                                                  {D::kOklabSpaceCommand, "oklab"},
                                                  {D::kOklchSpaceCommand, "oklch"},
                                                  {D::kRgbSpaceCommand, "rgb"}};
    for (const auto& [command, name] : spaces) {
        ChooseCommand(dialog, command);
        set(u"--space"_qs, QString::fromLatin1(name));
        QVERIFY(agrees(name));
    }
    ChooseCommand(dialog, D::kMirrorCommand);
    set(u"--mirror"_qs);
    QVERIFY(agrees("Mirror on"));
    ChooseCommand(dialog, D::kSwapColorsCommand);
    std::swap(first, last);
    QVERIFY(agrees("Swap first and last colors"));
    const std::pair<int, const char*> formats[] = {{D::kSpanOutputCommand, "span"},
                                                   {D::kBBCodeOutputCommand, "bbcode"},
                                                   {D::kCodesOutputCommand, "codes"},
                                                   {D::kFontOutputCommand, "font"}};
    for (const auto& [command, name] : formats) {
        ChooseCommand(dialog, command);
        set(u"--format"_qs, QString::fromLatin1(name));
        QVERIFY(agrees(name));
    }
    ChooseCommand(dialog, D::kFormattedCopyCommand);
    QVERIFY(agrees("Copy as formatted text too"));
    ChooseCommand(dialog, D::kBlanksUncoloredCommand);
    set(u"--plain-blanks"_qs);
    QVERIFY(agrees("Blanks uncolored"));
    ChooseCommand(dialog, D::kKeepSpacesCommand);
    set(u"--keep-spaces"_qs);
    QVERIFY(agrees("Keep spaces"));
    ChooseCommand(dialog, D::kFitToLimitCommand);
    set(u"--max-length"_qs, u"1000"_qs);
    QVERIFY(agrees("Fit to the limit"));
    // The example a user met: HSV with Fit on takes more than the limit unfitted.
    ChooseCommand(dialog, D::kHsvSpaceCommand);
    set(u"--space"_qs, u"hsv"_qs);
    QVERIFY(agrees("HSV with Fit"));
    QVERIFY2(Status(dialog)->Text().contains(u"fitted"_qs), qPrintable(Status(dialog)->Text()));
    ChooseCommand(dialog, D::kMirrorCommand);
    unset(u"--mirror"_qs);
    QVERIFY(agrees("Mirror off"));
    ChooseCommand(dialog, D::kSwapColorsCommand);
    std::swap(first, last);
    QVERIFY(agrees("Swap back"));
    ChooseCommand(dialog, D::kRememberColorsCommand);
    QVERIFY(agrees("Remember colors and direction"));
    ChooseCommand(dialog, D::kRussianCommand);
    QVERIFY(agrees("Russian"));
    ChooseCommand(dialog, D::kEnglishCommand);
    QVERIFY(agrees("English"));
}

void TestLength::savingsChangeWhatStartCopies_data() {
    QTest::addColumn<QList<int>>("commands");
    QTest::addColumn<Savings>("savings");
    QTest::newRow("merge") << QList<int>{D::kMergeEqualColorsCommand}
                           << SavingsOf(true, false, false);
    QTest::newRow("blanks") << QList<int>{D::kBlanksUncoloredCommand}
                            << SavingsOf(false, true, false);
    QTest::newRow("keep spaces") << QList<int>{D::kKeepSpacesCommand}
                                 << SavingsOf(false, false, true);
    QTest::newRow("all three") << QList<int>{D::kKeepSpacesCommand, D::kMergeEqualColorsCommand,
                                             D::kBlanksUncoloredCommand}
                               << SavingsOf(true, true, true);
    QTest::newRow("merge on and off again")
        << QList<int>{D::kMergeEqualColorsCommand, D::kMergeEqualColorsCommand} << Savings{};
}

void TestLength::savingsChangeWhatStartCopies() {
    QFETCH(QList<int>, commands);
    QFETCH(Savings, savings);
    MainWindowFixture window;
    const QString text = QStringLiteral("  two  spaces\n\nend ");
    TextBoxOf(*window.dialog)->setPlainText(text);
    for (int command : commands) {
        ChooseCommand(*window.dialog, command);
    }
    window.control<QComboBox>(D::kDirectionList)->setCurrentIndex(3);
    const Copied copied = PressStart(window);
    const std::string expected =
        GenerateGradient(RequestOf(text, GradientDirection::TopToBottom, savings),
                         PreviewMetrics{16, [](std::string_view) { return 8; }})
            .output;
    QCOMPARE(copied.clipboard.toStdString(), expected);
    QCOMPARE(copied.viewHtml, expected);
    QCOMPARE(Status(*window.dialog)->Text(), LengthTexts::Length(CodePoints(copied.clipboard)));
}

void TestLength::limitAndFitFromTheMenu() {
    MainWindowFixture window;
    CMainDialog& dialog = *window.dialog;
    // The first line all one letter, so that cells of one colour look alike.
    const QString text = QString(47, u'H') + LargestText().mid(47);
    TextBoxOf(dialog)->setPlainText(text);
    ChooseLimit(window, 1);
    QCOMPARE(dialog.savings().limit, std::optional<std::size_t>(10'000));
    const QString over = QStringLiteral("17,822 characters: 7,822 over the limit of 10,000");
    QCOMPARE(Status(dialog)->Text(), over);
    QCOMPARE(AccessibleStatus(dialog), over);
    // Without Fit, the limit is only shown, also in the view's caption, which
    // fits the view.
    const Copied unfitted = PressStart(window);
    QCOMPARE(CodePoints(unfitted.clipboard), std::size_t{17'822});
    const QString caption = QStringLiteral("HTML copied, 7,822 over the limit of 10,000");
    QCOMPARE(unfitted.caption, caption);
    const QFontMetrics captionMetrics(FixedFont());
    const int captionWidth = captionMetrics.horizontalAdvance(caption);
    QVERIFY(captionWidth < 396);
    const QRect captionArea((396 - captionWidth) / 2, 302 - 55, captionWidth,
                            captionMetrics.height());
    QVERIFY(AreaHas(unfitted.canvas, captionArea, QColor(0, 0, 255)));

    ChooseCommand(dialog, D::kFitToLimitCommand);
    const Fitting fitting = FitToLimit(RequestOf(text, GradientDirection::DiagonalUp), 10'000);
    QVERIFY(fitting.fits);
    QVERIFY(fitting.step >= 2);
    const QString fitted = QStringLiteral("%1 characters, fitted: one color every %2 characters")
                               .arg(NumberTexts::Number(fitting.length))
                               .arg(fitting.step);
    QCOMPARE(Status(dialog)->Text(), fitted);
    QCOMPARE(AccessibleStatus(dialog), fitted);

    const Copied copied = PressStart(window);
    QVERIFY(CodePoints(copied.clipboard) <= 10'000);
    QCOMPARE(CodePoints(copied.clipboard), fitting.length);
    QCOMPARE(copied.viewHtml, copied.clipboard.toStdString());
    // The preview shows the fitted colours: the first line's characters at
    // positions k take the colour of step * (k / step).
    const PreviewMetrics metrics{QFontMetrics(FixedFont()).lineSpacing(), [](std::string_view) {
                                     return QFontMetrics(FixedFont()).horizontalAdvance(u'x');
                                 }};
    const GradientResult expected = GenerateGradient(
        RequestOf(text, GradientDirection::DiagonalUp, SavingsOf(true, false, false), fitting.step),
        metrics);
    QCOMPARE(copied.viewHtml, expected.output);
    // Neighbours of the first line look alike exactly where they share a
    // fitted colour (on the plain gradient every neighbour differs).
    const int cell = metrics.charWidth("x");
    const auto cellImage = [&](int i) {
        return copied.canvas.copy(10 + i * cell, 10, cell, metrics.lineAdvance);
    };
    for (int i = 0; i + 1 < 47; ++i) {
        const bool shared = expected.glyphs[static_cast<std::size_t>(i)].color ==
                            expected.glyphs[static_cast<std::size_t>(i) + 1].color;
        QCOMPARE(cellImage(i) == cellImage(i + 1), shared);
        QCOMPARE(shared, (13 + i) / fitting.step == (14 + i) / fitting.step);
    }
}

void TestLength::whatCannotFitIsNotCopied() {
    MainWindowFixture window;
    CMainDialog& dialog = *window.dialog;
    TextBoxOf(dialog)->setPlainText(LargestText());
    ChooseCommand(dialog, D::kFitToLimitCommand);
    ChooseLimit(window, 0, 1'000);
    QCOMPARE(dialog.savings().limit, std::optional<std::size_t>(1'000));
    // One colour a line: 14 elements of 26 characters, 14 line ends, 658 characters.
    const QString why = QStringLiteral(
        "Does not fit into 1,000: even one color for the whole text takes 1,078 characters");
    QCOMPARE(Status(dialog)->Text(), why);
    QCOMPARE(AccessibleStatus(dialog), why);

    const qsizetype copiesBefore = window.services.clipboardTexts.size();
    const Copied copied = PressStart(window);
    QCOMPARE(copied.copies, copiesBefore);
    QVERIFY(copied.viewHtml.empty());
    const QFontMetrics metrics(FixedFont());
    const QString caption = QStringLiteral("Over the length limit: Clipboard unchanged.");
    const int width = metrics.horizontalAdvance(caption);
    const QRect area((396 - width) / 2, 302 - 55, width, metrics.height());
    QVERIFY(AreaHas(copied.canvas, area, QColor(0, 0, 255)));
    QVERIFY(!AreaHas(copied.canvas, QRect(0, area.top(), 396, area.height()), QColor(0, 150, 100)));
}

void TestLength::limitDialogOffersAndForgets() {
    MainWindowFixture window;
    CMainDialog& dialog = *window.dialog;
    QStringList offered;
    QStringList tabStops; // each stop's accessible name
    AnswerNextModal([&offered, &tabStops](QWidget* modal) {
        for (const QRadioButton* choice : modal->findChildren<QRadioButton*>()) {
            offered << choice->text();
        }
        // Every control on the way, by Tab alone, each named for a screen reader.
        if (!QTest::qWaitForWindowActive(modal)) {
            qWarning("the Length limit dialog did not become active");
        }
        QWidget* start = modal->focusWidget();
        QWidget* at = start;
        do {
            tabStops << QAccessible::queryAccessibleInterface(at)->text(QAccessible::Name);
            QTest::keyClick(at, Qt::Key_Tab);
            at = modal->focusWidget();
        } while (at != start && tabStops.size() < 20);
        QTest::keyClick(at, Qt::Key_Escape);
    });
    ChooseCommand(dialog, D::kLengthLimitCommand);
    QCOMPARE(offered,
             (QStringList{QStringLiteral("&No limit"), QStringLiteral("&10,000 characters"),
                          QStringLiteral("&20,000 characters"),
                          QStringLiteral("&Minecraft chat: 256 UTF-16 units"),
                          QStringLiteral("&Discord message: 2,000 characters"),
                          QStringLiteral("&Gmail signature: 10,000 characters"),
                          QStringLiteral("&vBulletin and XenForo posts: 10,000 characters"),
                          QStringLiteral("&phpBB posts: 60,000 characters"),
                          QStringLiteral("phpBB &signature: 255 characters"),
                          QStringLiteral("&Other:")}));
    QVERIFY2(!tabStops.contains(QString()), qPrintable(tabStops.join(u'|')));
    QVERIFY2(tabStops.size() >= 4, qPrintable(tabStops.join(u'|')));
    QVERIFY(!dialog.savings().limit);

    ChooseLimit(window, 2);
    QCOMPARE(dialog.savings().limit, std::optional<std::size_t>(20'000));
    ChooseLimit(window, 0);
    QVERIFY(!dialog.savings().limit);
    QVERIFY(!Status(dialog)->Text().contains(QStringLiteral("limit")));
}

void TestLength::statusInRussian() {
    MainWindowFixture window;
    CMainDialog& dialog = *window.dialog;
    TextBoxOf(dialog)->setPlainText(LargestText());
    ChooseCommand(dialog, D::kRussianCommand);
    QTRY_COMPARE(Status(dialog)->Text(), QStringLiteral("17\u00A0822 символа"));
    QCOMPARE(AccessibleStatus(dialog), QStringLiteral("17\u00A0822 символа"));
    ChooseLimit(window, 1);
    QCOMPARE(Status(dialog)->Text(),
             QStringLiteral("17\u00A0822 символа: на 7\u00A0822 больше предела в 10\u00A0000"));
    const QString caption = QStringLiteral("HTML скопирован, 7\u00A0822 сверх предела 10\u00A0000");
    QCOMPARE(PressStart(window).caption, caption);
    QVERIFY(QFontMetrics(FixedFont()).horizontalAdvance(caption) < 396);
    ChooseCommand(dialog, D::kFitToLimitCommand);
    QVERIFY2(Status(dialog)->Text().contains(QStringLiteral(", подогнано: один цвет на каждые 2 "
                                                            "символа")),
             qPrintable(Status(dialog)->Text()));
    // Nothing to copy: no characters, in the plural form for 0.
    TextBoxOf(dialog)->setPlainText(QString());
    QCOMPARE(Status(dialog)->Text(),
             QStringLiteral("0 символов, на 10\u00A0000 меньше предела в 10\u00A0000"));
    ChooseCommand(dialog, D::kEnglishCommand);
    QTRY_COMPARE(Status(dialog)->Text(),
                 QStringLiteral("0 characters, 10,000 under the limit of 10,000"));
    // Under the limit, the line says how much room is left.
    TextBoxOf(dialog)->setPlainText(QStringLiteral("Hi"));
    QCOMPARE(Status(dialog)->Text(),
             QStringLiteral("58 characters, 9,942 under the limit of 10,000"));
}

// Each saving, the limit and Fit are written when chosen in the menus; a later
// start marks them, fits and shows the fitted length without writing anything.
void TestLength::choicesAreRememberedAndComeBack() {
    QMap<QString, QString> kept;
    {
        MainWindowFixture window;
        ChooseCommand(*window.dialog, D::kMergeEqualColorsCommand);
        QCOMPARE(window.settings.values.value(QStringLiteral("merge")), QStringLiteral("true"));
        ChooseCommand(*window.dialog, D::kBlanksUncoloredCommand);
        QCOMPARE(window.settings.values.value(QStringLiteral("plainBlanks")),
                 QStringLiteral("true"));
        ChooseCommand(*window.dialog, D::kBlanksUncoloredCommand);
        QCOMPARE(window.settings.values.value(QStringLiteral("plainBlanks")),
                 QStringLiteral("false"));
        ChooseCommand(*window.dialog, D::kKeepSpacesCommand);
        QCOMPARE(window.settings.values.value(QStringLiteral("keepSpaces")),
                 QStringLiteral("true"));
        ChooseLimit(window, 1);
        QCOMPARE(window.settings.values.value(QStringLiteral("limit")), QStringLiteral("10000"));
        ChooseCommand(*window.dialog, D::kFitToLimitCommand);
        QCOMPARE(window.settings.values.value(QStringLiteral("fit")), QStringLiteral("true"));
        kept = window.settings.values;
    }
    MainWindowFixture window(kept);
    CMainDialog& dialog = *window.dialog;
    QCOMPARE(window.settings.writes, 0);
    Savings expected;
    expected.merge = true;
    expected.keepSpaces = true;
    expected.limit = 10'000;
    expected.fit = true;
    QVERIFY(dialog.savings() == expected);
    for (const int command :
         {D::kMergeEqualColorsCommand, D::kKeepSpacesCommand, D::kFitToLimitCommand}) {
        QVERIFY(Item(dialog, command)->isChecked());
    }
    QVERIFY(!Item(dialog, D::kBlanksUncoloredCommand)->isChecked());
    TextBoxOf(dialog)->setPlainText(LargestText());
    QVERIFY(Status(dialog)->Text().contains(QStringLiteral("fitted")));
    QVERIFY(CodePoints(PressStart(window).clipboard) <= 10'000);
}

// The banner that start-up colours by itself is not the user's text: a small
// limit remembered with Fit neither fits it nor leaves the clipboard as it
// was; the user's own Start is held to the limit.
void TestLength::startUpBannerIsNotHeldToTheLimit() {
    MainWindowFixture window({{QStringLiteral("limit"), QStringLiteral("50")},
                              {QStringLiteral("fit"), QStringLiteral("true")}});
    QCOMPARE(window.dialog->savings().limit, std::optional<std::size_t>(50));
    QVERIFY(window.dialog->savings().fit);
    QCOMPARE(window.services.clipboardTexts.size(), 1);
    QCOMPARE(CodePoints(window.services.clipboardTexts.first()), std::size_t{6 * 4 + 36 * 27 + 4});
    const Copied copied = PressStart(window);
    QCOMPARE(copied.copies, 1);
    QCOMPARE(copied.caption, QStringLiteral("Over the length limit: Clipboard unchanged."));
}

// 0 typed into Other shows the noun in the form 0 takes, and OK waits for a
// limit that can be met.
void TestLength::otherLimitOfZeroIsNoLimitToTake() {
    MainWindowFixture window;
    ChooseCommand(*window.dialog, D::kRussianCommand);
    QString shown;
    bool okWithZero = true;
    bool okWithFive = false;
    AnswerNextModal([&](QWidget* modal) {
        if (!QTest::qWaitForWindowActive(modal)) {
            qWarning("the Length limit dialog did not become active");
        }
        auto* number = modal->findChild<QSpinBox*>();
        QPushButton* ok = modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        number->setFocus();
        // After 3, whose noun takes another form than 0's.
        QTest::keyClick(number, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(number, QStringLiteral("3"));
        QTest::keyClick(number, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(number, QStringLiteral("0"));
        shown = number->text();
        okWithZero = ok->isEnabled();
        QTest::keyClick(number, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(number, QStringLiteral("5"));
        okWithFive = ok->isEnabled();
        QTest::keyClick(modal->focusWidget(), Qt::Key_Escape);
    });
    ChooseCommand(*window.dialog, D::kLengthLimitCommand);
    QCOMPARE(shown, QStringLiteral("0 символов"));
    QVERIFY(!okWithZero);
    QVERIFY(okWithFive);
}

void TestLength::saveAsCountsThePageAsHueloomHtmlDoes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("a page") << QStringLiteral("page.html") << QStringList{u"--page"_qs};
    QTest::newRow("a picture") << QStringLiteral("picture.svg")
                               << QStringList{u"--format"_qs, u"svg"_qs};
}

// The page or picture that Save As writes around the output is written too,
// so it counts toward the limit: the output alone fits 9,500 characters at
// every second colour, but not with the page around it.
void TestLength::saveAsCountsThePageAsHueloomHtmlDoes() {
    QFETCH(QString, name);
    QFETCH(QStringList, options);
    QTemporaryDir folder;
    MainWindowFixture window;
    TextBoxOf(*window.dialog)->setPlainText(LargestText());
    ChooseLimit(window, 0, 9'500);
    ChooseCommand(*window.dialog, D::kFitToLimitCommand);
    window.services.savePath = folder.filePath(name);
    ChooseCommand(*window.dialog, D::kSaveAsCommand);
    QFile file(window.services.savePath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QVERIFY(CodePoints(QString::fromUtf8(saved)) <= 9'500);
    QCOMPARE(saved,
             OutputOfHueloomHtml(LargestText(), options + QStringList{u"--max-length=9500"_qs}));
    QVERIFY(window.services.warnings.isEmpty());
}

void TestLength::placesAndUnitsCountAsThePlaceDoes_data() {
    QTest::addColumn<int>("letter"); // a place's letter, or 0 for a typed limit
    QTest::addColumn<int>("typed");
    QTest::addColumn<QString>("unitChoice"); // the unit list's item chosen after a typed limit
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("unitWords");
    QTest::newRow("Minecraft chat")
        << int(Qt::Key_M) << 0 << QString() << 256 << u"utf16"_qs << u"UTF-16 units"_qs;
    QTest::newRow("phpBB signature")
        << int(Qt::Key_S) << 0 << QString() << 255 << u"chars"_qs << u"characters"_qs;
    QTest::newRow("typed, in bytes")
        << 0 << 300 << u"bytes (UTF-8)"_qs << 300 << u"bytes"_qs << u"bytes"_qs;
    QTest::newRow("typed, in UTF-16 units")
        << 0 << 270 << u"UTF-16 units"_qs << 270 << u"utf16"_qs << u"UTF-16 units"_qs;
}

// A place or a typed limit with a unit, chosen by keyboard in the dialog: the
// status line counts in that unit as hueloom-html --count does, and Fit
// brings what Start copies within the limit as the place counts it.
void TestLength::placesAndUnitsCountAsThePlaceDoes() {
    QFETCH(int, letter);
    QFETCH(int, typed);
    QFETCH(QString, unitChoice);
    QFETCH(int, limit);
    QFETCH(QString, unit);
    QFETCH(QString, unitWords);
    MainWindowFixture window;
    CMainDialog& dialog = *window.dialog;
    TextBoxOf(dialog)->setPlainText(kMixedText);
    AnswerNextModal([&](QWidget* modal) {
        if (!QTest::qWaitForWindowActive(modal)) {
            qWarning("the Length limit dialog did not become active");
        }
        if (letter != 0) {
            // Return at once, as a quick hand or xdotool presses it.
            QTest::keyClick(modal->focusWidget(), Qt::Key(letter), Qt::AltModifier);
        } else {
            auto* number = modal->findChild<QSpinBox*>();
            number->setFocus();
            QTest::keyClick(number, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(number, QString::number(typed));
            ChooseUnit(modal, unitChoice);
        }
        QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
    });
    ChooseCommand(dialog, D::kLengthLimitCommand);
    QCOMPARE(dialog.savings().limit, std::optional<std::size_t>(limit));
    QCOMPARE(window.settings.values.value(QStringLiteral("countUnit")), unit);
    const QStringList unitOption{u"--count-unit"_qs, unit};

    // Without Fit the limit is only shown, in the unit.
    const QString status = Status(dialog)->Text();
    QVERIFY2(status.contains(unitWords + u": "_qs), qPrintable(status));
    QVERIFY2(status.endsWith(u"the limit of "_qs + QString::number(limit)), qPrintable(status));
    const Copied whole = PressStart(window);
    QCOMPARE(LeadingNumber(status), ModelLength(whole.clipboard, unit));
    QCOMPARE(LeadingNumber(status), CountOfHueloomHtml(kMixedText, unitOption));
    QVERIFY(ModelLength(whole.clipboard, unit) > std::size_t(limit));

    ChooseCommand(dialog, D::kFitToLimitCommand);
    const Copied fitted = PressStart(window);
    QVERIFY(ModelLength(fitted.clipboard, unit) <= std::size_t(limit));
    QCOMPARE(LeadingNumber(Status(dialog)->Text()), ModelLength(fitted.clipboard, unit));
    QCOMPARE(fitted.clipboard.toUtf8(),
             OutputOfHueloomHtml(
                 kMixedText, unitOption + QStringList{u"--max-length"_qs, QString::number(limit)}));
}

// A place counts in its own unit: another unit keeps the place's number as
// the user's own limit in the unit chosen.
void TestLength::anotherUnitMakesThePlacesNumberTheUsers() {
    MainWindowFixture window;
    LimitShown afterPlace;
    LimitShown afterUnit;
    QString typed;
    AnswerNextModal([&](QWidget* modal) {
        if (!QTest::qWaitForWindowActive(modal)) {
            qWarning("the Length limit dialog did not become active");
        }
        QTest::keyClick(modal->focusWidget(), Qt::Key_M, Qt::AltModifier);
        afterPlace = ShownLimit(modal);
        ChooseUnit(modal, u"characters"_qs);
        afterUnit = ShownLimit(modal);
        typed = modal->findChild<QSpinBox*>()->text();
        QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
    });
    ChooseCommand(*window.dialog, D::kLengthLimitCommand);
    QCOMPARE(afterPlace.chosen, u"&Minecraft chat: 256 UTF-16 units"_qs);
    QCOMPARE(afterPlace.unit, u"UTF-16 units"_qs);
    QCOMPARE(afterUnit.chosen, u"&Other:"_qs);
    QCOMPARE(afterUnit.unit, u"characters"_qs);
    QCOMPARE(typed, u"256 characters"_qs);
    QCOMPARE(window.dialog->savings().limit, std::optional<std::size_t>(256));
    QCOMPARE(window.dialog->savings().countUnit, CountUnit::Characters);
}

void TestLength::unitIsRememberedAndComesBack_data() {
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("chosen"); // in the dialog, opened afterwards
    QTest::addColumn<QString>("unitWords");
    QTest::newRow("UTF-16 units") << u"utf16"_qs << int(CountUnit::Utf16)
                                  << u"&Minecraft chat: 256 UTF-16 units"_qs << u"UTF-16 units"_qs;
    QTest::newRow("bytes") << u"bytes"_qs << int(CountUnit::Bytes) << u"&Other:"_qs << u"bytes"_qs;
    QTest::newRow("characters") << u"chars"_qs << int(CountUnit::Characters) << u"&Other:"_qs
                                << u"characters"_qs;
    // What does not read back as a unit is the default.
    QTest::newRow("damaged") << u"furlongs"_qs << int(CountUnit::Characters) << u"&Other:"_qs
                             << u"characters"_qs;
}

// A unit kept by an earlier run comes back without being written again: the
// status line counts in it and the dialog opens on it.
void TestLength::unitIsRememberedAndComesBack() {
    QFETCH(QString, kept);
    QFETCH(int, unit);
    QFETCH(QString, chosen);
    QFETCH(QString, unitWords);
    MainWindowFixture window(
        {{QStringLiteral("limit"), QStringLiteral("256")}, {QStringLiteral("countUnit"), kept}});
    QCOMPARE(window.settings.writes, 0);
    QCOMPARE(window.dialog->savings().countUnit, CountUnit(unit));
    TextBoxOf(*window.dialog)->setPlainText(kMixedText);
    const QString status = Status(*window.dialog)->Text();
    QVERIFY2(status.contains(unitWords + u": "_qs), qPrintable(status));
    LimitShown shown;
    AnswerNextModal([&shown](QWidget* modal) {
        shown = ShownLimit(modal);
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    ChooseCommand(*window.dialog, D::kLengthLimitCommand);
    QCOMPARE(shown.chosen, chosen);
    QCOMPARE(window.settings.writes, 0);
}

// Every text of the dialog in Russian, the letters of its choices among them.
void TestLength::limitDialogInRussian() {
    MainWindowFixture window;
    ChooseCommand(*window.dialog, D::kRussianCommand);
    QStringList texts;
    AnswerNextModal([&texts](QWidget* modal) {
        texts << modal->windowTitle();
        for (const QRadioButton* choice : modal->findChildren<QRadioButton*>()) {
            texts << choice->text();
        }
        texts << modal->findChild<QLabel*>()->text();
        auto* list = modal->findChild<QComboBox*>();
        for (int i = 0; i < list->count(); ++i) {
            texts << list->itemText(i);
        }
        texts << list->accessibleName() << modal->findChild<QSpinBox*>()->accessibleName();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    ChooseCommand(*window.dialog, D::kLengthLimitCommand);
    QCOMPARE(texts, (QStringList{
                        u"Предел длины"_qs,
                        u"&Без предела"_qs,
                        u"&10\u00A0000 символов"_qs,
                        u"&20\u00A0000 символов"_qs,
                        u"Чат &Minecraft: 256 единиц UTF-16"_qs,
                        u"Сообщение &Discord: 2\u00A0000 символов"_qs,
                        u"Подпись &Gmail: 10\u00A0000 символов"_qs,
                        u"Сообщения &vBulletin и XenForo: 10\u00A0000 символов"_qs,
                        u"Сообщения &phpBB: 60\u00A0000 символов"_qs,
                        u"&Подпись phpBB: 255 символов"_qs,
                        u"&Другой:"_qs,
                        u"&Считать в:"_qs,
                        u"символы"_qs,
                        u"единицы UTF-16"_qs,
                        u"байты (UTF-8)"_qs,
                        u"Считать в"_qs,
                        u"Другой предел, в символах"_qs,
                    }));
}

// The pixels of `image` not in the window's background colour.
int Ink(const QImage& image) {
    const QRgb background = qRgb(0xFF, 0xCC, 0x00);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ink += image.pixel(x, y) != background;
        }
    }
    return ink;
}

// Settings > Style through the real menus: Start copies the styles as
// hueloom-html --bold --underline writes them, the status line counts them,
// Fit makes room for them, the preview draws them, and they come back.
void TestLength::stylesAreCopiedCountedFittedAndDrawn() {
    const QString text = QStringLiteral("Hello, world\nПривет");
    QMap<QString, QString> kept;
    {
        MainWindowFixture window;
        CMainDialog& dialog = *window.dialog;
        TextBoxOf(dialog)->setPlainText(text);
        const Copied plain = PressStart(window);
        ChooseCommand(dialog, D::kBoldCommand);
        ChooseCommand(dialog, D::kUnderlineCommand);
        QVERIFY(Item(dialog, D::kBoldCommand)->isChecked());
        QVERIFY(!Item(dialog, D::kItalicCommand)->isChecked());
        QCOMPARE(window.settings.values.value(QStringLiteral("bold")), QStringLiteral("true"));
        QCOMPARE(window.settings.values.value(QStringLiteral("underline")), QStringLiteral("true"));
        const QStringList styles{u"--bold"_qs, u"--underline"_qs};
        const Copied styled = PressStart(window);
        QCOMPARE(styled.clipboard.toUtf8(), OutputOfHueloomHtml(text, styles));
        QVERIFY(styled.clipboard.startsWith(u"<b><u><font"_qs));
        QCOMPARE(LeadingNumber(Status(dialog)->Text()), CodePoints(styled.clipboard));
        // Bolder letters with a line under them take more ink, in cells of the same places.
        QVERIFY(Ink(styled.canvas) > Ink(plain.canvas));

        const std::size_t limit = CodePoints(styled.clipboard) - 40;
        ChooseLimit(window, 0, static_cast<int>(limit));
        ChooseCommand(dialog, D::kFitToLimitCommand);
        const Copied fitted = PressStart(window);
        QVERIFY(CodePoints(fitted.clipboard) <= limit);
        QVERIFY(fitted.clipboard.startsWith(u"<b><u><font"_qs));
        QCOMPARE(fitted.clipboard.toUtf8(),
                 OutputOfHueloomHtml(
                     text, styles + QStringList{u"--max-length"_qs, QString::number(limit)}));
        ChooseCommand(dialog, D::kFitToLimitCommand);
        ChooseLimit(window, 0);
        kept = window.settings.values;
    }
    MainWindowFixture window(kept);
    QCOMPARE(window.settings.writes, 0);
    QVERIFY(Item(*window.dialog, D::kBoldCommand)->isChecked());
    QVERIFY(Item(*window.dialog, D::kUnderlineCommand)->isChecked());
    QVERIFY(!Item(*window.dialog, D::kStrikeCommand)->isChecked());
    TextBoxOf(*window.dialog)->setPlainText(text);
    QCOMPARE(PressStart(window).clipboard.toUtf8(),
             OutputOfHueloomHtml(text, {u"--bold"_qs, u"--underline"_qs}));
}

QTEST_MAIN(TestLength)
#include "test_length.moc"
