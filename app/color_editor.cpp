// The colour editor: the radio buttons choose the slot being edited, each slot
// has its hex field, and the three sliders show and change the channels of the
// slot being edited. These handlers keep all of them, the stored colours and
// the swatch and ramps in step.
#include "app/main_dialog.h"
#include "app/swatch_and_ramps.h"
#include "platform/canvas_widget.h"
#include "platform/colors.h"
#include "platform/hex_field.h"
#include "platform/trackbar.h"

#include <QRadioButton>

namespace hueloom {
void CMainDialog::OnColorRadio() {
    struct Slot {
        QRadioButton* radio;
        HexField* field;
        const Rgb& color;
    };
    const Slot slotTable[] = {{m_firstColorRadio, m_firstHexEdit, m_firstColor},
                              {m_lastColorRadio, m_lastHexEdit, m_lastColor},
                              {m_backgroundColorRadio, m_backgroundHexEdit, m_backgroundColor}};
    for (const Slot& slot : slotTable) {
        if (!slot.radio->isChecked()) {
            continue;
        }
        const Rgb color = slot.color;
        // The active field is set before the write, so that the update the
        // write raises already reads the right field.
        m_activeHexEdit = slot.field;
        slot.field->SetText(HexText(color));
        MoveTrackbarsTo(color);
        DrawSwatchAndRamps(color.red, color.green, color.blue, 0);
        return;
    }
}

void CMainDialog::OnHScroll(const Trackbar* scrollBar) {
    // The write into the field below raises one text update; the flag makes
    // the update handler skip it, so the text is not parsed back and the
    // sliders are not moved under the user's drag.
    m_ignoreNextHexUpdate = true;
    const int red = m_redSlider->Position();
    const int green = m_greenSlider->Position();
    const int blue = m_blueSlider->Position();
    int movedId = 0;
    if (scrollBar == m_redSlider) {
        movedId = kRedSlider;
    } else if (scrollBar == m_greenSlider) {
        movedId = kGreenSlider;
    } else if (scrollBar == m_blueSlider) {
        movedId = kBlueSlider;
    }
    DrawSwatchAndRamps(red, green, blue, movedId);
    const Rgb color{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                    static_cast<std::uint8_t>(blue)};
    m_activeHexEdit->SetText(HexText(color));
    if (m_firstColorRadio->isChecked()) {
        m_firstColor = color;
    }
    if (m_lastColorRadio->isChecked()) {
        m_lastColor = color;
    }
    if (m_backgroundColorRadio->isChecked()) {
        m_backgroundColor = color;
    }
}

void CMainDialog::OnHexEditUpdate() {
    if (m_ignoreNextHexUpdate) {
        m_ignoreNextHexUpdate = false;
        return;
    }
    const Rgb color = m_activeHexEdit->Color();
    if (m_activeHexEdit == m_firstHexEdit) {
        m_firstColor = color;
    } else if (m_activeHexEdit == m_lastHexEdit) {
        m_lastColor = color;
    } else if (m_activeHexEdit == m_backgroundHexEdit) {
        m_backgroundColor = color;
    }
    // The text stays as typed; only the sliders and the drawing follow it.
    MoveTrackbarsTo(color);
    DrawSwatchAndRamps(color.red, color.green, color.blue, 0);
}

void CMainDialog::OnFirstHexSetFocus() {
    SelectSlotOfField(m_firstHexEdit);
}

void CMainDialog::OnLastHexSetFocus() {
    SelectSlotOfField(m_lastHexEdit);
}

void CMainDialog::OnBackgroundHexSetFocus() {
    SelectSlotOfField(m_backgroundHexEdit);
}

// Focus in a hex field selects its slot, as a click on its radio button does.
void CMainDialog::SelectSlotOfField(HexField* field) {
    m_activeHexEdit = field;
    const std::pair<QRadioButton*, HexField*> slotTable[] = {
        {m_firstColorRadio, m_firstHexEdit},
        {m_lastColorRadio, m_lastHexEdit},
        {m_backgroundColorRadio, m_backgroundHexEdit}};
    for (const auto& [radio, slotField] : slotTable) {
        if (slotField == field && !radio->isChecked()) {
            radio->setChecked(true);
        }
    }
    for (const auto& [radio, slotField] : slotTable) {
        if (slotField != field && radio->isChecked()) {
            radio->setChecked(false);
        }
    }
    OnColorRadio();
}

void CMainDialog::MoveTrackbarsTo(Rgb color) {
    m_redSlider->SetPosition(color.red);
    m_greenSlider->SetPosition(color.green);
    m_blueSlider->SetPosition(color.blue);
}

// Only the rectangles drawn are repainted, in the order they were drawn.
void CMainDialog::DrawSwatchAndRamps(int red, int green, int blue, int movedTrackbarId) {
    const Rgb color{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                    static_cast<std::uint8_t>(blue)};
    const DrawnBoxes drawn = hueloom::DrawSwatchAndRamps(*m_canvas, color, movedTrackbarId);
    for (int i = 0; i < drawn.count; ++i) {
        m_clientArea->Invalidate(drawn.boxes[i]);
    }
}

} // namespace hueloom
