// The gradient's stops in the window: the First and the Last color are its
// ends, and Settings > Colors... edits the whole list beside the editor.
#include "app/color_editor.h"
#include "app/color_stops_dialog.h"
#include "app/gradient_choices.h"
#include "app/main_dialog.h"
#include "platform/menu_template.h"

#include <QMenuBar>
#include <algorithm>

namespace hueloom {

std::vector<Rgb> CMainDialog::Stops() const {
    return m_colors->Stops();
}

void CMainDialog::SetStops(const std::vector<Rgb>& stops) {
    m_colors->SetStops(stops);
    SyncColorsDialog();
    UpdateLengthStatus();
}

// After the editor's own handlers, so that the dialog shows the new colours.
void CMainDialog::ConnectStopsEvents() {
    connect(FindCommand(m_menu, kColorsCommand), &QAction::triggered, this, &CMainDialog::OnColors);
    connect(m_colors, &ColorEditor::Edited, this, &CMainDialog::SyncColorsDialog);
    connect(m_gradient, &GradientChoices::changed, this, &CMainDialog::SyncColorsDialog);
}

// The whole list of stops turns round: the two ends change places, and the
// stops between them go the other way.
void CMainDialog::OnSwapColors() {
    std::vector<Rgb> stops = Stops();
    std::reverse(stops.begin(), stops.end());
    SetStops(stops);
}

// One dialog, made when first asked for and kept; asking again brings it up.
void CMainDialog::OnColors() {
    if (m_colorsDialog == nullptr) {
        m_colorsDialog = new ColorStopsDialog(this);
        connect(m_colorsDialog, &ColorStopsDialog::StopsEdited, this, &CMainDialog::SetStops);
    }
    SyncColorsDialog();
    m_colorsDialog->show();
    // Queued: the menu that chose the command gives the focus back to this
    // window as it closes, after the command has run.
    QMetaObject::invokeMethod(
        m_colorsDialog,
        [dialog = m_colorsDialog] {
            dialog->raise();
            dialog->activateWindow();
        },
        Qt::QueuedConnection);
}

void CMainDialog::SyncColorsDialog() {
    if (m_colorsDialog != nullptr) {
        m_colorsDialog->SetGradient(Stops(), m_gradient->space(), m_gradient->mirror());
    }
}

} // namespace hueloom
