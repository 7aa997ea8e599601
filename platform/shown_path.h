#pragma once

#include <QString>

namespace hueloom {

// `path` as a message shows it: with the desktop's separators, and as an
// isolate of its own direction, so that a name written right to left, or a
// bidirectional control in it, reorders only itself and not the message
// around it.
QString ShownPath(const QString& path);

} // namespace hueloom
