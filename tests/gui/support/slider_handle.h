/*
 * Finds a slider's handle by copying the slider's current state into a style option and asking its
 * style, so the result is in the slider's own coordinates and goes stale when the slider moves or
 * resizes.
 */
#pragma once

#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

namespace hueloom::testing {

// Where the style draws a slider's handle, for mouse presses on it.
inline QRect HandleRect(const QSlider* slider) {
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    // Differs from the value during a drag without tracking.
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.subControls = QStyle::SC_SliderHandle;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle,
                                           slider);
}

} // namespace hueloom::testing
