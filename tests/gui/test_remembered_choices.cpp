// The window's remembered choices on their own, without the window: what one
// run writes, the next reads back as one value, and the colours are kept only
// while Remember is on.
#include "app/remembered_choices.h"
#include "support/memory_settings_store.h"

#include <QDir>
#include <QTest>

namespace hueloom {

using testing::MemorySettingsStore;

// Runs RememberedChoices over an in-memory store, with no window. The store is declared before the
// objects that use it, so a second RememberedChoices built on the same store plays the part of the
// next run. The tests look from both sides: at what the object gives back through its getters, and
// at which keys and how many writes reached the store.
class TestRememberedChoices : public QObject {
    Q_OBJECT

private slots:
    void nothingKeptReadsAsTheDefaultsAndWritesNothing();
    void theNextRunReadsWhatThisOneChose();
    void colorsAreKeptOnlyWhileRememberIsOn();
};

void TestRememberedChoices::nothingKeptReadsAsTheDefaultsAndWritesNothing() {
    MemorySettingsStore settings;
    const RememberedChoices remembered(settings);
    QCOMPARE(remembered.choices().space, ColorSpace::Rgb);
    QVERIFY(!remembered.choices().mirror);
    QVERIFY(!remembered.choices().rememberColors);
    QVERIFY(remembered.choices().saveFolder.isEmpty());
    QVERIFY(remembered.choices().picture == PictureChoice());
    QCOMPARE(remembered.keptLanguage(), nullptr);
    QVERIFY(!remembered.keptColors());
    // Counted last, so it covers the constructor and the getters called above: reading defaults
    // must not put them into the store.
    QCOMPARE(settings.writes, 0);
}

void TestRememberedChoices::theNextRunReadsWhatThisOneChose() {
    MemorySettingsStore settings;
    const std::vector<Rgb> stops{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    const PictureChoice picture{2, true, true, QSize(640, 200), 90};
    {
        // The inner scope ends this object before the next one is built, so what is read below can
        // only have come through the store.
        RememberedChoices remembered(settings);
        remembered.SetLanguage(kLanguages.back());
        remembered.SetSpace(kColorSpaces.back());
        remembered.SetMirror(true);
        remembered.SetRememberColors(true);
        remembered.KeepColors(stops, {10, 11, 12}, GradientDirection::TopToBottom);
        remembered.SetSaveFolder(QDir::tempPath());
        remembered.SetPicture(picture);
        QCOMPARE(remembered.choices().space, kColorSpaces.back());
        QVERIFY(remembered.choices().picture == picture);
    }
    const RememberedChoices next(settings);
    // Compares addresses: the kept language must come back as the very entry of kLanguages, and
    // null means none was kept.
    QCOMPARE(next.keptLanguage(), &kLanguages.back());
    QCOMPARE(next.choices().space, kColorSpaces.back());
    QVERIFY(next.choices().mirror);
    QVERIFY(next.choices().rememberColors);
    QCOMPARE(next.choices().saveFolder, QDir::tempPath());
    QVERIFY(next.choices().picture == picture);
    QVERIFY(next.keptColors());
    QCOMPARE(next.keptColors()->stops, stops);
    QCOMPARE(next.keptColors()->background, (Rgb{10, 11, 12}));
    QCOMPARE(next.keptColors()->direction, GradientDirection::TopToBottom);
}

// Off forgets what was kept, and keeping then writes nothing; a two-colour
// gradient leaves no key for the stops between.
void TestRememberedChoices::colorsAreKeptOnlyWhileRememberIsOn() {
    MemorySettingsStore settings;
    RememberedChoices remembered(settings);
    remembered.SetRememberColors(true);
    remembered.KeepColors({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, {10, 11, 12}, std::nullopt);
    // Only the stop between the ends goes under this key: {4, 5, 6} becomes two hex digits a
    // channel, 040506.
    QCOMPARE(settings.values.value(QStringLiteral("middleColors")), QStringLiteral("040506"));
    QVERIFY(!settings.values.contains(QStringLiteral("direction")));
    remembered.KeepColors({{1, 2, 3}, {7, 8, 9}}, {10, 11, 12}, GradientDirection::LeftToRight);
    // The second call has to remove the key left by the first, or the next run would read three
    // stops where two were chosen.
    QVERIFY(!settings.values.contains(QStringLiteral("middleColors")));
    QVERIFY(RememberedChoices(settings).keptColors());

    remembered.SetRememberColors(false);
    QCOMPARE(settings.values.keys(), QStringList{QStringLiteral("rememberColors")});
    // Taken after the switch-off, which itself changes the store, so the comparison below sees
    // only what KeepColors does.
    const int writes = settings.writes;
    remembered.KeepColors({{1, 2, 3}, {7, 8, 9}}, {10, 11, 12}, GradientDirection::LeftToRight);
    QCOMPARE(settings.writes, writes);
    QVERIFY(!RememberedChoices(settings).keptColors());
}

} // namespace hueloom

QTEST_MAIN(hueloom::TestRememberedChoices)
#include "test_remembered_choices.moc"
