#pragma once

#include "core/rgb.h"

#include <QObject>
#include <array>
#include <vector>

class QRadioButton;

namespace hueloom {

class Canvas;
class CanvasWidget;
class HexField;
class Trackbar;

// The editor's colours, in the order of their radio buttons.
enum class ColorSlot { First, Last, Background };

// The main window's colour editor: the radio buttons choose the slot being
// edited, each slot has its hex field, and the three sliders show and change
// the channels of the slot being edited. It owns the colours (the First and
// the Last color with the stops between them, and the background) and keeps
// the fields, the sliders, the swatch and the ramps in step with them.
class ColorEditor : public QObject {
    Q_OBJECT

public:
    // Takes its controls from `clientArea` and draws into `canvas`; starts on
    // the default colours, with the First color being edited.
    ColorEditor(CanvasWidget* clientArea, Canvas& canvas);

    Rgb color(ColorSlot slot) const { return Slot(slot).color; }
    // The hex field of the slot being edited.
    const HexField* activeField() const { return Slot(m_active).field; }

    // The gradient's stops, from the First to the Last color.
    std::vector<Rgb> Stops() const;
    // New stops, shown in the fields; a field whose text already stands for
    // its colour keeps the text as typed.
    void SetStops(const std::vector<Rgb>& stops);
    // Colours kept from an earlier run, shown as start-up shows its own.
    void ShowKeptColors(const std::vector<Rgb>& stops, Rgb background);

signals:
    // The user changed a colour with a slider or a hex field.
    void Edited();

private:
    struct ColorSlotControls {
        QRadioButton* radio;
        HexField* field;
        Rgb color;
    };

    const ColorSlotControls& Slot(ColorSlot slot) const {
        return m_slots[static_cast<std::size_t>(slot)];
    }
    ColorSlotControls& Slot(ColorSlot slot) { return m_slots[static_cast<std::size_t>(slot)]; }
    void ConnectControls();
    void OnColorRadio();
    void OnHScroll(std::size_t channel);
    void OnHexEditUpdate();
    void OnHexSetFocus(ColorSlot chosen);
    void TakeStops(const std::vector<Rgb>& stops);
    void WriteFieldQuietly(ColorSlot slot);
    void MoveTrackbarsTo(Rgb color);
    void DrawSwatchAndRamps(Rgb color, int movedTrackbarId);

    CanvasWidget* m_clientArea;
    Canvas& m_canvas;
    std::array<ColorSlotControls, 3> m_slots{};
    // The stops between the First and the Last color, in order; none at first.
    std::vector<Rgb> m_middleStops;
    // Red, green, blue.
    std::array<Trackbar*, 3> m_sliders{};
    ColorSlot m_active = ColorSlot::First;
    // Set by a slider move so that the hex text it writes is not parsed back.
    bool m_ignoreNextHexUpdate = false;
};

} // namespace hueloom
