#include "platform/atomic_file.h"

#include <QFile>
#include <QSaveFile>
#include <sys/stat.h>

namespace hueloom {

namespace {

// Writes all of `bytes`; a short write is tried again for the rest, which
// then fails with the reason (a full disk, say).
bool WriteAll(QFileDevice& file, const QByteArray& bytes) {
    for (qsizetype written = 0; written < bytes.size();) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0) {
            return false;
        }
        written += count;
    }
    return true;
}

} // namespace

SaveTarget SaveTargetAt(const QString& path) {
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0) {
        return SaveTarget::Nothing;
    }
    if (!S_ISREG(status.st_mode)) {
        return SaveTarget::NotAFile;
    }
    return status.st_nlink > 1 ? SaveTarget::FileWithOtherNames : SaveTarget::File;
}

// Unbuffered, so that a short write shows at once: through Qt's buffer, a
// disk that fills up part way through made commit() report success over a
// cut-off file.
QString WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return file.errorString();
    }
    if (!WriteAll(file, bytes)) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return {};
}

QString WriteFileInPlace(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) ||
        !WriteAll(file, bytes) || !file.flush()) {
        return file.errorString();
    }
    file.close();
    return file.error() == QFileDevice::NoError ? QString() : file.errorString();
}

} // namespace hueloom
