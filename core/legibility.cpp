#include "core/legibility.h"

#include "core/color_space.h"
#include "core/gradient.h"
#include "core/legibility_tally.h"
#include "core/line_walk.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>

namespace hueloom {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};

// A colour as one number, the key of the map of colours met.
std::uint32_t ColorKey(Rgb color) {
    return static_cast<std::uint32_t>(color.red) << 16 |
           static_cast<std::uint32_t>(color.green) << 8 | color.blue;
}

bool InGamut(const LinearRgb& color) {
    constexpr double kSlack = 1e-9;
    return std::min({color.red, color.green, color.blue}) >= -kSlack &&
           std::max({color.red, color.green, color.blue}) <= 1 + kSlack;
}

// The colour of `color`'s OKLCh hue at `lightness`, in 8 bits; its chroma,
// or the most of it that sRGB can show there, so that the hue stays.
Rgb AtLightness(Oklch color, double lightness) {
    color.lightness = lightness;
    if (InGamut(OklabToLinearSrgb(ToOklab(color)))) {
        return FromLinear(OklabToLinearSrgb(ToOklab(color)));
    }
    double inside = 0;
    double outside = color.chroma;
    for (int i = 0; i < 24; ++i) {
        color.chroma = (inside + outside) / 2;
        (InGamut(OklabToLinearSrgb(ToOklab(color))) ? inside : outside) = color.chroma;
    }
    color.chroma = inside;
    return FromLinear(OklabToLinearSrgb(ToOklab(color)));
}

// The lightness nearest to the colour's own, between it and `far`, at which
// it reaches the threshold; none when even `far` does not.
std::optional<Rgb> MovedTowards(Oklch color, double far, Rgb background, double threshold) {
    if (ContrastRatio(AtLightness(color, far), background) < threshold) {
        return std::nullopt;
    }
    double near = color.lightness;
    // Thirty halvings leave the lightness far finer than one 8-bit step.
    for (int i = 0; i < 30; ++i) {
        const double middle = (near + far) / 2;
        (ContrastRatio(AtLightness(color, middle), background) >= threshold ? far : near) = middle;
    }
    return AtLightness(color, far);
}

// A spelling of nothing: the check needs each character's colour, not its text.
struct ColorsOnly {
    static constexpr std::size_t kOpeningSize = 0;
    static constexpr std::string_view kClosing{};
    static void Opening(Rgb, std::array<char, kOpeningSize>&) {}
};

// What a place along the gradient shows: its contrast, and whether Darken
// moved its colour; known once a character at `k` was met.
struct PlaceContrast {
    int k = 0;
    bool known = false;
    bool darkened = false;
    double ratio = 0;
};

// The contrast ratio of two colours of relative luminances `la` and `lb`.
double ContrastOfLuminances(double la, double lb) {
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

double RelativeLuminance(Rgb color) {
    const LinearRgb linear = ToLinear(color);
    return 0.2126 * linear.red + 0.7152 * linear.green + 0.0722 * linear.blue;
}

double ContrastRatio(Rgb a, Rgb b) {
    return ContrastOfLuminances(RelativeLuminance(a), RelativeLuminance(b));
}

// Away from the background first: darker on a lighter background, lighter on
// a darker one; the other way when that side has no room.
Rgb ReadableColor(Rgb color, Rgb background, double threshold) {
    if (ContrastRatio(color, background) >= threshold) {
        return color;
    }
    const Oklch lch = ToOklch(LinearSrgbToOklab(ToLinear(color)));
    const bool darkerFirst =
        RelativeLuminance(color) < RelativeLuminance(background) ||
        (RelativeLuminance(color) == RelativeLuminance(background) &&
         ContrastRatio(kBlack, background) >= ContrastRatio(kWhite, background));
    for (const double far : darkerFirst ? std::array{0.0, 1.0} : std::array{1.0, 0.0}) {
        if (const std::optional<Rgb> moved = MovedTowards(lch, far, background, threshold)) {
            return *moved;
        }
    }
    return ContrastRatio(kBlack, background) >= ContrastRatio(kWhite, background) ? kBlack : kWhite;
}

void CheckLines(const GradientRequest& request, Rgb background, double threshold,
                const std::function<bool(int)>& walked,
                const std::function<void(int, const Legibility&)>& each) {
    // The gradient's own colours, and what moving each one makes of it; the
    // request is copied only when it moves them.
    std::optional<GradientRequest> copy;
    if (request.readable) {
        copy = request;
        copy->readable.reset();
    }
    const GradientRequest& unmoved = copy ? *copy : request;
    std::unordered_map<std::uint32_t, Rgb> moved;
    // The background's luminance once, not once a character.
    const double backgroundLuminance = RelativeLuminance(background);
    // Each place's contrast once, though its characters fall on many lines.
    std::array<PlaceContrast, 256> places{};
    const auto contrastAt = [&](int k, Rgb color) -> const PlaceContrast& {
        PlaceContrast& place = places[static_cast<std::size_t>(k) % places.size()];
        if (place.known && place.k == k) {
            return place;
        }
        Rgb shown = color;
        if (request.readable) {
            const auto [entry, added] = moved.try_emplace(ColorKey(color), color);
            if (added) {
                entry->second = ReadableColor(color, request.readable->background,
                                              request.readable->minContrast);
            }
            shown = entry->second;
        }
        place = {k, true, shown != color,
                 ContrastOfLuminances(RelativeLuminance(shown), backgroundLuminance)};
        return place;
    };
    Legibility line;
    detail::ColorTally tally([&](int k, Rgb color, std::size_t count) {
        const PlaceContrast& place = contrastAt(k, color);
        line.characters += count;
        line.darkened += place.darkened ? count : 0;
        line.below += place.ratio < threshold ? count : 0;
        line.lowest = std::min(line.lowest, place.ratio);
    });
    const TextBlock& block = unmoved.text;
    const auto lineAt = [&block, &walked](int r) {
        return walked(r) ? detail::LinesOf(block)(r) : std::pair<std::string_view, int>();
    };
    int current = 0;
    // A character's colour is the same in every format, so one walk serves all.
    const ColorsOnly spelling;
    detail::WalkLines(
        unmoved, spelling, detail::ShapeOf(block), lineAt,
        [&current](int r, std::string_view) { current = r; },
        [&tally](const detail::ColorEntry<ColorsOnly>& entry, std::string_view character,
                 std::string_view) {
            if (ShowsInk(character)) {
                tally.Add(entry.k, entry.color);
            }
            return true;
        },
        [&](std::string_view) {
            if (walked(current)) {
                tally.Finish();
                each(current, line);
                line = {};
            }
            return true;
        });
}

Legibility CheckLegibility(const GradientRequest& request, Rgb background, double threshold) {
    Legibility legibility;
    CheckLines(
        request, background, threshold, [](int) { return true; },
        [&legibility](int, const Legibility& line) { legibility.Add(line); });
    return legibility;
}

double CutToOneDecimal(double ratio) {
    // The small allowance keeps a ratio of exactly 2.3, stored as 2.2999..., at 2.3.
    return std::floor(ratio * 10 + 1e-9) / 10;
}

} // namespace hueloom
