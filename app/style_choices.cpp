#include "app/style_choices.h"

#include "app/remembered_settings.h"
#include "platform/menu_template.h"
#include "res/control_ids.h"

#include <QAction>
#include <QLatin1StringView>
#include <QMenuBar>
#include <QSignalBlocker>

namespace hueloom {
namespace {

// Each style's item, in the order of kTextStyles.
constexpr int kStyleCommands[] = {kBoldCommand, kItalicCommand, kUnderlineCommand, kStrikeCommand};
static_assert(std::size(kStyleCommands) == kTextStyles.size());

// A style is remembered by its own name.
QLatin1StringView KeyOf(const TextStyleInfo& style) {
    return QLatin1StringView(style.name.data(), static_cast<qsizetype>(style.name.size()));
}

} // namespace

StyleChoices::StyleChoices(QMenuBar* menu, SettingsStore& settings, QObject* parent)
    : QObject(parent), m_menu(menu), m_settings(settings) {
    ReadRemembered();
    for (std::size_t i = 0; i < kTextStyles.size(); ++i) {
        const TextStyleInfo& style = kTextStyles[i];
        connect(FindCommand(menu, kStyleCommands[i]), &QAction::toggled, this,
                [this, &style](bool on) { OnToggled(style, on); });
    }
}

// A style that does not read back whole stays off; marking it writes nothing.
void StyleChoices::ReadRemembered() {
    for (std::size_t i = 0; i < kTextStyles.size(); ++i) {
        const TextStyleInfo& style = kTextStyles[i];
        m_styles.*style.style = ReadFlag(m_settings, KeyOf(style)).value_or(false);
        FindCommand(m_menu, kStyleCommands[i])->setChecked(m_styles.*style.style);
    }
}

void StyleChoices::OnToggled(const TextStyleInfo& style, bool on) {
    m_styles.*style.style = on;
    WriteFlag(m_settings, KeyOf(style), on);
    emit changed();
}

} // namespace hueloom
