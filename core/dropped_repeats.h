#pragma once

#include <cstddef>
#include <string_view>

namespace hueloom {

// How many code units of `text` from `from` on repeat the code point of
// `units` units just before `from`, one whole copy after another. When a
// CharacterBound drops a code point it stays as it was, so it drops every
// copy that follows too: a paste of millions of one mark is passed over as
// a run. The code point must be whole in its copies: in UTF-16 a lone high
// surrogate is not, as it may pair with what follows it.
template <typename Unit>
std::size_t DroppedRepeats(std::basic_string_view<Unit> text, std::size_t from, std::size_t units) {
    const std::basic_string_view<Unit> dropped = text.substr(from - units, units);
    std::size_t end = from;
    if (units == 1) {
        while (end < text.size() && text[end] == dropped[0]) {
            ++end;
        }
        return end - from;
    }
    while (text.size() - end >= units && text.substr(end, units) == dropped) {
        end += units;
    }
    return end - from;
}

} // namespace hueloom
