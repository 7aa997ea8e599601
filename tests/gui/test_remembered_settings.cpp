// Remembered values read back as written, and anything else reads as nothing,
// so that a damaged or hostile settings file gives the defaults.
#include "app/remembered_settings.h"
#include "support/memory_settings_store.h"

#include <QTest>
#include <limits>

namespace hueloom {

using testing::MemorySettingsStore;

// Tests the typed read and write functions that sit between the settings store and its plain
// texts. One test writes each kind of value and reads it back, sometimes looking at the stored
// text in between. The other puts a text straight into the store, past the write functions, and
// expects all four readers to give nullopt for it. Both use a single key, so a reader has only the
// text to judge by, not the kind of value last written there.
class TestRememberedSettings : public QObject {
    Q_OBJECT

private slots:
    void valuesReadBackAsWritten();
    void otherTextsReadAsNothing_data();
    void otherTextsReadAsNothing();
};

namespace {

constexpr QLatin1StringView kKey("key");
constexpr std::string_view kNames[] = {"oklab", "oklch"};

} // namespace

void TestRememberedSettings::valuesReadBackAsWritten() {
    MemorySettingsStore store;
    WriteFlag(store, kKey, true);
    QCOMPARE(store.values.value(kKey), QStringLiteral("true"));
    QCOMPARE(ReadFlag(store, kKey), std::optional(true));
    WriteFlag(store, kKey, false);
    QCOMPARE(ReadFlag(store, kKey), std::optional(false));
    WriteChoice(store, kKey, "oklch");
    // The result is an index into kNames, not the name: oklch is the second entry, so 1.
    QCOMPARE(ReadChoice(store, kKey, kNames), std::optional<std::size_t>(1));
    WriteNumber(store, kKey, 500);
    QCOMPARE(ReadNumber(store, kKey, 1, 100000), std::optional(500));
    // The largest length limit has ten digits; ten digits past an int are refused.
    WriteNumber(store, kKey, 1'000'000'000);
    QCOMPARE(ReadNumber(store, kKey, 0, 1'000'000'000), std::optional(1'000'000'000));
    // This is 2 to the 32nd: cut down to 32 bits it would become 0, which lies inside the range
    // asked for below, so it must be refused before any narrowing.
    store.values.insert(kKey, QStringLiteral("4294967296"));
    QCOMPARE(ReadNumber(store, kKey, 0, std::numeric_limits<int>::max()), std::nullopt);
    WriteColor(store, kKey, Rgb{0x0A, 0xBC, 0xFF});
    QCOMPARE(store.values.value(kKey), QStringLiteral("0ABCFF"));
    QCOMPARE(ReadColor(store, kKey), std::optional(Rgb{0x0A, 0xBC, 0xFF}));
}

void TestRememberedSettings::otherTextsReadAsNothing_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("missing") << QString();
    QTest::newRow("empty") << QString(QLatin1StringView(""));
    QTest::newRow("other case") << QStringLiteral("TRUE");
    QTest::newRow("blank after") << QStringLiteral("true ");
    // QStringLiteral takes its length from the literal, so the text keeps all five characters and
    // does not end at the NUL.
    QTest::newRow("a NUL inside") << QStringLiteral("tr\0ue");
    QTest::newRow("escape sequence") << QStringLiteral("\x1b]0;owned\x07");
    QTest::newRow("huge number") << QStringLiteral("99999999999999999999");
    QTest::newRow("negative") << QStringLiteral("-5");
    // Above the limit of 100000 used below, and seven digits long because six, as in 100001, would
    // read as a colour.
    QTest::newRow("number out of range") << QStringLiteral("1000001");
    QTest::newRow("lower-case hex") << QStringLiteral("ff0000");
    QTest::newRow("seven digits") << QStringLiteral("FF00000");
    QTest::newRow("hex with a sign") << QStringLiteral("#FF0000");
    QTest::newRow("a name with more") << QStringLiteral("oklab\nmirror=true");
}

void TestRememberedSettings::otherTextsReadAsNothing() {
    QFETCH(QString, text);
    MemorySettingsStore store;
    // A null text stands for a key that is not in the store at all, so nothing is inserted for it.
    if (!text.isNull()) {
        store.values.insert(kKey, text);
    }
    QCOMPARE(ReadFlag(store, kKey), std::nullopt);
    QCOMPARE(ReadChoice(store, kKey, kNames), std::nullopt);
    QCOMPARE(ReadNumber(store, kKey, 1, 100000), std::nullopt);
    QCOMPARE(ReadColor(store, kKey), std::nullopt);
}

} // namespace hueloom

QTEST_GUILESS_MAIN(hueloom::TestRememberedSettings)
#include "test_remembered_settings.moc"
