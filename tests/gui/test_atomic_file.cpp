// Saving a file whole or not at all.
#include "platform/atomic_file.h"
#include "support/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace hueloom {
namespace {

// A file that cannot be opened gives a marker text, so it is not mistaken for an empty one.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The file is closed when the function returns, so the bytes are on disk for the next reader.
void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// The tests rely on WriteFileAtomically returning an empty string on success and an error text on
// failure.
class TestAtomicFile : public QObject {
    Q_OBJECT

private slots:
    void writesANewFileAndReplacesAnOldOne();
    void aFailedWriteKeepsTheOldFile();
    void aMissingFolderIsReported();
};

void TestAtomicFile::writesANewFileAndReplacesAnOldOne() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("out.html"));
    QCOMPARE(WriteFileAtomically(path, "first"), QString());
    QCOMPARE(Contents(path), QByteArray("first"));
    QCOMPARE(WriteFileAtomically(path, "second, longer"), QString());
    QCOMPARE(Contents(path), QByteArray("second, longer"));
    // The listing shows that neither save left a temporary file behind.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("out.html")});
}

void TestAtomicFile::aFailedWriteKeepsTheOldFile() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("out.html"));
    Put(path, "old page");
    QString error;
    {
        // The 4096 bytes exceed the limit of 64, so the write has to fail. The limit object lives
        // only in this block, and the checks run after it is gone.
        const testing::FileSizeLimit limit(64);
        error = WriteFileAtomically(path, QByteArray(4096, 'x'));
    }
    QVERIFY(!error.isEmpty());
    QCOMPARE(Contents(path), QByteArray("old page"));
    // Nothing half-written is left beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("out.html")});
}

void TestAtomicFile::aMissingFolderIsReported() {
    QTemporaryDir folder;
    // The subfolder is never created, and the save must not create it to succeed.
    const QString path = folder.filePath(QStringLiteral("missing/out.html"));
    QVERIFY(!WriteFileAtomically(path, "page").isEmpty());
    QVERIFY(!QFile::exists(path));
}

} // namespace hueloom

// Runs with a QCoreApplication only, as nothing here needs a window.
QTEST_GUILESS_MAIN(hueloom::TestAtomicFile)
#include "test_atomic_file.moc"
