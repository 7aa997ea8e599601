#pragma once

// What the tests read back from the view's canvas: its client size, the two
// colours of the caption below the text, and whether an area holds a colour.
#include <QColor>
#include <QImage>
#include <QRect>

namespace hueloom::testing {

inline const QColor kCaptionGreen(0, 150, 100);
inline const QColor kCaptionBlue(0, 0, 255);
constexpr int kClientWidth = 396;
constexpr int kClientHeight = 302;

// Whether a pixel of `area`, as far as it lies on `image`, is `color`.
inline bool AreaHas(const QImage& image, const QRect& area, const QColor& color) {
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (image.pixelColor(x, y) == color) {
                return true;
            }
        }
    }
    return false;
}

} // namespace hueloom::testing
