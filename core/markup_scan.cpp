/*
 * Reads small pieces of marked-up text: colour values, line breaks, code points and the
 * bidirectional closers at the end of a line. A CSS colour is either read here as rgb() or rgba(),
 * or handed on to the hex reader, which trims it, doubles a short form and leaves the digits to
 * SixHexDigits. A colour that doesn't parse gives nullopt, never a partial value. Nothing is kept
 * between calls; the only shared data is a constant table of hex digits.
 */
#include "core/markup_scan.h"

#include "core/input_rules.h"
#include "core/utf8_text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace hueloom {
namespace {

// Each byte's value as a hex digit, or -1: a colour's six digits are read
// at every element of a page.
constexpr std::array<std::int8_t, 256> kHexValues = [] {
    std::array<std::int8_t, 256> values{};
    // Zero is a digit's value, so bytes that are no digit need a mark of their own.
    values.fill(-1);
    for (int digit = 0; digit < 16; ++digit) {
        values[static_cast<std::size_t>("0123456789abcdef"[digit])] =
            static_cast<std::int8_t>(digit);
        values[static_cast<std::size_t>("0123456789ABCDEF"[digit])] =
            static_cast<std::int8_t>(digit);
    }
    return values;
}();

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

std::optional<Rgb> SixHexDigits(std::string_view text) {
    if (text.size() != 6) {
        return std::nullopt;
    }
    std::array<std::uint8_t, 3> channels{};
    for (std::size_t i = 0; i < 3; ++i) {
        // The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
        const int high = kHexValues[static_cast<unsigned char>(text[2 * i])];
        const int low = kHexValues[static_cast<unsigned char>(text[2 * i + 1])];
        // One -1 is enough to make the OR negative: "8g" gives 8 | -1, which is -1.
        if ((high | low) < 0) {
            return std::nullopt;
        }
        channels[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return Rgb{channels[0], channels[1], channels[2]};
}

std::optional<Rgb> HexColorValue(std::string_view text) {
    text = Trimmed(text);
    const bool numberSign = text.starts_with('#');
    if (numberSign) {
        text.remove_prefix(1);
    }
    // Only the form with a number sign may be short: "f80" alone goes on to SixHexDigits and fails
    // on its length.
    if (numberSign && text.size() == 3) {
        // "#f80" is "#ff8800".
        const std::string six{text[0], text[0], text[1], text[1], text[2], text[2]};
        return SixHexDigits(six);
    }
    return SixHexDigits(text);
}

std::optional<Rgb> CssColorValue(std::string_view text) {
    text = Trimmed(text);
    std::size_t at = 0;
    if (StartsWithNoCase(text, "rgba(")) {
        at = 5;
    } else if (StartsWithNoCase(text, "rgb(")) {
        at = 4;
    } else {
        return HexColorValue(text);
    }
    if (!text.ends_with(')')) {
        return std::nullopt;
    }
    // Three channels of at most three digits each; an alpha may follow.
    std::array<int, 3> channels{};
    for (int& channel : channels) {
        while (at < text.size() && (text[at] == ' ' || text[at] == ',' || text[at] == '\t')) {
            ++at;
        }
        const std::size_t start = at;
        channel = 0;
        // Up to four digits are taken, one more than allowed, so that "0255" is refused by its
        // length below, while the number stays too small to overflow.
        while (at < text.size() && at - start < 4 && text[at] >= '0' && text[at] <= '9') {
            channel = channel * 10 + (text[at++] - '0');
        }
        if (at == start || at - start > 3 || channel > 255) {
            return std::nullopt;
        }
    }
    // The closing bracket is neither digit nor separator, so `at` has stopped at or before it and
    // the length can't wrap below zero.
    const std::string_view rest = Trimmed(text.substr(at, text.size() - 1 - at));
    // This turns away "1.5" or "50%" as the third channel; what follows a comma or slash is not
    // looked at.
    if (!rest.empty() && rest.front() != ',' && rest.front() != '/') {
        return std::nullopt;
    }
    return Rgb{static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
               static_cast<std::uint8_t>(channels[2])};
}

std::size_t LineBreakAt(std::string_view text) {
    // The pair is tested first, or its CR would count as a break by itself and the LF as a second
    // one.
    if (text.starts_with("\r\n")) {
        return 2;
    }
    return text.starts_with('\n') || text.starts_with('\r') ? 1 : 0;
}

std::size_t CodePointAt(std::string_view text) {
    std::int32_t codePoint = 0;
    return DecodeAt(text, 0, codePoint);
}

// Returns a length in bytes, at most `most`, and 0 when no tail matches.
std::size_t WritersClosersAtEnd(std::string_view line, std::size_t most) {
    constexpr std::string_view kPopDirectional = "\u202C";
    constexpr std::string_view kPopIsolate = "\u2069";
    static_assert(kPopDirectional.size() == kPopIsolate.size());
    constexpr std::size_t kCloser = kPopDirectional.size();
    std::size_t closers = 0;
    for (std::string_view rest = line;
         rest.ends_with(kPopDirectional) || rest.ends_with(kPopIsolate);
         rest.remove_suffix(kCloser)) {
        closers += kCloser;
    }
    // A text's own closer may stand before the writer's: the longest tail
    // that closes what the text before it leaves open is the writer's.
    for (std::size_t tail = std::min(closers, most) / kCloser * kCloser; tail > 0;
         tail -= kCloser) {
        const std::size_t text = line.size() - tail;
        if (BidiClosers(line.substr(0, text)) == line.substr(text)) {
            return tail;
        }
    }
    return 0;
}

} // namespace hueloom
