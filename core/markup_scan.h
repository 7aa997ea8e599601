#pragma once

// Small pieces that the readers of coloured markup share.

#include "core/rgb.h"

#include <array>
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

// ASCII letters in lower case, every other byte as it stands.
constexpr char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether `a` and `b` are the same, ASCII letters in either case. In the
// header, so that a comparison with a literal costs a few instructions.
inline bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

// Whether `text` starts with `prefix`, ASCII letters in either case.
inline bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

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
    // A look-up a byte: markup stands every few bytes, where a search for
    // the next special byte would cost more than the walk.
    std::array<bool, 256> special{};
    for (const char c : specials) {
        special[static_cast<unsigned char>(c)] = true;
    }
    for (std::size_t i = 0; i < input.size();) {
        std::size_t stop = i;
        while (stop < input.size() && !special[static_cast<unsigned char>(input[stop])]) {
            ++stop;
        }
        text(input.substr(i, stop - i));
        if (stop == input.size()) {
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
