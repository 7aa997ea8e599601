#pragma once

#include "core/text_block.h"

#include <QStringList>
#include <string>
#include <vector>

namespace hueloom {

class TextBox;

// The text box's lines 0 to 13 as the box displays them, as the engine's
// block. The status line reads it on every key, and a key changes one line at
// most: the block follows from those lines alone, so it is made again only
// when one differs from the last read's, and only that line is converted.
class BoxBlock {
public:
    const TextBlock& Read(const TextBox& box);

private:
    bool m_read = false;
    QStringList m_lines;
    std::vector<std::string> m_utf8; // each of m_lines for the engine
    TextBlock m_block;
};

} // namespace hueloom
