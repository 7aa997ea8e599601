#include "core/markup_scan.h"

#include "core/input_rules.h"
#include "core/utf8_text.h"

#include <algorithm>
#include <array>

namespace hueloom {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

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
    int channels[3] = {};
    for (std::size_t i = 0; i < 6; ++i) {
        const int value = HexValue(text[i]);
        if (value < 0) {
            return std::nullopt;
        }
        channels[i / 2] = channels[i / 2] * 16 + value;
    }
    return Rgb{static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
               static_cast<std::uint8_t>(channels[2])};
}

std::optional<Rgb> HexColorValue(std::string_view text) {
    text = Trimmed(text);
    const bool numberSign = text.starts_with('#');
    if (numberSign) {
        text.remove_prefix(1);
    }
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
        while (at < text.size() && at - start < 4 && text[at] >= '0' && text[at] <= '9') {
            channel = channel * 10 + (text[at++] - '0');
        }
        if (at == start || at - start > 3 || channel > 255) {
            return std::nullopt;
        }
    }
    const std::string_view rest = Trimmed(text.substr(at, text.size() - 1 - at));
    if (!rest.empty() && rest.front() != ',' && rest.front() != '/') {
        return std::nullopt;
    }
    return Rgb{static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
               static_cast<std::uint8_t>(channels[2])};
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Lower(x) == Lower(y); });
}

std::size_t LineBreakAt(std::string_view text) {
    if (text.starts_with("\r\n")) {
        return 2;
    }
    return text.starts_with('\n') || text.starts_with('\r') ? 1 : 0;
}

std::size_t CodePointAt(std::string_view text) {
    std::int32_t codePoint = 0;
    return DecodeAt(text, 0, codePoint);
}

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
