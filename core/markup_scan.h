#pragma once

// Small pieces that the readers of coloured markup share.

#include "core/rgb.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace hueloom {

// A colour written as exactly six hex digits, in either case.
std::optional<Rgb> SixHexDigits(std::string_view text);

// A colour as markup writes it: "#rrggbb", "rrggbb" or "#rgb", in either case,
// blanks around it allowed; nothing for anything else.
std::optional<Rgb> HexColorValue(std::string_view text);

// A colour as a style sheet or a browser writes it: HexColorValue's forms,
// or "rgb(r, g, b)" and "rgba(r, g, b, a)" in decimal (commas or blanks
// between, the alpha not read), as browsers put computed colours into what
// they copy.
std::optional<Rgb> CssColorValue(std::string_view text);

// Whether `text` starts with `prefix`, ASCII letters in either case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EqualsNoCase(std::string_view a, std::string_view b);

// The bytes of the line break (LF, CR LF or a lone CR) at the start of
// `text`, or 0.
std::size_t LineBreakAt(std::string_view text);

// The walk of every reader of markup: the text up to the next byte of
// `specials` goes to `text`, a line break there (LF, CR LF or a lone CR,
// whose bytes `specials` holds) to `lineEnd`, and any other special byte
// starts what `markup` reads, which returns the bytes it took, at least one.
template <typename Text, typename LineEnd, typename Markup>
void WalkMarkup(std::string_view input, std::string_view specials, Text&& text, LineEnd&& lineEnd,
                Markup&& markup) {
    for (std::size_t i = 0; i < input.size();) {
        const std::size_t stop = input.find_first_of(specials, i);
        text(input.substr(i, stop - i));
        if (stop == std::string_view::npos) {
            return;
        }
        const std::string_view rest = input.substr(stop);
        if (const std::size_t lineBreak = LineBreakAt(rest)) {
            lineEnd();
            i = stop + lineBreak;
        } else {
            i = stop + markup(rest);
        }
    }
}

// The bytes of the code point at the start of non-empty `text`.
std::size_t CodePointAt(std::string_view text);

// What a line's text would end in where a writer closed its open
// bidirectional controls: the length of that tail, at most `most` bytes, or 0.
std::size_t WritersClosersAtEnd(std::string_view line, std::size_t most = std::string_view::npos);

} // namespace hueloom
