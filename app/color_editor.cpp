#include "app/color_editor.h"

#include "app/swatch_and_ramps.h"
#include "core/default_colors.h"
#include "platform/canvas_widget.h"
#include "platform/colors.h"
#include "platform/dialog_template.h"
#include "platform/hex_field.h"
#include "platform/trackbar.h"
#include "res/control_ids.h"

#include <QRadioButton>
#include <QSignalBlocker>

namespace hueloom {
namespace {

// The three slots in the order of ColorSlot: their radio button, their hex
// field and the colour a run starts with.
struct SlotRow {
    ColorSlot slot;
    int radioId;
    int fieldId;
    Rgb color;
};
constexpr std::array<SlotRow, 3> kSlotRows{{
    {ColorSlot::First, kFirstColorRadio, kFirstHexEdit, kDefaultFirstColor},
    {ColorSlot::Last, kLastColorRadio, kLastHexEdit, kDefaultLastColor},
    {ColorSlot::Background, kBackgroundColorRadio, kBackgroundHexEdit, kDefaultBackgroundColor},
}};
static_assert(kSlotRows[0].slot == ColorSlot::First && kSlotRows[1].slot == ColorSlot::Last &&
              kSlotRows[2].slot == ColorSlot::Background);

// The sliders of the red, green and blue channel.
constexpr std::array<int, 3> kSliderIds{kRedSlider, kGreenSlider, kBlueSlider};

} // namespace

// The active slot is set before any hex text, since writing a text makes the
// update handler read it. Colours before texts: the updates these writes
// raise read field 1004, whose text then equals the first colour, and change
// nothing.
ColorEditor::ColorEditor(CanvasWidget* clientArea, Canvas& canvas)
    : QObject(clientArea), m_clientArea(clientArea), m_canvas(canvas) {
    for (const SlotRow& row : kSlotRows) {
        Slot(row.slot) = {Control<QRadioButton>(clientArea, row.radioId),
                          Control<HexField>(clientArea, row.fieldId), row.color};
    }
    for (std::size_t channel = 0; channel < kSliderIds.size(); ++channel) {
        m_sliders[channel] = Control<Trackbar>(clientArea, kSliderIds[channel]);
    }
    ConnectControls();
    for (const ColorSlotControls& slot : m_slots) {
        slot.radio->setChecked(&slot == &Slot(m_active));
    }
    for (const ColorSlotControls& slot : m_slots) {
        slot.field->SetText(HexText(slot.color));
    }
    OnColorRadio();
}

void ColorEditor::ConnectControls() {
    for (const SlotRow& row : kSlotRows) {
        const ColorSlotControls& slot = Slot(row.slot);
        connect(slot.radio, &QAbstractButton::clicked, this, &ColorEditor::OnColorRadio);
        connect(slot.field, &QPlainTextEdit::textChanged, this, &ColorEditor::OnHexEditUpdate);
        connect(slot.field, &HexField::FocusReceived, this,
                [this, chosen = row.slot] { OnHexSetFocus(chosen); });
    }
    for (std::size_t channel = 0; channel < m_sliders.size(); ++channel) {
        connect(m_sliders[channel], &Trackbar::UserScrolled, this,
                [this, channel] { OnHScroll(channel); });
    }
}

void ColorEditor::OnColorRadio() {
    for (const SlotRow& row : kSlotRows) {
        const ColorSlotControls& slot = Slot(row.slot);
        if (!slot.radio->isChecked()) {
            continue;
        }
        const Rgb color = slot.color;
        // The active slot is set before the write, so that the update the
        // write raises already reads the right field.
        m_active = row.slot;
        slot.field->SetText(HexText(color));
        MoveTrackbarsTo(color);
        DrawSwatchAndRamps(color, 0);
        return;
    }
}

void ColorEditor::OnHScroll(std::size_t channel) {
    // The write into the field below raises one text update; the flag makes
    // the update handler skip it, so the text is not parsed back and the
    // sliders are not moved under the user's drag.
    m_ignoreNextHexUpdate = true;
    const Rgb color{static_cast<std::uint8_t>(m_sliders[0]->Position()),
                    static_cast<std::uint8_t>(m_sliders[1]->Position()),
                    static_cast<std::uint8_t>(m_sliders[2]->Position())};
    DrawSwatchAndRamps(color, kSliderIds[channel]);
    Slot(m_active).field->SetText(HexText(color));
    for (ColorSlotControls& slot : m_slots) {
        if (slot.radio->isChecked()) {
            slot.color = color;
        }
    }
    emit Edited();
}

void ColorEditor::OnHexEditUpdate() {
    if (m_ignoreNextHexUpdate) {
        m_ignoreNextHexUpdate = false;
        return;
    }
    const Rgb color = Slot(m_active).field->Color();
    Slot(m_active).color = color;
    // The text stays as typed; only the sliders and the drawing follow it.
    MoveTrackbarsTo(color);
    DrawSwatchAndRamps(color, 0);
    emit Edited();
}

// Focus in a hex field selects its slot, as a click on its radio button does.
void ColorEditor::OnHexSetFocus(ColorSlot chosen) {
    m_active = chosen;
    if (!Slot(chosen).radio->isChecked()) {
        Slot(chosen).radio->setChecked(true);
    }
    for (const ColorSlotControls& slot : m_slots) {
        if (&slot != &Slot(chosen) && slot.radio->isChecked()) {
            slot.radio->setChecked(false);
        }
    }
    OnColorRadio();
}

std::vector<Rgb> ColorEditor::Stops() const {
    std::vector<Rgb> stops{color(ColorSlot::First)};
    stops.insert(stops.end(), m_middleStops.begin(), m_middleStops.end());
    stops.push_back(color(ColorSlot::Last));
    return stops;
}

void ColorEditor::TakeStops(const std::vector<Rgb>& stops) {
    Slot(ColorSlot::First).color = stops.front();
    Slot(ColorSlot::Last).color = stops.back();
    m_middleStops.assign(stops.begin() + 1, stops.end() - 1);
}

// The ends go into their fields, written quietly since an update would parse
// the field being edited. The sliders, swatch and ramps follow when an end is
// being edited.
void ColorEditor::SetStops(const std::vector<Rgb>& stops) {
    TakeStops(stops);
    for (const ColorSlot end : {ColorSlot::First, ColorSlot::Last}) {
        if (Slot(end).field->Color() != Slot(end).color) {
            WriteFieldQuietly(end);
        }
    }
    if (m_active != ColorSlot::Background) {
        const Rgb edited = Slot(m_active).color;
        MoveTrackbarsTo(edited);
        DrawSwatchAndRamps(edited, 0);
    }
}

void ColorEditor::ShowKeptColors(const std::vector<Rgb>& stops, Rgb background) {
    TakeStops(stops);
    Slot(ColorSlot::Background).color = background;
    for (const SlotRow& row : kSlotRows) {
        WriteFieldQuietly(row.slot);
    }
    OnColorRadio();
}

void ColorEditor::WriteFieldQuietly(ColorSlot slot) {
    const QSignalBlocker quiet(Slot(slot).field);
    Slot(slot).field->SetText(HexText(Slot(slot).color));
}

void ColorEditor::MoveTrackbarsTo(Rgb color) {
    m_sliders[0]->SetPosition(color.red);
    m_sliders[1]->SetPosition(color.green);
    m_sliders[2]->SetPosition(color.blue);
}

// Only the rectangles drawn are repainted, in the order they were drawn.
void ColorEditor::DrawSwatchAndRamps(Rgb color, int movedTrackbarId) {
    const DrawnBoxes drawn = hueloom::DrawSwatchAndRamps(m_canvas, color, movedTrackbarId);
    for (int i = 0; i < drawn.count; ++i) {
        m_clientArea->Invalidate(drawn.boxes[i]);
    }
}

} // namespace hueloom
