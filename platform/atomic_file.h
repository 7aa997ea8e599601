#pragma once

#include <QByteArray>
#include <QString>

namespace hueloom {

// What stands where a file is to be saved, links followed.
enum class SaveTarget {
    Nothing,            // a new file
    File,               // a file with this one name
    FileWithOtherNames, // a file with other names too (hard links)
    NotAFile,           // a pipe, a device, a socket or a folder
};
SaveTarget SaveTargetAt(const QString& path);

// Writes `bytes` to `path` whole or not at all: they go into a new file beside
// it, which takes the old one's place only once it is complete, so a failed
// write leaves the old file as it was; the new file keeps the old one's
// permissions. Returns why it failed, or an empty text.
QString WriteFileAtomically(const QString& path, const QByteArray& bytes);

// Writes `bytes` over the file at `path` where it stands, so that every name
// of it shows them; a failed write can leave it cut short. Returns why it
// failed, or an empty text.
QString WriteFileInPlace(const QString& path, const QByteArray& bytes);

} // namespace hueloom
