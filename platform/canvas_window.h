#pragma once

#include "platform/canvas.h"

#include <memory>

class QDialog;
class QMenuBar;

namespace hueloom {

class CanvasWidget;
struct DialogTemplate;

// A window's client area and the canvas behind it.
struct CanvasClient {
    std::unique_ptr<Canvas> canvas;
    CanvasWidget* area = nullptr;
};

// Lays `window` out as `dialog` gives it: its caption, a fixed-size client
// area with the template's controls, below `menuBar` when there is one, and
// behind it a canvas the size of the screen, cleared to the menu colour. The
// window is centred each time it is shown.
CanvasClient SetUpCanvasClient(QDialog* window, const DialogTemplate& dialog,
                               QMenuBar* menuBar = nullptr);

} // namespace hueloom
