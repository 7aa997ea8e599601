#include "platform/text_advances.h"

namespace hueloom {

TextAdvances::TextAdvances(const QFont& font) : m_metrics(font) {}

int TextAdvances::Of(const QString& text) {
    const auto known = m_known.constFind(text);
    if (known != m_known.constEnd()) {
        return *known;
    }
    const int advance = m_metrics.horizontalAdvance(text);
    m_known.insert(text, advance);
    return advance;
}

} // namespace hueloom
