#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace hueloom {

// The zero-based position in the direction list.
enum class GradientDirection { DiagonalUp = 0, DiagonalDown = 1, LeftToRight = 2, TopToBottom = 3 };

// The translation context of the captions, which lupdate reads from the rows.
inline constexpr const char* kDirectionCaptionContext = "hueloom::GradientDirection";

// Everything said about one direction, in one row: the window's list shows
// `caption` (English; translated in kDirectionCaptionContext) at the row's
// position, and the command line takes `name` or the position's digit.
struct DirectionInfo {
    GradientDirection direction;
    std::string_view name;
    const char* caption;
};

// By position, which is the direction's value; the list is never sorted.
std::span<const DirectionInfo> Directions();

// The direction at a list position, or nothing when no row is there.
std::optional<GradientDirection> DirectionAt(int position);

// The direction called `name` or the digit of its position, or nothing.
std::optional<GradientDirection> DirectionNamed(std::string_view name);

} // namespace hueloom
