// Settings > Gradient's choices on their own, without the main window: the
// items the user picks, the one changed() each pick of the space or Mirror
// gives, and the settings marked at start-up and written on change.
#include "app/gradient_choices.h"
#include "app/remembered_choices.h"
#include "platform/menu_template.h"
#include "res/templates.h"
#include "support/memory_settings_store.h"

#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace hueloom {

using testing::MemorySettingsStore;

// Drives GradientChoices through the real menu actions and checks three things after each pick:
// the state it reports, the marks in the menu, and what reached the store in memory. Each test
// builds its own Choices, so the counts of signals and writes start from zero.
class TestGradientChoices : public QObject {
    Q_OBJECT

private slots:
    void eachPickIsWrittenAndTheSpacesAreOneGroup();
    void marksWhatAnEarlierRunChoseAndWritesNothing();
    void aPresetIsOneChange();
};

namespace {

using Values = QMap<QString, QString>;

// The settings come first: the remembered choices read them when made.
struct Kept {
    // Fills the store without raising its write count, so a test can start from kept values and
    // still expect zero writes.
    explicit Kept(const Values& values) { settings.values = values; }
    MemorySettingsStore settings;
};

// Kept is a base, not a member, because bases are built before members: the store is already
// filled when remembered reads it.
struct Choices : Kept {
    explicit Choices(const Values& values = {})
        : Kept(values), remembered(settings), gradient(menu, remembered, &window) {}

    QAction* Item(int command) const { return FindCommand(menu, command); }

    QWidget window;
    // Members are built in the order they are declared: the menu bar needs window, and gradient
    // needs both menu and remembered. Moving one of these lines up would use an object before it
    // is built.
    QMenuBar* menu = BuildMenuBar(kMainMenu, &window);
    RememberedChoices remembered;
    GradientChoices gradient;
};

} // namespace

void TestGradientChoices::eachPickIsWrittenAndTheSpacesAreOneGroup() {
    Choices choices;
    QSignalSpy changed(&choices.gradient, &GradientChoices::changed);
    QSignalSpy remember(&choices.gradient, &GradientChoices::rememberTurnedOn);
    choices.Item(kOklabSpaceCommand)->trigger();
    QCOMPARE(choices.gradient.space(), ColorSpace::Oklab);
    QVERIFY(choices.Item(kOklabSpaceCommand)->isChecked());
    QVERIFY(!choices.Item(kRgbSpaceCommand)->isChecked());
    QCOMPARE(choices.settings.values.value(QStringLiteral("space")), QStringLiteral("oklab"));
    choices.Item(kMirrorCommand)->trigger();
    QVERIFY(choices.gradient.mirror());
    QCOMPARE(choices.settings.values.value(QStringLiteral("mirror")), QStringLiteral("true"));
    // One signal for the OKLab pick and one for Mirror.
    QCOMPARE(changed.count(), 2);
    // Remember changes no gradient; turned on, it asks for the colours.
    choices.Item(kRememberColorsCommand)->trigger();
    QCOMPARE(remember.count(), 1);
    choices.Item(kRememberColorsCommand)->trigger();
    // Turning Remember off again does not ask for the colours, so the count stays at 1.
    QCOMPARE(remember.count(), 1);
    QCOMPARE(choices.settings.values.value(QStringLiteral("rememberColors")),
             QStringLiteral("false"));
    QCOMPARE(changed.count(), 2);
    // Four picks, four writes: space, mirror, then rememberColors as true and as false.
    QCOMPARE(choices.settings.writes, 4);
}

void TestGradientChoices::marksWhatAnEarlierRunChoseAndWritesNothing() {
    Choices choices({{QStringLiteral("space"), QStringLiteral("hsv-long")},
                     {QStringLiteral("mirror"), QStringLiteral("true")},
                     {QStringLiteral("rememberColors"), QStringLiteral("true")}});
    QCOMPARE(choices.gradient.space(), ColorSpace::HsvLong);
    QVERIFY(choices.gradient.mirror());
    QVERIFY(choices.Item(kHsvLongSpaceCommand)->isChecked());
    QVERIFY(!choices.Item(kRgbSpaceCommand)->isChecked());
    QVERIFY(choices.Item(kMirrorCommand)->isChecked());
    QVERIFY(choices.Item(kRememberColorsCommand)->isChecked());
    // Marking the menu from kept values must not pass for a pick by the user, which would write
    // them back.
    QCOMPARE(choices.settings.writes, 0);
    // With nothing kept, the first space alone is marked.
    const Choices fresh;
    QCOMPARE(fresh.gradient.space(), ColorSpace::Rgb);
    for (const ColorSpace space : kColorSpaces) {
        QCOMPARE(fresh.Item(SpaceCommandOf(space))->isChecked(), space == ColorSpace::Rgb);
    }
    QVERIFY(!fresh.Item(kMirrorCommand)->isChecked());
    QVERIFY(!fresh.Item(kRememberColorsCommand)->isChecked());
}

void TestGradientChoices::aPresetIsOneChange() {
    Choices choices;
    QSignalSpy changed(&choices.gradient, &GradientChoices::changed);
    // Both values differ from the defaults, RGB and no mirror, yet the pair has to give a single
    // changed().
    choices.gradient.Choose(ColorSpace::Oklch, true);
    QCOMPARE(changed.count(), 1);
    QVERIFY(choices.Item(kOklchSpaceCommand)->isChecked());
    QVERIFY(choices.Item(kMirrorCommand)->isChecked());
    QCOMPARE(choices.settings.values.value(QStringLiteral("space")), QStringLiteral("oklch"));
    // The next run starts with them.
    const RememberedChoices next(choices.settings);
    // A second reader on the same store stands for the next run, so this checks the written text
    // can be read back.
    QCOMPARE(next.choices().space, ColorSpace::Oklch);
    QVERIFY(next.choices().mirror);
}

} // namespace hueloom

QTEST_MAIN(hueloom::TestGradientChoices)
#include "test_gradient_choices.moc"
