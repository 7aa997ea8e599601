// The gradient's own commands of the Settings menu (colour space, mirror,
// swap) and the choices the program remembers between runs. Nothing here runs
// unless the user chooses it or has chosen it before: with no settings kept,
// start-up is exactly as it always was.
#include "app/color_editor.h"
#include "app/main_dialog.h"
#include "app/output_choices.h"
#include "app/remembered_settings.h"
#include "core/gradient_direction.h"
#include "core/stop_gradient.h"
#include "platform/menu_template.h"

#include <QActionGroup>
#include <QComboBox>
#include <QMenuBar>
#include <algorithm>
#include <span>

namespace hueloom {

namespace {

std::array<std::string_view, kColorSpaces.size()> SpaceNames() {
    std::array<std::string_view, kColorSpaces.size()> names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = ColorSpaceName(kColorSpaces[i]);
    }
    return names;
}

std::array<std::string_view, kLanguages.size()> LanguageSettingNames() {
    std::array<std::string_view, kLanguages.size()> names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = kLanguages[i].settingName;
    }
    return names;
}

std::vector<std::string_view> DirectionNames() {
    std::vector<std::string_view> names;
    for (const DirectionInfo& row : Directions()) {
        names.push_back(row.name);
    }
    return names;
}

} // namespace

// The spaces are one group of radio items; mirror and remember are
// check items that the template leaves unmarked.
void CMainDialog::SetUpGradientCommands() {
    auto* spaces = new QActionGroup(this);
    spaces->setExclusive(true);
    for (const ColorSpace space : kColorSpaces) {
        QAction* item = FindCommand(m_menu, SpaceCommandOf(space));
        item->setCheckable(true);
        spaces->addAction(item);
    }
    FindCommand(m_menu, kMirrorCommand)->setCheckable(true);
    FindCommand(m_menu, kRememberColorsCommand)->setCheckable(true);
}

void CMainDialog::ReadRememberedSettings() {
    if (const auto language =
            ReadChoice(m_settings, setting_keys::kLanguage, LanguageSettingNames())) {
        // The first is on already.
        if (*language != 0) {
            OnLanguage(kLanguages[*language]);
        }
    }
    if (const auto space = ReadChoice(m_settings, setting_keys::kSpace, SpaceNames())) {
        m_colorSpace = kColorSpaces[*space];
    }
    m_mirror = ReadFlag(m_settings, setting_keys::kMirror).value_or(false);
    m_rememberColors = ReadFlag(m_settings, setting_keys::kRememberColors).value_or(false);
    FindCommand(m_menu, SpaceCommandOf(m_colorSpace))->setChecked(true);
    FindCommand(m_menu, kMirrorCommand)->setChecked(m_mirror);
    FindCommand(m_menu, kRememberColorsCommand)->setChecked(m_rememberColors);
    m_saveFolder = ReadFolder(m_settings, setting_keys::kSaveFolder).value_or(QString());
    ReadRememberedPicture();
    m_output->ReadRememberedOutput();
    if (m_rememberColors) {
        ReadRememberedColors();
    }
}

// Colours and direction that were kept replace the defaults only when all of
// them read back whole; then the editor shows them as start-up shows its own.
void CMainDialog::ReadRememberedColors() {
    const auto first = ReadColor(m_settings, setting_keys::kFirstColor);
    const auto last = ReadColor(m_settings, setting_keys::kLastColor);
    const auto background = ReadColor(m_settings, setting_keys::kBackgroundColor);
    const auto direction = ReadChoice(m_settings, setting_keys::kDirection, DirectionNames());
    const auto middle = ReadColors(m_settings, setting_keys::kMiddleColors, kMaxStops - 2);
    if (!first || !last || !background || !direction || !middle) {
        return;
    }
    std::vector<Rgb> stops{*first};
    stops.insert(stops.end(), middle->begin(), middle->end());
    stops.push_back(*last);
    m_colors->ShowKeptColors(stops, *background);
    m_directionList->setCurrentIndex(static_cast<int>(*direction));
}

void CMainDialog::RememberLanguage() {
    WriteChoice(m_settings, setting_keys::kLanguage,
                LanguageTagged(m_language.toStdString()).settingName);
}

void CMainDialog::OnColorSpace(ColorSpace space) {
    m_colorSpace = space;
    WriteChoice(m_settings, setting_keys::kSpace, ColorSpaceName(space));
    UpdateLengthStatus();
}

void CMainDialog::OnMirror() {
    m_mirror = FindCommand(m_menu, kMirrorCommand)->isChecked();
    WriteFlag(m_settings, setting_keys::kMirror, m_mirror);
    UpdateLengthStatus();
}

// The whole list of stops turns round: the two ends change places, and the
// stops between them go the other way.
void CMainDialog::OnSwapColors() {
    std::vector<Rgb> stops = Stops();
    std::reverse(stops.begin(), stops.end());
    SetStops(stops);
}

void CMainDialog::OnRememberColors() {
    m_rememberColors = FindCommand(m_menu, kRememberColorsCommand)->isChecked();
    WriteFlag(m_settings, setting_keys::kRememberColors, m_rememberColors);
    if (m_rememberColors) {
        RememberColorsAndDirection();
        return;
    }
    for (const QLatin1StringView key :
         {setting_keys::kFirstColor, setting_keys::kLastColor, setting_keys::kBackgroundColor,
          setting_keys::kDirection, setting_keys::kMiddleColors}) {
        m_settings.Remove(key);
    }
}

// Kept at each Start and when the window ends, not at every slider step.
void CMainDialog::RememberColorsAndDirection() {
    if (!m_rememberColors) {
        return;
    }
    const std::vector<Rgb> stops = Stops();
    WriteColor(m_settings, setting_keys::kFirstColor, stops.front());
    WriteColor(m_settings, setting_keys::kLastColor, stops.back());
    // A two-colour gradient keeps the file as it always was.
    if (stops.size() == 2) {
        m_settings.Remove(setting_keys::kMiddleColors);
    } else {
        WriteColors(m_settings, setting_keys::kMiddleColors,
                    std::span(stops).subspan(1, stops.size() - 2));
    }
    WriteColor(m_settings, setting_keys::kBackgroundColor, BackgroundColor());
    if (const auto direction = DirectionAt(m_directionList->currentIndex())) {
        WriteChoice(m_settings, setting_keys::kDirection,
                    Directions()[static_cast<std::size_t>(*direction)].name);
    }
}

} // namespace hueloom
