// The gradient's own commands of the Settings menu (colour space, mirror,
// swap, remember), and the window's remembered choices applied at start-up.
// Nothing here runs unless the user chooses it or has chosen it before: with
// no settings kept, start-up is exactly as it always was.
#include "app/color_editor.h"
#include "app/main_dialog.h"
#include "app/output_choices.h"
#include "core/gradient_direction.h"
#include "platform/menu_template.h"

#include <QActionGroup>
#include <QComboBox>
#include <QMenuBar>
#include <algorithm>

namespace hueloom {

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

// What an earlier run chose, applied once; the first language is on already.
void CMainDialog::ApplyRememberedChoices() {
    const LanguageInfo* language = m_remembered.keptLanguage();
    if (language != nullptr && language != &kLanguages.front()) {
        OnLanguage(*language);
    }
    const WindowChoices& choices = m_remembered.choices();
    FindCommand(m_menu, SpaceCommandOf(choices.space))->setChecked(true);
    FindCommand(m_menu, kMirrorCommand)->setChecked(choices.mirror);
    FindCommand(m_menu, kRememberColorsCommand)->setChecked(choices.rememberColors);
    m_output->ReadRememberedOutput();
    // The editor shows kept colours as start-up shows its own.
    if (const std::optional<KeptColors>& kept = m_remembered.keptColors()) {
        m_colors->ShowKeptColors(kept->stops, kept->background);
        m_directionList->setCurrentIndex(static_cast<int>(kept->direction));
    }
}

void CMainDialog::RememberLanguage() {
    m_remembered.SetLanguage(LanguageTagged(m_language.toStdString()));
}

void CMainDialog::OnColorSpace(ColorSpace space) {
    m_remembered.SetSpace(space);
    UpdateLengthStatus();
}

void CMainDialog::OnMirror() {
    m_remembered.SetMirror(FindCommand(m_menu, kMirrorCommand)->isChecked());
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
    const bool on = FindCommand(m_menu, kRememberColorsCommand)->isChecked();
    m_remembered.SetRememberColors(on);
    if (on) {
        RememberColorsAndDirection();
    }
}

// Kept at each Start and when the window ends, not at every slider step.
void CMainDialog::RememberColorsAndDirection() {
    m_remembered.KeepColors(Stops(), BackgroundColor(),
                            DirectionAt(m_directionList->currentIndex()));
}

} // namespace hueloom
