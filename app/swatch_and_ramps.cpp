#include "app/swatch_and_ramps.h"

#include "platform/canvas.h"
#include "platform/color_ref.h"
#include "res/control_ids.h"

namespace hueloom {
namespace {

// Fixed client pixels, laid out for the 8-point dialog font at 96 dpi: each
// ramp sits just above its slider, the swatch 12 pixels above the right end
// of the red ramp. They are not computed from the controls.
const QRect kSwatchBox(QPoint(157, 137), QPoint(176, 156));

struct Ramp {
    int trackbarId;
    QRect frame; // its inside is covered by the columns
    int columnsTop;
    int columnsBottom; // excluded
};

const std::array<Ramp, 3> kRamps{{
    {kRedSlider, QRect(QPoint(37, 169), QPoint(176, 179)), 170, 179},
    {kGreenSlider, QRect(QPoint(37, 207), QPoint(176, 217)), 208, 217},
    {kBlueSlider, QRect(QPoint(37, 245), QPoint(176, 255)), 246, 255},
}};

constexpr int kColumns = 138;
constexpr int kFirstColumnX = 38;
constexpr COLORREF kWhite = 0xFFFFFF;

// Column k of a ramp has its channel at floor(255 k / 138): 0 up to 253.
COLORREF ColumnColor(std::size_t ramp, int k, Rgb color) {
    const auto value = static_cast<std::uint8_t>(255 * k / kColumns);
    Rgb column = color;
    (ramp == 0 ? column.red : ramp == 1 ? column.green : column.blue) = value;
    return ToColorRef(column);
}

void DrawBox(Canvas& canvas, const QRect& box, COLORREF brush) {
    canvas.Rectangle(box.left(), box.top(), box.right() + 1, box.bottom() + 1, kWhite, brush);
}

} // namespace

DrawnBoxes DrawSwatchAndRamps(Canvas& canvas, Rgb color, int movedTrackbarId) {
    DrawBox(canvas, kSwatchBox, ToColorRef(color));
    std::array<bool, 3> drawn{};
    for (std::size_t i = 0; i < kRamps.size(); ++i) {
        drawn[i] = kRamps[i].trackbarId != movedTrackbarId;
        if (drawn[i]) {
            DrawBox(canvas, kRamps[i].frame, kWhite);
        }
    }
    for (int k = 0; k < kColumns; ++k) {
        for (std::size_t i = 0; i < kRamps.size(); ++i) {
            if (drawn[i]) {
                canvas.Line(kFirstColumnX + k, kRamps[i].columnsTop, kFirstColumnX + k,
                            kRamps[i].columnsBottom, ColumnColor(i, k, color));
            }
        }
    }
    DrawnBoxes result;
    for (std::size_t i = 0; i < kRamps.size(); ++i) {
        if (drawn[i]) {
            result.boxes[result.count++] = kRamps[i].frame;
        }
    }
    result.boxes[result.count++] = kSwatchBox;
    return result;
}

} // namespace hueloom
