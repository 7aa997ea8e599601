#pragma once

#include <QStringView>

namespace hueloom {

// Calls `each(codePoint, at, units)` for the code points of `text` until it
// returns false. Half a surrogate pair has no code point of its own; it
// counts as U+FFFD, which reading the box turns it into.
template <typename Each> void ForEachUtf16CodePoint(QStringView text, Each&& each) {
    for (qsizetype at = 0; at < text.size();) {
        char32_t codePoint = text.at(at).unicode();
        qsizetype units = 1;
        if (QChar::isHighSurrogate(codePoint) && at + 1 < text.size() &&
            text.at(at + 1).isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(text.at(at), text.at(at + 1));
            units = 2;
        } else if (QChar::isSurrogate(codePoint)) {
            codePoint = 0xFFFD;
        }
        if (!each(codePoint, at, units)) {
            return;
        }
        at += units;
    }
}

} // namespace hueloom
