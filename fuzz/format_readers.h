#pragma once

// Readers that take the syntax of an output away again: each gives back the
// lines of (character, colour) pairs that an output spells, or nothing when
// the output is not made of the format's pieces alone.

#include "core/rgb.h"
#include "tests/support/format_model.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom::fuzz {

enum class ColorField { HexUpper, HexLower, Decimal };

// One character is spelled `open` + colour + `beforeCharacter` + character +
// `close`; every line ends in `lineEnd`.
struct Grammar {
    std::string_view open;
    ColorField color;
    std::string_view beforeCharacter;
    std::string_view close;
    std::string_view lineEnd;
    std::string_view digitCode = {}; // before each hex digit, in the per-digit dialects
};

// The pattern that the fuzzer's reader of the template format understands.
inline constexpr std::string_view kReadableTemplate = "{{{rrggbb}}}{c}";
inline constexpr std::string_view kReadableTemplateLineEnd = "|\n";

inline Grammar GrammarOf(model::Spelling spelling) {
    switch (spelling) {
    case model::Spelling::Font:
        return {"<font color=", ColorField::HexUpper, ">", "</font>", "<BR>"};
    case model::Spelling::Span:
        return {"<span style=\"color:#", ColorField::HexLower, "\">", "</span>", "<br>"};
    case model::Spelling::BBCode:
        return {"[color=#", ColorField::HexUpper, "]", "[/color]", "\n"};
    case model::Spelling::Codes:
        return {"&#", ColorField::HexUpper, "", "", "\n"};
    case model::Spelling::Ansi:
        return {"\x1b[38;2;", ColorField::Decimal, "m", "", "\x1b[0m\n"};
    case model::Spelling::Template:
        return {"{", ColorField::HexLower, "}", "", kReadableTemplateLineEnd};
    case model::Spelling::Section:
        return {"\u00A7x", ColorField::HexUpper, "", "", "\n", "\u00A7"};
    case model::Spelling::Ampersand:
        return {"&x", ColorField::HexLower, "", "", "\n", "&"};
    case model::Spelling::MiniMessage:
        return {"<#", ColorField::HexLower, ">", "", "\n"};
    case model::Spelling::Svg:
        // Each line starts with an element of its own, which no grammar here
        // spells: the picture tests read SVG with an XML parser instead.
        return {};
    }
    return {};
}

inline std::optional<std::uint8_t> ReadHexPair(std::string_view text, bool upper) {
    int value = 0;
    for (const char c : text) {
        const char letterBase = upper ? 'A' : 'a';
        if (c >= '0' && c <= '9') {
            value = value * 16 + (c - '0');
        } else if (c >= letterBase && c <= letterBase + 5) {
            value = value * 16 + (c - letterBase + 10);
        } else {
            return std::nullopt;
        }
    }
    return static_cast<std::uint8_t>(value);
}

// A colour at the start of `text`, which loses it.
inline std::optional<Rgb> ReadColor(std::string_view& text, ColorField field) {
    std::uint8_t channels[3] = {};
    if (field == ColorField::Decimal) {
        for (int channel = 0; channel < 3; ++channel) {
            if (channel > 0 && !text.starts_with(';')) {
                return std::nullopt;
            }
            text.remove_prefix(channel > 0 ? 1 : 0);
            std::size_t digits = 0;
            int value = 0;
            while (digits < text.size() && digits < 3 && text[digits] >= '0' &&
                   text[digits] <= '9') {
                value = value * 10 + (text[digits++] - '0');
            }
            // No padding: a leading zero only for zero itself.
            if (digits == 0 || value > 255 || (digits > 1 && text[0] == '0')) {
                return std::nullopt;
            }
            channels[channel] = static_cast<std::uint8_t>(value);
            text.remove_prefix(digits);
        }
        return Rgb{channels[0], channels[1], channels[2]};
    }
    if (text.size() < 6) {
        return std::nullopt;
    }
    for (int channel = 0; channel < 3; ++channel) {
        const std::optional<std::uint8_t> value = ReadHexPair(
            text.substr(static_cast<std::size_t>(channel) * 2, 2), field == ColorField::HexUpper);
        if (!value) {
            return std::nullopt;
        }
        channels[channel] = *value;
    }
    text.remove_prefix(6);
    return Rgb{channels[0], channels[1], channels[2]};
}

// The output read back into its lines, or nothing. Line r ends in
// closers[r] (what ends its open bidirectional controls) and the line end.
inline std::optional<std::vector<model::Line>> ReadOutput(const Grammar& grammar,
                                                          std::string_view output,
                                                          const std::vector<std::string>& closers) {
    std::vector<model::Line> lines(1);
    const auto lineEnd = [&] {
        const std::size_t r = lines.size() - 1;
        return (r < closers.size() ? closers[r] : std::string()) + std::string(grammar.lineEnd);
    };
    while (!output.empty()) {
        if (output.starts_with(lineEnd())) {
            output.remove_prefix(lineEnd().size());
            lines.emplace_back();
            continue;
        }
        if (!output.starts_with(grammar.open)) {
            return std::nullopt;
        }
        output.remove_prefix(grammar.open.size());
        std::string digits;
        std::string_view colorText = output;
        if (!grammar.digitCode.empty()) {
            for (int digit = 0; digit < 6 && output.starts_with(grammar.digitCode); ++digit) {
                output.remove_prefix(grammar.digitCode.size());
                digits += output.substr(0, 1);
                output.remove_prefix(std::min<std::size_t>(1, output.size()));
            }
            colorText = digits;
        }
        const std::optional<Rgb> color = ReadColor(colorText, grammar.color);
        if (grammar.digitCode.empty()) {
            output = colorText;
        } else if (!colorText.empty()) {
            return std::nullopt;
        }
        if (!color || !output.starts_with(grammar.beforeCharacter)) {
            return std::nullopt;
        }
        output.remove_prefix(grammar.beforeCharacter.size());
        // A character is never empty and never holds the piece that follows it.
        std::size_t end = 0;
        if (!grammar.close.empty()) {
            end = output.find(grammar.close, 1);
        } else {
            end = std::min(output.find(grammar.open, 1), output.find(lineEnd(), 1));
        }
        if (end == std::string_view::npos || output.empty()) {
            return std::nullopt;
        }
        lines.back().push_back({std::string(output.substr(0, end)), *color});
        output.remove_prefix(end + grammar.close.size());
    }
    // The output ends with a line end, after which no line starts.
    if (!lines.back().empty()) {
        return std::nullopt;
    }
    lines.pop_back();
    return lines;
}

} // namespace hueloom::fuzz
