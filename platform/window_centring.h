#pragma once

class QWidget;

namespace hueloom {

// Centres `window`'s frame over its owner, or over the screen's work area
// when it has none, each time it is shown: once as it is shown, sized as its
// layout makes it, and once more when the window manager has put its frame
// around it, whose size Qt learns only then.
void CentreWhenShown(QWidget* window);

} // namespace hueloom
