#pragma once

#include "core/rgb.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string_view>

namespace hueloom {

struct GradientRequest;

// The contrast ratio below which text counts as hard to read, unless the user
// sets another: WCAG 2's minimum for large text and for user interface parts.
inline constexpr double kDefaultMinContrast = 3.0;
// The ratios a threshold can take: 1:1 is no contrast at all, 21:1 black on white.
inline constexpr double kLowestContrast = 1.0;
inline constexpr double kHighestContrast = 21.0;
// What a mail program's dark mode puts behind text that it inverts.
inline constexpr Rgb kDarkModeBackground{0x12, 0x12, 0x12};

// WCAG 2's relative luminance of an sRGB colour, 0 for black to 1 for white.
double RelativeLuminance(Rgb color);
// (L1 + 0.05) / (L2 + 0.05), the lighter's luminance over the darker's: 1 to 21.
double ContrastRatio(Rgb a, Rgb b);

// Blanks (spaces and tabs) show no ink, so they cannot be hard to read.
// Inline: the status line asks it of every character at each keystroke.
inline bool ShowsInk(std::string_view character) {
    return character.size() != 1 || (character[0] != ' ' && character[0] != '\t');
}

// How the characters of a gradient stand against a background; only those
// that show ink count.
struct Legibility {
    std::size_t characters = 0; // counted
    std::size_t below = 0;      // of them, under the threshold
    double lowest = kHighestContrast;
    // How many would change colour to reach the threshold (see ReadableColor).
    std::size_t darkened = 0;

    // Adds the characters of `other`, as of another part of the same text.
    void Add(const Legibility& other) {
        characters += other.characters;
        below += other.below;
        lowest = std::min(lowest, other.lowest);
        darkened += other.darkened;
    }

    friend bool operator==(const Legibility&, const Legibility&) = default;
};

// Every character of the request's output with its colour, as written.
Legibility CheckLegibility(const GradientRequest& request, Rgb background, double threshold);

// The same, line by line: `each(r, figures)` gets the figures of line r for
// every line r that `walked(r)` asks for; the other lines are not looked at.
void CheckLines(const GradientRequest& request, Rgb background, double threshold,
                const std::function<bool(int)>& walked,
                const std::function<void(int, const Legibility&)>& each);

// The colour itself when it reaches `threshold` against `background`; else the
// nearest colour of the same OKLCh hue and chroma, moved along the lightness
// axis away from the background's lightness, that reaches it once rounded to
// 8 bits; black or white when none does.
Rgb ReadableColor(Rgb color, Rgb background, double threshold);

// One decimal, cut rather than rounded, so that a ratio just under a
// threshold never reads as the threshold: 2.96 is "2.9".
double CutToOneDecimal(double ratio);

} // namespace hueloom
