#include "core/dialect_readers.h"
#include "core/markup_scan.h"

#include <algorithm>
#include <array>
#include <optional>

namespace hueloom {
namespace {

constexpr std::string_view kIntroducer = "\x1b[";

// The numbers of a select-graphic-rendition sequence, at most five, each at
// most 255; nothing for any other.
struct Rendition {
    std::size_t length = 0; // 0: no sequence of numbers and "m" stands here
    std::array<int, 5> numbers{};
    std::size_t count = 0;
    bool fits = true; // every number is a byte and there are at most five
};

Rendition RenditionAt(std::string_view rest) {
    Rendition rendition;
    std::size_t i = kIntroducer.size();
    int value = -1;
    const auto take = [&] {
        if (rendition.count < rendition.numbers.size() && value <= 255) {
            rendition.numbers[rendition.count] = value < 0 ? 0 : value;
        } else {
            rendition.fits = false;
        }
        ++rendition.count;
        value = -1;
    };
    for (; i < rest.size() && i < 64; ++i) {
        const char c = rest[i];
        if (c >= '0' && c <= '9') {
            value = std::min(1000, (value < 0 ? 0 : value * 10) + (c - '0'));
        } else if (c == ';') {
            take();
        } else if (c == 'm') {
            if (value >= 0 || rendition.count > 0) {
                take();
            }
            rendition.length = i + 1;
            return rendition;
        } else {
            return {};
        }
    }
    return {};
}

} // namespace

// Each line of a terminal's output starts in the terminal's own colour.
void ReadAnsiColors(std::string_view input, ColoredTextBuilder& out) {
    std::optional<Rgb> color;
    WalkMarkup(
        input, "\x1b\r\n", [&](std::string_view text) { out.Text(text, color); },
        [&] {
            out.LineEnd(true);
            color.reset();
        },
        [&](std::string_view rest) -> std::size_t {
            const Rendition rendition =
                rest.starts_with(kIntroducer) ? RenditionAt(rest) : Rendition{};
            const auto& n = rendition.numbers;
            if (rendition.length == 0) {
                out.Text(rest.substr(0, 1), color);
                return 1;
            }
            if (rendition.fits && rendition.count == 5 && n[0] == 38 && n[1] == 2) {
                color = Rgb{static_cast<std::uint8_t>(n[2]), static_cast<std::uint8_t>(n[3]),
                            static_cast<std::uint8_t>(n[4])};
            } else if (rendition.count == 0 ||
                       (rendition.count == 1 && (n[0] == 0 || n[0] == 39))) {
                color.reset();
            } else {
                out.Unknown(rest.substr(0, rendition.length), color);
            }
            return rendition.length;
        });
}

} // namespace hueloom
