#pragma once

#include "core/gradient_direction.h"

#include <array>

namespace hueloom::model {

// Every direction, for tests that check each of them.
inline constexpr std::array kAllDirections = {
    GradientDirection::DiagonalUp, GradientDirection::DiagonalDown, GradientDirection::LeftToRight,
    GradientDirection::TopToBottom};

} // namespace hueloom::model
