/*
 * Turns a user's pattern into pieces in one pass from left to right, then checks the result as a
 * whole. Each byte either joins a text piece or opens a placeholder, which is looked up by its
 * exact name. The first fault ends the parse with a message and no pieces. Once the pieces are
 * complete, {c} and the size of both sides are checked, with LargestFill as the measure.
 */
#include "core/template_pattern.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace hueloom {
namespace {

using Kind = TemplatePiece::Kind;

// Names match exactly, so case matters: {RRGGBB} and {rrggbb} differ, and {R} is unknown.
constexpr std::array<std::pair<std::string_view, Kind>, 6> kPlaceholders = {{
    {"c", Kind::Character},
    {"RRGGBB", Kind::HexUpper},
    {"rrggbb", Kind::HexLower},
    {"r", Kind::Red},
    {"g", Kind::Green},
    {"b", Kind::Blue},
}};

constexpr std::string_view kKnown =
    "{c}, {RRGGBB}, {rrggbb}, {r}, {g}, {b}, {H1} to {H6}, {h1} to {h6}, {{ or }}";

// {H1} to {H6} and {h1} to {h6}: one digit of "RRGGBB", in the case of the H.
std::optional<TemplatePiece> DigitPlaceholder(std::string_view name) {
    // The size is tested first, so an empty name, as in {}, is never indexed.
    if (name.size() != 2 || (name[0] != 'H' && name[0] != 'h') || name[1] < '1' || name[1] > '6') {
        return std::nullopt;
    }
    return TemplatePiece{name[0] == 'H' ? Kind::DigitUpper : Kind::DigitLower, {}, name[1] - '1'};
}

TemplatePattern Refused(std::string message) {
    return TemplatePattern{{}, std::move(message)};
}

void AppendText(std::vector<TemplatePiece>& pieces, char c) {
    // Neighbouring characters share one piece, so "a{{b" becomes the single text "a{b".
    if (pieces.empty() || pieces.back().kind != Kind::Text) {
        pieces.push_back({Kind::Text, {}});
    }
    pieces.back().text.push_back(c);
}

} // namespace

TemplatePattern ParseTemplatePattern(std::string_view pattern) {
    TemplatePattern parsed;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::string_view rest = pattern.substr(i);
        // Doubled braces must be tested before single ones, or "{{" would be read as an opening.
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // One brace is kept; this i++ and the loop's ++i together step over both.
            AppendText(parsed.pieces, pattern[i++]);
        } else if (rest.starts_with('}')) {
            return Refused("a single '}' at byte " + std::to_string(i + 1) +
                           " of the template (write '}}' for a brace)");
        } else if (rest.starts_with('{')) {
            // The search stops at either brace, so in "{r{g}" the second '{' shows that the first
            // is not closed.
            const std::size_t close = rest.find_first_of("{}", 1);
            if (close == std::string_view::npos || rest[close] != '}') {
                return Refused("the '{' at byte " + std::to_string(i + 1) +
                               " of the template is not closed (write '{{' for a brace)");
            }
            const std::string_view name = rest.substr(1, close - 1);
            const auto known =
                std::find_if(kPlaceholders.begin(), kPlaceholders.end(),
                             [name](const auto& entry) { return entry.first == name; });
            if (known != kPlaceholders.end()) {
                parsed.pieces.push_back({known->second, {}});
            } else if (const std::optional<TemplatePiece> digit = DigitPlaceholder(name)) {
                parsed.pieces.push_back(*digit);
            } else {
                return Refused("unknown placeholder '{" + std::string(name) +
                               "}' in the template (known: " + std::string(kKnown) + ")");
            }
            // This lands on the '}', which the loop's ++i then passes: for {c}, close is 2.
            i += close;
        } else {
            AppendText(parsed.pieces, pattern[i]);
        }
    }
    const auto character =
        std::find_if(parsed.pieces.begin(), parsed.pieces.end(),
                     [](const TemplatePiece& piece) { return piece.kind == Kind::Character; });
    if (character == parsed.pieces.end()) {
        return Refused("the template has no {c}, so the text would be lost");
    }
    if (std::find_if(character + 1, parsed.pieces.end(), [](const TemplatePiece& piece) {
            return piece.kind == Kind::Character;
        }) != parsed.pieces.end()) {
        return Refused("the template has {c} more than once");
    }
    // Adds up the worst case: "[c={RRGGBB}]" counts 3 + 6 + 1 = 10 bytes.
    const auto fill = [](auto from, auto to) {
        std::size_t bytes = 0;
        for (; from != to; ++from) {
            bytes += LargestFill(*from);
        }
        return bytes;
    };
    if (fill(parsed.pieces.begin(), character) > kTemplateSideRoom ||
        fill(character + 1, parsed.pieces.end()) > kTemplateSideRoom) {
        return Refused("the template's text before or after {c} is longer than " +
                       std::to_string(kTemplateSideRoom) + " bytes");
    }
    return parsed;
}

std::size_t LargestFill(const TemplatePiece& piece) {
    switch (piece.kind) {
    case Kind::Text:
        return piece.text.size();
    case Kind::HexUpper:
    case Kind::HexLower:
        return 6;
    case Kind::Red:
    case Kind::Green:
    case Kind::Blue:
        // The longest decimal is three digits, as in 255.
        return 3;
    case Kind::DigitUpper:
    case Kind::DigitLower:
        return 1;
    // {c} splits the sides and belongs to neither, so it adds nothing.
    case Kind::Character:
        return 0;
    }
    return 0;
}

} // namespace hueloom
