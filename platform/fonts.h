#pragma once

#include <QFont>

namespace hueloom {

// The templates' dialog font: the application's sans-serif at 8 points.
QFont DialogFont();

// The fixed-pitch font of the text box, the hex fields, the prompt and the
// preview. DejaVu Sans Mono is installed everywhere the program runs, so every
// machine wraps, draws and measures alike; its size lets 14 lines fit the box.
QFont FixedFont();

} // namespace hueloom
