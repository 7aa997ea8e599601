#pragma once

// What the engine reads off a format's spelling beyond its fixed texts (see
// core/output_format.h), at compile time. Internal to the engine.

#include <cstddef>
#include <string_view>

namespace hueloom::detail {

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
// Every text of the spelling is fixed, so an output's size is known ahead.
template <typename Spelling>
constexpr bool kFixedTexts = !kOpeningVaries<Spelling> && !kClosingVaries<Spelling>;

// What comes before each line, at most; nothing for most spellings.
template <typename Spelling> constexpr std::size_t LineStartRoom() {
    if constexpr (kHasLineStart<Spelling>) {
        return Spelling::kLineStartSize;
    } else {
        return 0;
    }
}

// The room of a closing: its fixed text, or the most a varying one takes.
template <typename Spelling> constexpr std::size_t ClosingRoom() {
    if constexpr (kClosingVaries<Spelling>) {
        return Spelling::kClosingSize;
    } else {
        return Spelling::kClosing.size();
    }
}

// The markup around one character, beside the character's own bytes; for a
// spelling whose texts vary, the most it can take.
template <typename Spelling>
constexpr std::size_t kElementMarkup = Spelling::kOpeningSize + ClosingRoom<Spelling>();

// The longest a character can become: "&amp;" for an ampersand.
inline constexpr std::size_t kLargestGrowth = 4;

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

} // namespace hueloom::detail
