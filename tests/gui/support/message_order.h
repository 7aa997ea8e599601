#pragma once

#include <QString>
#include <QTextLayout>
#include <QtGlobal>

namespace hueloom::testing {

// A name without bidirectional controls as the messages show it: an isolate,
// so that its direction stays its own.
inline QString Isolated(const QString& name) {
    return QChar(0x2068) + name + QChar(0x2069);
}

// Whether every character of the first line of `message` outside `name`
// runs left to right where Qt lays the line out, as a message box shows it.
inline bool RestRunsLeftToRight(const QString& message, const QString& name) {
    const QString line = message.section(u'\n', 0, 0);
    QTextLayout layout(line);
    layout.beginLayout();
    QTextLine laidOut = layout.createLine();
    laidOut.setLineWidth(1e6);
    layout.endLayout();
    const qsizetype nameAt = line.indexOf(name);
    for (int at = 0; at < line.size(); ++at) {
        const QChar c = line.at(at);
        if ((at >= nameAt && at < nameAt + name.size()) || c.category() == QChar::Other_Format) {
            continue;
        }
        int cursor = at;
        const qreal leading = laidOut.cursorToX(&cursor, QTextLine::Leading);
        cursor = at;
        if (laidOut.cursorToX(&cursor, QTextLine::Trailing) <= leading) {
            qWarning("%s: right to left at %d", qPrintable(line), at);
            return false;
        }
    }
    return true;
}

} // namespace hueloom::testing
