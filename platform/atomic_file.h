#pragma once

#include <QByteArray>
#include <QString>

namespace hueloom {

// Writes `bytes` to `path` whole or not at all: they go into a new file beside
// it, which takes the old one's place only once it is complete, so a failed
// write leaves the old file as it was. Returns why it failed, or an empty text.
QString WriteFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace hueloom
