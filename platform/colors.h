#pragma once

#include "core/rgb.h"
#include "platform/color_ref.h"

#include <QColor>

namespace hueloom {

QColor ToQColor(COLORREF color);

// The six upper-case hex digits of a colour, as its hex field shows them.
QString HexText(Rgb color);

// The style's stand-ins for the system colours the windows use.
QColor MenuColor();       // the menu and dialog face
QColor WindowTextColor(); // ordinary text
QColor ButtonFaceColor(); // push buttons and labels

} // namespace hueloom
