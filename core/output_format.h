#pragma once

#include "core/rgb.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace hueloom {

// The formats the output can be written in; Font is the default.
enum class OutputFormatId { Font };

// The most bytes of one opening, one closing or one line end. The writer
// copies pieces in blocks of this size, which is what keeps it fast.
inline constexpr std::size_t kMaxMarkup = 48;
using Markup = std::array<char, kMaxMarkup>;

// How one format spells a coloured character and a line end. The walk over
// the block knows nothing else of the format: it caches each colour's opening
// and closing once and writes them around the character's bytes, unchanged.
struct OutputFormat {
    OutputFormatId id;
    std::string_view name; // as the user names it
    // Write what stands before and after a character of `color` into `out`
    // and return its length, at most kMaxMarkup.
    std::size_t (*opening)(const OutputFormat& format, Rgb color, Markup& out);
    std::size_t (*closing)(const OutputFormat& format, Rgb color, Markup& out);
    std::string_view lineEnd; // at most kMaxMarkup bytes
    // The most bytes that one opening and its closing take together.
    std::size_t markupPerCharacter;
};

// Every format, the default first.
std::span<const OutputFormat> OutputFormats();

const OutputFormat& FormatOf(OutputFormatId id);

// The format the user calls `name`, or null.
const OutputFormat* FindOutputFormat(std::string_view name);

} // namespace hueloom
