// The settings file: read once, written on change, and never a reason for the
// program to stop, whatever is found at its place.
#include "platform/file_settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace hueloom {

// Exercises FileSettingsStore against real files and folders on disk. Each test builds a store on
// Path(), reads or changes settings through it, then judges the result by opening another store on
// the same path or by looking at the folder itself. Since a store takes in the file when it is
// built, the order matters: a test puts its starting file in place first and creates the store
// after. The only state the tests share is the temporary folder, which init() replaces.
class TestSettingsStore : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // a file left by another.
    void init();
    void pathFollowsTheXdgConfigFolder_data();
    void pathFollowsTheXdgConfigFolder();
    void nothingIsWrittenUntilASettingChanges();
    void aChangeIsWrittenAndReadBackByTheNextStart();
    void aChangeKeepsWhatElseTheFileHolds();
    void theLastChoiceOfTwoWindowsIsKept();
    void onlyPlainTextsAreRead();
    void unreadableFilesGiveNothingAndAreReplacedOnChange_data();
    void unreadableFilesGiveNothingAndAreReplacedOnChange();
    void anUnwritableFolderKeepsTheChangeInMemory();

private:
    // The Hueloom folder in this path does not exist at first: WriteFile() creates it, or the
    // store has to.
    QString Path() const { return m_folder->path() + QStringLiteral("/Hueloom/Hueloom.conf"); }
    void WriteFile(const QByteArray& bytes) const;

    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestSettingsStore::init() {
    // Assigning the new folder destroys the old QTemporaryDir, which deletes its contents from
    // disk.
    m_folder = std::make_unique<QTemporaryDir>();
}

