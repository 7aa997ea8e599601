// The gradient's stops in the window: the First and the Last color are its
// ends, and Settings > Colors... edits the whole list beside the editor.
#include "app/color_stops_dialog.h"
#include "app/main_dialog.h"
#include "platform/colors.h"
#include "platform/hex_field.h"
#include "platform/menu_template.h"
#include "platform/trackbar.h"

#include <QMenuBar>
#include <QSignalBlocker>

namespace hueloom {

std::vector<Rgb> CMainDialog::Stops() const {
    std::vector<Rgb> stops{m_firstColor};
    stops.insert(stops.end(), m_middleStops.begin(), m_middleStops.end());
    stops.push_back(m_lastColor);
    return stops;
}

// The ends go into their fields, written quietly since an update would parse
// the field being edited; a field whose text already stands for its colour
// keeps the text as typed. The sliders, swatch and ramps follow when an end is
// being edited.
void CMainDialog::SetStops(const std::vector<Rgb>& stops) {
    m_firstColor = stops.front();
    m_lastColor = stops.back();
    m_middleStops.assign(stops.begin() + 1, stops.end() - 1);
    for (HexField* field : {m_firstHexEdit, m_lastHexEdit}) {
        const Rgb color = field == m_firstHexEdit ? m_firstColor : m_lastColor;
        if (field->Color() != color) {
            const QSignalBlocker quiet(field);
            field->SetText(HexText(color));
        }
    }
    const Rgb* edited = m_activeHexEdit == m_firstHexEdit  ? &m_firstColor
                        : m_activeHexEdit == m_lastHexEdit ? &m_lastColor
                                                           : nullptr;
    if (edited != nullptr) {
        MoveTrackbarsTo(*edited);
        DrawSwatchAndRamps(edited->red, edited->green, edited->blue, 0);
    }
    SyncColorsDialog();
    UpdateLengthStatus();
}

// After the editor's own handlers, so that the dialog shows the new colours.
void CMainDialog::ConnectStopsEvents() {
    connect(FindCommand(m_menu, kColorsCommand), &QAction::triggered, this, &CMainDialog::OnColors);
    for (HexField* field : {m_firstHexEdit, m_lastHexEdit}) {
        connect(field, &QPlainTextEdit::textChanged, this, &CMainDialog::SyncColorsDialog);
    }
    for (Trackbar* slider : {m_redSlider, m_greenSlider, m_blueSlider}) {
        connect(slider, &Trackbar::UserScrolled, this, &CMainDialog::SyncColorsDialog);
    }
    for (const ColorSpace space : kColorSpaces) {
        connect(FindCommand(m_menu, SpaceCommandOf(space)), &QAction::triggered, this,
                &CMainDialog::SyncColorsDialog);
    }
    connect(FindCommand(m_menu, kMirrorCommand), &QAction::triggered, this,
            &CMainDialog::SyncColorsDialog);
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
        m_colorsDialog->SetGradient(Stops(), m_colorSpace, m_mirror);
    }
}

} // namespace hueloom
