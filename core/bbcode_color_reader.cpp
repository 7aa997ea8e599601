#include "core/dialect_readers.h"
#include "core/markup_scan.h"

#include <optional>
#include <vector>

namespace hueloom {
namespace {

constexpr std::string_view kOpen = "[color=";
constexpr std::string_view kClose = "[/color]";

// A tag runs from "[" to the next "]"; a "[" before it means the first was text.
std::size_t TagLength(std::string_view rest) {
    const std::size_t end = rest.find_first_of("[]\r\n", 1);
    return end != std::string_view::npos && rest[end] == ']' ? end + 1 : 0;
}

std::optional<Rgb> Color(const std::vector<Rgb>& open) {
    return open.empty() ? std::nullopt : std::optional<Rgb>(open.back());
}

// The tag at "[" (or the "[" alone, as text): the bytes taken.
std::size_t Tag(std::string_view rest, std::vector<Rgb>& open, ColoredTextBuilder& out) {
    const std::size_t tag = TagLength(rest);
    if (tag == 0) {
        out.Text("[", Color(open));
        return 1;
    }
    const std::string_view text = rest.substr(0, tag);
    std::optional<Rgb> color;
    if (StartsWithNoCase(text, kOpen)) {
        std::string_view value = text.substr(kOpen.size(), tag - kOpen.size() - 1);
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        color = HexColorValue(value);
    }
    if (color) {
        open.push_back(*color);
    } else if (EqualsNoCase(text, kClose) && !open.empty()) {
        open.pop_back();
    } else {
        out.Unknown(text, Color(open));
    }
    return tag;
}

} // namespace

// Forums keep a colour over line ends, so the open tags do too.
void ReadBBCodeColors(std::string_view input, ColoredTextBuilder& out) {
    std::vector<Rgb> open;
    WalkMarkup(
        input, "[\r\n", [&](std::string_view text) { out.Text(text, Color(open)); },
        [&] { out.LineEnd(false); }, [&](std::string_view rest) { return Tag(rest, open, out); });
}

} // namespace hueloom