// The bytes are on disk when this returns, because the QFile closes as it goes out of scope; a
// store built on the next line can read them.
void TestSettingsStore::WriteFile(const QByteArray& bytes) const {
    QDir().mkpath(QFileInfo(Path()).path());
    QFile file(Path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void TestSettingsStore::pathFollowsTheXdgConfigFolder_data() {
    QTest::addColumn<QByteArray>("xdgConfigHome");
    QTest::addColumn<QString>("expected");
    const QString home = QDir::homePath();
    QTest::newRow("set") << QByteArray("/srv/conf")
                         << QStringLiteral("/srv/conf/Hueloom/Hueloom.conf");
    // A null byte array stands for a variable that is not set at all; the test tells it apart with
    // isNull().
    QTest::newRow("unset") << QByteArray()
                           << home + QStringLiteral("/.config/Hueloom/Hueloom.conf");
    QTest::newRow("relative, which the standard says to ignore")
        << QByteArray("conf") << home + QStringLiteral("/.config/Hueloom/Hueloom.conf");
}

void TestSettingsStore::pathFollowsTheXdgConfigFolder() {
    QFETCH(QByteArray, xdgConfigHome);
    QFETCH(QString, expected);
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    if (xdgConfigHome.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", xdgConfigHome);
    }
    // The path is taken while the row's value is in force and compared last, since a failing
    // QCOMPARE returns at once and would skip the line between.
    const QString path = FileSettingsStore::DefaultPath();
    qputenv("XDG_CONFIG_HOME", saved);
    QCOMPARE(path, expected);
}

// The inner block ends the store's life before the folder is checked, so a write from its
// destructor would be caught too. Removing a key that was never there counts as no change, and not
// even the Hueloom folder may appear.
void TestSettingsStore::nothingIsWrittenUntilASettingChanges() {
    {
        FileSettingsStore store(Path());
        QVERIFY(store.Value(QStringLiteral("language")).isNull());
        store.Remove(QStringLiteral("language"));
    }
    QVERIFY(QDir(m_folder->path()).isEmpty());
}

void TestSettingsStore::aChangeIsWrittenAndReadBackByTheNextStart() {
    FileSettingsStore first(Path());
    first.SetValue(QStringLiteral("language"), QStringLiteral("russian"));
    first.SetValue(QStringLiteral("space"), QStringLiteral("oklch"));
    // Written at once, not when the program ends.
    QVERIFY(QFileInfo(Path()).isFile());
    // The first store is still alive here, so the second can only find values that SetValue() had
    // already put in the file.
    FileSettingsStore second(Path());
    QCOMPARE(second.Value(QStringLiteral("language")), QStringLiteral("russian"));
    QCOMPARE(second.Value(QStringLiteral("space")), QStringLiteral("oklch"));
    second.Remove(QStringLiteral("space"));
    QVERIFY(FileSettingsStore(Path()).Value(QStringLiteral("space")).isNull());
}

void TestSettingsStore::aChangeKeepsWhatElseTheFileHolds() {
    WriteFile("[General]\nlanguage=russian\nfromANewerVersion=kept\n");
    FileSettingsStore store(Path());
    store.SetValue(QStringLiteral("mirror"), QStringLiteral("true"));
    const FileSettingsStore next(Path());
    QCOMPARE(next.Value(QStringLiteral("language")), QStringLiteral("russian"));
    QCOMPARE(next.Value(QStringLiteral("fromANewerVersion")), QStringLiteral("kept"));
    QCOMPARE(next.Value(QStringLiteral("mirror")), QStringLiteral("true"));
}

// Two programs on one file, as two windows open at once: each writes what the
// user chooses in it, also a value it read at its start, which the other has
// changed since; and a removal reaches a key that only the other wrote.
void TestSettingsStore::theLastChoiceOfTwoWindowsIsKept() {
    WriteFile("[General]\nlanguage=english\n");
    FileSettingsStore first(Path());
    FileSettingsStore second(Path());
    second.SetValue(QStringLiteral("language"), QStringLiteral("russian"));
    // The first store read english at its start and is now given english again. If it compared
    // only with its own memory it would see no change and leave the second store's russian in the
    // file.
    first.SetValue(QStringLiteral("language"), QStringLiteral("english"));
    QCOMPARE(FileSettingsStore(Path()).Value(QStringLiteral("language")),
             QStringLiteral("english"));
    second.SetValue(QStringLiteral("firstColor"), QStringLiteral("336699"));
    first.Remove(QStringLiteral("firstColor"));
    QVERIFY(FileSettingsStore(Path()).Value(QStringLiteral("firstColor")).isNull());
}

void TestSettingsStore::onlyPlainTextsAreRead() {
    // In this format an unquoted comma makes a list, so format=a, b is not a plain text while the
    // quoted space value is. The @ forms hold typed values: limit reads as null even though its
    // content looks like plain digits.
    WriteFile("[General]\nlanguage=russian\nspace=\"oklab, hsv\"\nformat=a, b\n"
              "mirror=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x10)\nlimit=@ByteArray(500)\n");
    const FileSettingsStore store(Path());
    QCOMPARE(store.Value(QStringLiteral("language")), QStringLiteral("russian"));
    QCOMPARE(store.Value(QStringLiteral("space")), QStringLiteral("oklab, hsv"));
    QVERIFY(store.Value(QStringLiteral("format")).isNull());
    QVERIFY(store.Value(QStringLiteral("mirror")).isNull());
    QVERIFY(store.Value(QStringLiteral("limit")).isNull());
}

void TestSettingsStore::unreadableFilesGiveNothingAndAreReplacedOnChange_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a pipe, which would never end") << QStringLiteral("fifo");
    QTest::newRow("a link to an endless device") << QStringLiteral("zero");
    QTest::newRow("a file far too large") << QStringLiteral("large");
    QTest::newRow("a folder") << QStringLiteral("folder");
}

void TestSettingsStore::unreadableFilesGiveNothingAndAreReplacedOnChange() {
    QFETCH(QString, kind);
    QDir().mkpath(QFileInfo(Path()).path());
    if (kind == QStringLiteral("fifo")) {
        QCOMPARE(mkfifo(QFile::encodeName(Path()).constData(), 0600), 0);
    } else if (kind == QStringLiteral("zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), Path()));
    } else if (kind == QStringLiteral("large")) {
        // The language line is valid and comes before 1,048,576 bytes of filler, so a null value
        // shows that the file was refused for its size, not for bad content.
        WriteFile("[General]\nlanguage=russian\n" + QByteArray(1 << 20, '#'));
    } else {
        QVERIFY(QDir().mkpath(Path()));
    }
    FileSettingsStore store(Path());
    QVERIFY(store.Value(QStringLiteral("language")).isNull());
    store.SetValue(QStringLiteral("language"), QStringLiteral("russian"));
    QCOMPARE(store.Value(QStringLiteral("language")), QStringLiteral("russian"));
    // A folder is not replaced by a file, so for that row only the value in memory is checked.
    if (kind != QStringLiteral("folder")) {
        // isFile() follows links, so for the device row it is true only once the link itself has
        // given way to a regular file.
        QVERIFY(QFileInfo(Path()).isFile());
        QCOMPARE(FileSettingsStore(Path()).Value(QStringLiteral("language")),
                 QStringLiteral("russian"));
    }
    QCOMPARE(QFileInfo(QStringLiteral("/dev/zero")).isFile(), false);
}

void TestSettingsStore::anUnwritableFolderKeepsTheChangeInMemory() {
    // A file where the folder should be: no folder can be made there.
    const QString blocker = m_folder->path() + QStringLiteral("/Hueloom");
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    FileSettingsStore store(Path());
    store.SetValue(QStringLiteral("space"), QStringLiteral("hsv"));
    QCOMPARE(store.Value(QStringLiteral("space")), QStringLiteral("hsv"));
    // The file in the way must survive: the store may not delete it to make room for its folder.
    QVERIFY(QFileInfo(blocker).isFile());
}

} // namespace hueloom

// The guiless main creates a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(hueloom::TestSettingsStore)
#include "test_settings_store.moc"
