#pragma once

#include "core/rgb.h"

#include <QColor>

namespace hueloom {

QColor ToQColor(COLORREF color);

// The style's stand-ins for the system colours the windows use.
QColor MenuColor();       // the menu and dialog face
QColor WindowTextColor(); // ordinary text
QColor ButtonFaceColor(); // push buttons and labels

} // namespace hueloom
