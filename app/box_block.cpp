#include "app/box_block.h"

#include "core/input_rules.h"
#include "platform/text_box.h"

#include <string>
#include <string_view>
#include <vector>

namespace hueloom {
namespace {

// A displayed line as UTF-8 for the engine. UTF-8 has no form for half a
// surrogate pair (Qt would write '?'); it becomes U+FFFD, the usual stand-in,
// so every character still gets its element. NUL follows the rule that
// hueloom-html applies to the same text.
std::string EngineUtf8(QString line) {
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c.isHighSurrogate() && i + 1 < line.size() && line.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            line[i] = QChar::ReplacementCharacter;
        }
    }
    std::string utf8 = line.toStdString();
    ReplaceNuls(utf8);
    return utf8;
}

} // namespace

// At most 47 characters a line; a byte-order mark at the start of the text is
// no character of it. Lines past the text's end are empty, which the block
// leaves out.
const TextBlock& BoxBlock::Read(const TextBox& box) {
    QStringList lines = box.DisplayedLines(TextBox::kLines);
    if (m_read && lines == m_lines) {
        return m_block;
    }
    std::vector<std::string> utf8(static_cast<std::size_t>(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        utf8[at] = i < m_lines.size() && lines[i] == m_lines[i] ? std::move(m_utf8[at])
                                                                : EngineUtf8(lines[i]);
    }
    std::vector<std::string_view> views(utf8.begin(), utf8.end());
    if (!views.empty()) {
        views.front() = WithoutByteOrderMark(views.front());
    }
    m_block = TextBlock::FromLines(views);
    m_lines = std::move(lines);
    m_utf8 = std::move(utf8);
    m_read = true;
    return m_block;
}

} // namespace hueloom
