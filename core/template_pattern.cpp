#include "core/template_pattern.h"

#include <algorithm>
#include <array>
#include <utility>

namespace hueloom {
namespace {

using Kind = TemplatePiece::Kind;

constexpr std::array<std::pair<std::string_view, Kind>, 6> kPlaceholders = {{
    {"c", Kind::Character},
    {"RRGGBB", Kind::HexUpper},
    {"rrggbb", Kind::HexLower},
    {"r", Kind::Red},
    {"g", Kind::Green},
    {"b", Kind::Blue},
}};

constexpr std::string_view kKnown = "{c}, {RRGGBB}, {rrggbb}, {r}, {g}, {b}, {{ or }}";

TemplatePattern Refused(std::string message) {
    return TemplatePattern{{}, std::move(message)};
}

void AppendText(std::vector<TemplatePiece>& pieces, char c) {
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
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            AppendText(parsed.pieces, pattern[i++]);
        } else if (rest.starts_with('}')) {
            return Refused("a single '}' at byte " + std::to_string(i + 1) +
                           " of the template (write '}}' for a brace)");
        } else if (rest.starts_with('{')) {
            const std::size_t close = rest.find_first_of("{}", 1);
            if (close == std::string_view::npos || rest[close] != '}') {
                return Refused("the '{' at byte " + std::to_string(i + 1) +
                               " of the template is not closed (write '{{' for a brace)");
            }
            const std::string_view name = rest.substr(1, close - 1);
            const auto known =
                std::find_if(kPlaceholders.begin(), kPlaceholders.end(),
                             [name](const auto& entry) { return entry.first == name; });
            if (known == kPlaceholders.end()) {
                return Refused("unknown placeholder '{" + std::string(name) +
                               "}' in the template (known: " + std::string(kKnown) + ")");
            }
            parsed.pieces.push_back({known->second, {}});
            i += close;
        } else {
            AppendText(parsed.pieces, pattern[i]);
        }
    }
    if (std::none_of(parsed.pieces.begin(), parsed.pieces.end(),
                     [](const TemplatePiece& piece) { return piece.kind == Kind::Character; })) {
        return Refused("the template has no {c}, so the text would be lost");
    }
    return parsed;
}

} // namespace hueloom
