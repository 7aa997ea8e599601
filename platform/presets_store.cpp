/*
 * Reads and replaces the presets file as a whole, with a lock file to keep two running programs
 * from losing each other's changes. Read and Write do not take the lock themselves, so a change
 * has to call Lock before its Read and Unlock after its Write. Failures come back as texts, and an
 * empty one means success.
 */
#include "platform/presets_store.h"

#include "core/presets_file.h"
#include "platform/atomic_file.h"
#include "platform/shown_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace hueloom {

QString FilePresetsStore::DefaultPath() {
    return QString::fromStdString(PresetsFilePath(
        qEnvironmentVariable("XDG_CONFIG_HOME").toStdString(), QDir::homePath().toStdString()));
}

FilePresetsStore::FilePresetsStore(const QString& path)
    : m_path(path), m_lock(path + QStringLiteral(".lock")) {}

QByteArray FilePresetsStore::Read(QString& problem) const {
    return ReadPresetsFile(m_path, problem, true);
}

QString FilePresetsStore::Write(const QByteArray& bytes) {
    const QString folder = Folder();
    if (!QDir().mkpath(folder)) {
        //: Why the presets could not be written; %1 is a folder.
        return QCoreApplication::translate("hueloom::PresetsStore", "cannot make the folder %1")
            .arg(ShownPath(folder));
    }
    return WriteFileAtomically(m_path, bytes);
}

void FilePresetsStore::Lock() {
    // The lock file lies in this folder, which may not exist before the first write.
    QDir().mkpath(Folder());
    // A wait of 0 returns at once, so Waiting runs before the blocking call below and only when
    // another holder has the lock.
    if (!m_lock.tryLock(0) && m_lock.error() == QLockFile::LockFailedError) {
        Waiting();
        // A lock whose Hueloom has ended, or that is older than any change
        // takes, is taken over, so this waits for a live change only.
        m_lock.lock();
    }
}

void FilePresetsStore::Unlock() {
    // Does nothing when Lock went ahead without getting the lock.
    m_lock.unlock();
}

QString FilePresetsStore::Folder() const {
    return QFileInfo(m_path).absolutePath();
}

QByteArray ReadPresetsFile(const QString& path, QString& problem, bool missingIsEmpty) {
    problem.clear();
    const QFileInfo info(path);
    // A symbolic link whose target is gone counts as missing too.
    if (!info.exists()) {
        if (!missingIsEmpty) {
            problem = QCoreApplication::translate("hueloom::PresetsStore", "there is no such file");
        }
        return {};
    }
    if (!info.isFile()) {
        problem = QCoreApplication::translate("hueloom::PresetsStore", "it is not a regular file");
        return {};
    }
    if (info.size() > static_cast<qint64>(kLargestPresetsFile)) {
        problem = QCoreApplication::translate("hueloom::PresetsStore", "it is larger than 256 KiB");
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = file.errorString();
        return {};
    }
    // The size checked above may have grown since.
    QByteArray bytes = file.read(static_cast<qint64>(kLargestPresetsFile) + 1);
    // The read asked for one byte above the limit, which is enough to show that the file outgrew
    // it.
    if (bytes.size() > static_cast<qsizetype>(kLargestPresetsFile)) {
        problem = QCoreApplication::translate("hueloom::PresetsStore", "it is larger than 256 KiB");
        return {};
    }
    return bytes;
}

} // namespace hueloom
