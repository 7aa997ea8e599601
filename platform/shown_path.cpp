/*
 * Turns the separators native first, then isolates the result as UTF-8 text.
 */
#include "platform/shown_path.h"

#include "core/bidi_isolate.h"

#include <QDir>

namespace hueloom {

QString ShownPath(const QString& path) {
    return QString::fromStdString(Isolated(QDir::toNativeSeparators(path).toStdString()));
}

} // namespace hueloom
