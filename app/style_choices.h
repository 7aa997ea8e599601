#pragma once

#include "core/text_styles.h"

#include <QObject>

class QMenuBar;

namespace hueloom {

class SettingsStore;

// Settings > Style: bold, italic, underline and strikethrough, each a check
// item of its own, all off until the user chooses one; each is remembered
// when chosen.
class StyleChoices : public QObject {
    Q_OBJECT

public:
    StyleChoices(QMenuBar* menu, SettingsStore& settings, QObject* parent);

    const TextStyles& styles() const { return m_styles; }

signals:
    void changed();

private:
    void ReadRemembered();
    void OnToggled(const TextStyleInfo& style, bool on);

    QMenuBar* m_menu;
    SettingsStore& m_settings;
    TextStyles m_styles;
};

} // namespace hueloom
