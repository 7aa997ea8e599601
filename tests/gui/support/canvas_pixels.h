#pragma once

// What the tests expect to read back from the main window's canvas where the
// swatch and the three channel ramps are drawn, in client pixels.
#include "core/rgb.h"
#include "platform/canvas.h"

#include <QRect>
#include <QTest>
#include <array>

namespace hueloom {

// Readable failure messages for colour comparisons.
inline char* toString(const Rgb& color) {
    return QTest::toString(
        QStringLiteral("(%1, %2, %3)").arg(color.red).arg(color.green).arg(color.blue));
}

namespace testing {

inline Rgb PixelAt(const Canvas& canvas, int x, int y) {
    const QRgb pixel = canvas.image().pixel(x, y);
    return Rgb{static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
               static_cast<std::uint8_t>(qBlue(pixel))};
}

// Boxes as (left, top, right, bottom) with right and bottom excluded.
inline const QRect kSwatchBox(157, 137, 20, 20);

enum Channel { kRed, kGreen, kBlue };

struct RampBox {
    int trackbarId;
    QRect frame;
};

inline const std::array<RampBox, 3> kRampBoxes{{
    {1008, QRect(37, 169, 140, 11)},
    {1007, QRect(37, 207, 140, 11)},
    {1009, QRect(37, 245, 140, 11)},
}};

constexpr int kRampColumns = 138;

// Column k of a ramp: x = 38 + k, nine pixels from one below the frame's top.
inline QPoint RampColumnTop(Channel ramp, int k) {
    return kRampBoxes[ramp].frame.topLeft() + QPoint(1 + k, 1);
}

// The colour of column k of `ramp` for the colour being edited.
inline Rgb RampColumnColor(Channel ramp, int k, Rgb color) {
    const auto value = static_cast<std::uint8_t>(255 * k / kRampColumns);
    (ramp == kRed ? color.red : ramp == kGreen ? color.green : color.blue) = value;
    return color;
}

} // namespace testing
} // namespace hueloom

// Colours as columns of data-driven tests.
Q_DECLARE_METATYPE(hueloom::Rgb)
