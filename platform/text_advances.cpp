#include "platform/text_advances.h"

namespace hueloom {

TextAdvances::TextAdvances(const QFont& font) : m_metrics(font) {}

int TextAdvances::Of(const QString& text) {
    const auto known = m_known.constFind(text);
    if (known != m_known.constEnd()) {
        return *known;
    }
    // Qt moves a tab on to the next tab stop; in the preview a tab is one
    // character like any other and takes one cell, as a blank does.
    const int advance =
        m_metrics.horizontalAdvance(text == QLatin1String("\t") ? QStringLiteral(" ") : text);
    m_known.insert(text, advance);
    return advance;
}

} // namespace hueloom
