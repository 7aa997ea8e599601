#include "view/displayed_block.h"

#include "platform/text_box.h"

#include <QByteArray>
#include <vector>

namespace hueloom {
namespace {

constexpr int kLinesRead = 14;

// A displayed line as UTF-8 for the engine. The HTML goes to the clipboard as
// text, which a NUL would cut short for most programs that paste it, and UTF-8
// has no form for half a surrogate pair (Qt would write '?'); each becomes
// U+FFFD, the usual stand-in, so every character still gets its element.
QByteArray ClipboardSafeUtf8(QString line) {
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c.isHighSurrogate() && i + 1 < line.size() && line.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate() || c.isNull()) {
            line[i] = QChar::ReplacementCharacter;
        }
    }
    return line.toUtf8();
}

} // namespace

TextBlock ReadDisplayedBlock(const TextBox& box) {
    std::vector<QByteArray> utf8;
    utf8.reserve(kLinesRead);
    for (int line = 0; line < kLinesRead; ++line) {
        utf8.push_back(ClipboardSafeUtf8(box.DisplayedLine(line)));
    }
    std::vector<std::string_view> lines;
    lines.reserve(utf8.size());
    for (const QByteArray& line : utf8) {
        lines.emplace_back(line.constData(), line.size());
    }
    return TextBlock::FromLines(lines);
}

} // namespace hueloom
