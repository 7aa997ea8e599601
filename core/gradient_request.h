#pragma once

#include "core/color_space.h"
#include "core/count_unit.h"
#include "core/default_colors.h"
#include "core/gradient_direction.h"
#include "core/legibility.h"
#include "core/output_format.h"
#include "core/rgb.h"
#include "core/text_block.h"
#include "core/text_styles.h"
#include "core/walk_progress.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace hueloom {

// Ways to make the output shorter, and the length limit; all off by default,
// and then every character gets its own element. Each choice has one name
// from the window's menu item to the command-line option and the remembered
// setting: `plainBlanks` is "Blanks uncolored", --plain-blanks and the key
// plainBlanks.
struct Savings {
    bool merge = false;       // one element for neighbours of one line with the same colour
    bool plainBlanks = false; // spaces without an element of their own
    bool keepSpaces = false;  // HTML: spaces a browser would collapse written as &nbsp;
    // The longest the output may be written, if any, and whether a run fits
    // the gradient into it (one colour every few characters).
    std::optional<std::size_t> limit;
    bool fit = false;
    // What the limit and every length of the output are counted in.
    CountUnit countUnit = CountUnit::Characters;

    friend bool operator==(const Savings&, const Savings&) = default;
};

// Each colour of the gradient that falls short of `minContrast` against
// `background`, moved until it reaches it (ReadableColor).
struct Readability {
    Rgb background = kDefaultBackgroundColor;
    double minContrast = kDefaultMinContrast;

    friend bool operator==(const Readability&, const Readability&) = default;
};

inline constexpr std::array<Rgb, 2> kDefaultStops{kDefaultFirstColor, kDefaultLastColor};

// Everything one gradient needs: the window's Start and the command line each
// build one, and the engine, the view and the tests take it as it is.
struct GradientRequest {
    TextBlock text;
    // From the first colour to the last; two stops for now.
    std::vector<Rgb> stops{kDefaultStops.begin(), kDefaultStops.end()};
    GradientDirection direction = GradientDirection::DiagonalUp;
    ColorSpace colorSpace = ColorSpace::Rgb;
    bool mirror = false;
    OutputFormatId format = OutputFormatId::Font;
    // The spelling of OutputFormatId::Template.
    UserTemplate userTemplate;
    Savings savings;
    // One colour every `colorStep` characters: position k takes the colour of
    // position colorStep * (k / colorStep). 1 is the plain gradient.
    int colorStep = 1;
    // None by default: every colour is the gradient's own.
    std::optional<Readability> readable;
    // Bold, italic, underline, strikethrough, in the format's own syntax.
    TextStyles styles;
    // None by default; it changes nothing of what is written.
    WalkProgress progress;

    Rgb first() const { return stops.front(); }
    Rgb last() const { return stops.back(); }

    friend bool operator==(const GradientRequest&, const GradientRequest&) = default;
};

} // namespace hueloom
