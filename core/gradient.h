#pragma once

#include "core/length_fit.h"
#include "core/rgb.h"
#include "core/text_block.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom {

// The zero-based position in the direction list.
enum class GradientDirection { DiagonalUp = 0, DiagonalDown = 1, LeftToRight = 2, TopToBottom = 3 };

// The preview font's measures, in pixels.
struct PreviewMetrics {
    int lineAdvance = 0;                            // height plus external leading
    std::function<int(std::string_view)> charWidth; // advance of one character
};

// One character of the preview: its bytes (a view into the block it came from,
// valid while that block lives), its colour and the top-left corner of its cell.
struct PreviewGlyph {
    std::string_view character;
    Rgb color;
    int x = 0;
    int y = 0;
};

struct GradientResult {
    std::string html;
    std::vector<PreviewGlyph> glyphs;
};

// What the user chose to make the output shorter without changing what a
// reader sees; nothing is on by default.
struct Savings {
    bool mergeRuns = false;  // neighbours of one line with one colour share an element
    bool bareSpaces = false; // a space gets no element of its own
    bool keepSpaces = false; // spaces a browser would collapse are written as &nbsp;
    // One colour every `colorStep` characters: position k takes the colour of
    // position colorStep * (k / colorStep). 1 is the plain gradient.
    int colorStep = 1;

    friend bool operator==(const Savings&, const Savings&) = default;
};

// The colour at position k of a gradient of span d (d >= 1, 0 <= k <= d), per
// channel first + (last - first) * k / d in integers, the division truncating
// toward zero.
Rgb GradientColor(Rgb first, Rgb last, int k, int d);

// One element per character, "<font color=RRGGBB>c</font>", and "<BR>" after
// every line; nothing is escaped. Glyph pens start at (10, 10).
GradientResult GenerateGradient(const TextBlock& block, Rgb first, Rgb last,
                                GradientDirection direction, const PreviewMetrics& metrics,
                                const Savings& savings = {});

// The HTML alone, appended to `out` line by line through `flush`, which is
// called after each line with the text so far (and may empty it) so that a
// caller can stream blocks of any size; within a long line it is also called
// whenever the text so far reaches 64 KiB.
void WriteGradientHtml(const TextBlock& block, Rgb first, Rgb last, GradientDirection direction,
                       std::string& out, const std::function<void(std::string&)>& flush = {},
                       const Savings& savings = {});

// The length of the output in Unicode code points, counted without writing
// it. Counting may stop at the end of a line once the length is above `cap`,
// and then returns a length above `cap`.
std::size_t OutputLength(const TextBlock& block, Rgb first, Rgb last, GradientDirection direction,
                         const Savings& savings = {}, std::size_t cap = SIZE_MAX);

// The smallest colour step at which the output, with equal neighbours merged
// and the other savings as given, is at most `limit` code points long.
Fitting FitToLimit(const TextBlock& block, Rgb first, Rgb last, GradientDirection direction,
                   const Savings& savings, std::size_t limit);

// What a run makes of the user's savings and length limit: the savings to
// write with, fitted into the limit when fitting is asked for, and where the
// length then stands.
struct LengthPlan {
    Savings savings;                  // what to write with
    std::size_t length = 0;           // of the output written with them
    std::optional<std::size_t> limit; // the user's limit, if any
    bool fitted = false;              // fitting was asked for and a limit is set
    Fitting fitting;                  // its outcome, when fitted

    // False where even one colour for the whole text is over the limit; then
    // nothing is to be copied.
    bool Copies() const { return !fitted || fitting.fits; }
};

LengthPlan PlanLength(const TextBlock& block, Rgb first, Rgb last, GradientDirection direction,
                      const Savings& savings, std::optional<std::size_t> limit, bool fit);

} // namespace hueloom
