// Settings > Output and Length on their own, without the main window: the
// items the user picks, the one changed() each pick gives, and the settings
// read at start-up and written on change.
#include "app/output_choices.h"
#include "platform/menu_template.h"
#include "res/templates.h"
#include "support/memory_settings_store.h"

#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace hueloom {

using testing::MemorySettingsStore;

// Exercises OutputChoices against a bare menu bar and a settings store kept in memory. Each test
// builds a Choices, triggers menu actions by command id or calls the object directly, and then
// compares three things: the object's state, the marks on the menu items and the number of writes
// to the store. The tests separate a pick by the user, which is written, from a change made by the
// program or a value read back, which is not.
class TestOutputChoices : public QObject {
    Q_OBJECT

private slots:
    void eachPickIsOneChangeAndOneWrite();
    void readsWhatAnEarlierRunWrote();
    void htmlItemsOnlyForHtml();
};

namespace {

// The order of the members matters: the menu is built on the window, and the output takes the
// menu, the settings and the window. Members are destroyed in reverse, so the output goes first,
// while what it was given still exists.
struct Choices {
    QWidget window;
    QMenuBar* menu = BuildMenuBar(kMainMenu, &window);
    MemorySettingsStore settings;
    OutputChoices output{menu, settings, &window};

    QAction* Item(int command) const { return FindCommand(menu, command); }
};

} // namespace

void TestOutputChoices::eachPickIsOneChangeAndOneWrite() {
    Choices choices;
    QSignalSpy changed(&choices.output, &OutputChoices::changed);
    choices.Item(kSpanOutputCommand)->trigger();
    QCOMPARE(choices.output.format(), OutputFormatId::Span);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(choices.settings.values.value(QStringLiteral("format")), QStringLiteral("span"));
    choices.Item(kFormattedCopyCommand)->trigger();
    QVERIFY(choices.output.formattedCopy());
    choices.Item(kMergeEqualColorsCommand)->trigger();
    QVERIFY(choices.output.savings().merge);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(choices.settings.writes, 3);
    // A choice made by the program is marked and followed, and written nowhere.
    Savings savings;
    savings.fit = true;
    // Replaces the savings as a whole, so the merge picked above is switched off along with its
    // mark. The signal count rises from 3 to 4 while the writes stay at 3.
    choices.output.SetSavings(savings);
    QVERIFY(choices.Item(kFitToLimitCommand)->isChecked());
    QVERIFY(!choices.Item(kMergeEqualColorsCommand)->isChecked());
    QCOMPARE(changed.count(), 4);
    QCOMPARE(choices.settings.writes, 3);
}

void TestOutputChoices::readsWhatAnEarlierRunWrote() {
    Choices choices;
    // Set after construction, so nothing is taken from the store until the two Read calls below.
    choices.settings.values = {{QStringLiteral("format"), QStringLiteral("codes")},
                               {QStringLiteral("formattedCopy"), QStringLiteral("true")},
                               {QStringLiteral("plainBlanks"), QStringLiteral("true")},
                               {QStringLiteral("limit"), QStringLiteral("500")}};
    choices.output.ReadRememberedOutput();
    choices.output.ReadRememberedLength();
    QCOMPARE(choices.output.format(), OutputFormatId::Codes);
    QVERIFY(choices.Item(kCodesOutputCommand)->isChecked());
    QVERIFY(!choices.Item(kFontOutputCommand)->isChecked());
    QVERIFY(choices.output.formattedCopy());
    QVERIFY(choices.Item(kFormattedCopyCommand)->isChecked());
    QVERIFY(choices.output.savings().plainBlanks);
    QCOMPARE(choices.output.savings().limit, std::optional<std::size_t>(500));
    // Reading marks the items but must not write the same values back.
    QCOMPARE(choices.settings.writes, 0);
}

void TestOutputChoices::htmlItemsOnlyForHtml() {
    Choices choices;
    QVERIFY(choices.Item(kKeepSpacesCommand)->isEnabled());
    // Chat codes are not HTML, so both items are disabled; picking the span format below has to
    // enable them again.
    choices.Item(kCodesOutputCommand)->trigger();
    QVERIFY(!choices.Item(kKeepSpacesCommand)->isEnabled());
    QVERIFY(!choices.Item(kFormattedCopyCommand)->isEnabled());
    choices.Item(kSpanOutputCommand)->trigger();
    QVERIFY(choices.Item(kKeepSpacesCommand)->isEnabled());
    QVERIFY(choices.Item(kFormattedCopyCommand)->isEnabled());
}

} // namespace hueloom

QTEST_MAIN(hueloom::TestOutputChoices)
#include "test_output_choices.moc"
