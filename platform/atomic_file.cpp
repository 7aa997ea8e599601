#include "platform/atomic_file.h"

#include <QSaveFile>

namespace hueloom {

// Unbuffered, so that a short write shows at once: through Qt's buffer, a
// disk that fills up part way through made commit() report success over a
// cut-off file. A short write is tried again for the rest, which then fails
// with the reason (a full disk, say).
QString WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return file.errorString();
    }
    for (qsizetype written = 0; written < bytes.size();) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0) {
            const QString error = file.errorString();
            file.cancelWriting();
            return error;
        }
        written += count;
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return {};
}

} // namespace hueloom
