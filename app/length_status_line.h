#pragma once

#include "core/gradient_request.h"
#include "core/legibility_memo.h"
#include "core/length_memo.h"
#include "core/rgb.h"

class QDialog;

namespace hueloom {

class ReadabilityChoices;
class StatusLine;

// The status line under the main window's client area: the length of what
// Start copies, the gradient's colours when there are more than two, and
// how many characters are hard to read on the background. It follows every
// edit and every choice; the window hands it each new request.
class LengthStatusLine {
public:
    // Added below the client area, so that every control keeps its place;
    // the window grows by the line's height.
    explicit LengthStatusLine(QDialog* window);

    // What Start would do with `request`; `readability` is none until the
    // window has made its Readability menu.
    void Update(GradientRequest request, Rgb background, const ReadabilityChoices* readability);

private:
    StatusLine* m_line;
    // A key changes one line: only that line is counted and checked again.
    LengthMemo m_lengths;
    LegibilityMemo m_legibility;
};

} // namespace hueloom
