#pragma once

#include "core/around.h"
#include "core/gradient_request.h"
#include "core/length_fit.h"
#include "core/rgb.h"
#include "core/text_block.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom {

// The preview font's measures, in pixels.
struct PreviewMetrics {
    int lineAdvance = 0;                            // height plus external leading
    std::function<int(std::string_view)> charWidth; // advance of one character
};

// Where the preview's first glyph stands: inside the frame, whose corner is at (5, 5).
inline constexpr int kPreviewPenOrigin = 10;

// One character of the preview: its bytes (a view into the block it came from,
// valid while that block lives), its colour and the top-left corner of its cell.
struct PreviewGlyph {
    std::string_view character;
    Rgb color;
    int x = 0;
    int y = 0;
};

struct GradientResult {
    std::string output; // in the request's format
    std::vector<PreviewGlyph> glyphs;
};

// One element per character, spelt by the request's format (by default
// "<font color=RRGGBB>c</font>", and "<BR>" after every line, preceded by the
// bidirectional controls that close what the line left open, BidiClosers);
// nothing is escaped. Glyph pens start at (10, 10).
GradientResult GenerateGradient(const GradientRequest& request, const PreviewMetrics& metrics);

// Each character of the request's block with the colour the output gives it,
// in the output's order.
void ForEachColor(const GradientRequest& request,
                  const std::function<void(std::string_view character, Rgb color)>& each);

// The output alone, appended to `out`. With a `flush`, it is handed on in
// pieces so that a caller can stream blocks of any size: `flush` is called
// with the text so far (and may empty it) whenever it reaches 64 KiB, after a
// character or a line end, and once at the end.
void WriteGradient(const GradientRequest& request, std::string& out,
                   const std::function<void(std::string&)>& flush = {});

// A block's shape, for a block streamed line by line: its lines and the
// length of its longest line, in characters, known ahead from a first pass.
struct BlockShape {
    int lineCount = 0;
    int longestLine = 0;
};

// One line of a streamed block: its text (without line breaks) and length in
// characters, valid until the next line is asked for.
struct StreamedLine {
    std::string_view text;
    int length = 0;
};

// The same output for a block too large to hold: the request's text is not
// read; `lineAt(r)` is called once for each r from 0 to shape.lineCount - 1,
// in order.
void WriteGradient(const GradientRequest& request, BlockShape shape,
                   const std::function<StreamedLine(int)>& lineAt, std::string& out,
                   const std::function<void(std::string&)>& flush = {});

// The length of the output in the request's count unit (code points, as
// forums count, by default), counted without writing it. Counting may stop at the end of a line
// once the length is above `cap`, and then returns a length above `cap`.
std::size_t OutputLength(const GradientRequest& request, std::size_t cap = SIZE_MAX);

// The smallest colour step at which the output, with equal neighbours merged
// and the request's other savings, is at most `limit` long in the request's
// count unit.
Fitting FitToLimit(const GradientRequest& request, std::size_t limit);

// What a run makes of the request's savings and length limit: the request to
// write, fitted into the limit when fitting is asked for, and where its length
// then stands. What the output goes into, a page or a picture, is written
// too, so its characters count toward the limit as the output's own do.
struct LengthPlan {
    GradientRequest request; // what to write
    std::size_t around = 0;  // the characters of the page or picture around it
    std::size_t length = 0;  // of all that is written, the page or picture included
    bool fitted = false;     // fitting was asked for and a limit is set
    Fitting fitting;         // its outcome for the output alone, when fitted

    // False where even one colour for the whole text is over the limit; then
    // nothing is to be copied or written.
    bool Copies() const { return !fitted || fitting.fits; }
    // All that would be written with one colour for the whole text.
    std::size_t OneColorLength() const { return fitting.oneColorLength + around; }
};

// Takes the request by value, so that a caller done with it can hand it over.
LengthPlan PlanLength(GradientRequest request, const Around& around = {});
// The same with the output's length, where it is not fitted, taken from
// `outputLength(request)`, which gives what OutputLength gives.
LengthPlan PlanLength(GradientRequest request, const Around& around,
                      const std::function<std::size_t(const GradientRequest&)>& outputLength);

// Each line's share of the output's length (OutputLength is their sum), for
// every line r that `walked(r)` asks for, as `each(r, length)`; the other
// lines are not looked at.
void CountLines(const GradientRequest& request, const std::function<bool(int)>& walked,
                const std::function<void(int, std::size_t)>& each);

} // namespace hueloom
