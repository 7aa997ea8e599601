#pragma once

#include <QString>

namespace hueloom {

// Qt's text fields keep a line break as one character; the program reads and
// writes their texts with CR LF for each break, as Windows edit fields do.
QString WithCrLfBreaks(const QString& qtText);
QString WithQtBreaks(const QString& crLfText);

} // namespace hueloom
