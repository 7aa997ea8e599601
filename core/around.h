#pragma once

#include "core/count_unit.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace hueloom {

// What goes around an output: a page's or a picture's start and end, or
// nothing. It is written with the output, so it counts toward a length limit.
struct Around {
    std::string start;
    std::string_view end;

    std::size_t Length(CountUnit unit) const { return LengthIn(unit, start) + LengthIn(unit, end); }
};

} // namespace hueloom
