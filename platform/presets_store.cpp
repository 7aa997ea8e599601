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

QByteArray FilePresetsStore::Read(QString& problem) const {
    return ReadPresetsFile(m_path, problem, true);
}

QString FilePresetsStore::Write(const QByteArray& bytes) {
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder)) {
        //: Why the presets could not be written; %1 is a folder.
        return QCoreApplication::translate("hueloom::PresetsStore", "cannot make the folder %1")
            .arg(ShownPath(folder));
    }
    return WriteFileAtomically(m_path, bytes);
}

QByteArray ReadPresetsFile(const QString& path, QString& problem, bool missingIsEmpty) {
    problem.clear();
    const QFileInfo info(path);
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
    if (bytes.size() > static_cast<qsizetype>(kLargestPresetsFile)) {
        problem = QCoreApplication::translate("hueloom::PresetsStore", "it is larger than 256 KiB");
        return {};
    }
    return bytes;
}

} // namespace hueloom
