/*
 * Forwards slider actions and drag releases to one signal; setValue() triggers neither, so program
 * changes stay silent.
 */
#include "platform/trackbar.h"

namespace hueloom {

Trackbar::Trackbar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setRange(0, 255);
    setTickPosition(QSlider::NoTicks);
    connect(this, &QAbstractSlider::actionTriggered, this, &Trackbar::UserScrolled);
    connect(this, &QAbstractSlider::sliderReleased, this, &Trackbar::UserScrolled);
}

} // namespace hueloom
