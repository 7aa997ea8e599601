#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QString>

namespace hueloom {

// The advance width of texts in one font, each distinct text measured once:
// a preview asks for the same few characters hundreds of times, and every
// measurement shapes its text anew.
class TextAdvances {
public:
    explicit TextAdvances(const QFont& font);

    int Of(const QString& text);

private:
    QFontMetrics m_metrics;
    QHash<QString, int> m_known;
};

} // namespace hueloom
