#pragma once

// What a spelling says beyond the fixed texts (see output_format.h), for the
// writers that take any spelling.

#include <cstddef>
#include <string_view>

namespace hueloom {

template <typename Spelling> constexpr bool kOpeningVaries = requires {
    requires Spelling::kOpeningVaries;
};
template <typename Spelling> constexpr bool kClosingVaries = requires {
    requires Spelling::kClosingVaries;
};
template <typename Spelling> constexpr bool kShowsOtherwise = requires(std::string_view c) {
    Spelling::Shown(c);
};
template <typename Spelling> constexpr bool kWholeLine = requires {
    requires Spelling::kWholeLine;
};
template <typename Spelling> constexpr bool kHasLineStart = requires {
    Spelling::kLineStartSize;
};

// What follows each line: the spelling's fixed text, or its own.
template <typename Spelling> std::string_view LineEndOf(const Spelling& spelling) {
    if constexpr (requires { Spelling::kLineEnd; }) {
        return Spelling::kLineEnd;
    } else {
        return spelling.LineEnd();
    }
}

// What a character is written as.
template <typename Spelling> std::string_view ShownAs(std::string_view character) {
    if constexpr (kShowsOtherwise<Spelling>) {
        return Spelling::Shown(character);
    } else {
        return character;
    }
}

} // namespace hueloom
