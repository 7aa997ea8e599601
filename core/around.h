#pragma once

#include "core/utf8_text.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace hueloom {

// What goes around an output: a page's or a picture's start and end, or
// nothing. It is written with the output, so it counts toward a length limit.
struct Around {
    std::string start;
    std::string_view end;

    std::size_t Length() const { return CountCodePoints(start) + CountCodePoints(end); }
};

} // namespace hueloom
