/*
 * Keeps the directions in one constant table and answers lookups from it, by list position or by
 * name. A lookup that matches no row returns an empty optional, so callers must check before using
 * the result.
 */
#include "core/gradient_direction.h"

#include <array>
#include <cstddef>

// The captions are found by Qt's lupdate through this marker; core/ itself
// never includes Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace hueloom {
namespace {

constexpr std::array<DirectionInfo, 4> kDirections = {{
    {GradientDirection::DiagonalUp, "diagonal-up",
     QT_TRANSLATE_NOOP("hueloom::GradientDirection", "On a diagonal from below to upwards")},
    {GradientDirection::DiagonalDown, "diagonal-down",
     //: Keeps its trailing blank.
     QT_TRANSLATE_NOOP("hueloom::GradientDirection", "On a diagonal from above to downwards ")},
    {GradientDirection::LeftToRight, "left-to-right",
     QT_TRANSLATE_NOOP("hueloom::GradientDirection", "From left to right")},
    {GradientDirection::TopToBottom, "top-to-bottom",
     QT_TRANSLATE_NOOP("hueloom::GradientDirection", "From above to downwards")},
}};

} // namespace

std::span<const DirectionInfo> Directions() {
    return kDirections;
}

std::optional<GradientDirection> DirectionAt(int position) {
    // Both ends are checked before indexing, so -1 and 4 give nothing.
    if (position < 0 || static_cast<std::size_t>(position) >= kDirections.size()) {
        return std::nullopt;
    }
    return kDirections[static_cast<std::size_t>(position)].direction;
}

std::optional<GradientDirection> DirectionNamed(std::string_view name) {
    for (std::size_t position = 0; position < kDirections.size(); ++position) {
        // The digit must be the whole name: "2" gives LeftToRight, while "02" and "4" match no
        // row. Adding the position to '0' yields a digit only up to position 9.
        if (name == kDirections[position].name ||
            (name.size() == 1 && name[0] == static_cast<char>('0' + position))) {
            return kDirections[position].direction;
        }
    }
    return std::nullopt;
}

} // namespace hueloom
