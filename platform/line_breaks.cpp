/*
 * Both functions replace breaks in a copy; text already holding CR LF would gain a second CR in
 * WithCrLfBreaks.
 */
#include "platform/line_breaks.h"

namespace hueloom {

QString WithCrLfBreaks(const QString& qtText) {
    QString text = qtText;
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

QString WithQtBreaks(const QString& crLfText) {
    QString text = crLfText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

} // namespace hueloom
