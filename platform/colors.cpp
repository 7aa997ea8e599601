/*
 * Turns packed and core colours into Qt types, and reads the interface colours from the
 * application's current palette on each call.
 */
#include "platform/colors.h"

#include <QApplication>
#include <QPalette>

namespace hueloom {

// 0x0000FF gives opaque red; the top byte is ignored.
QColor ToQColor(COLORREF color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QString HexText(Rgb color) {
    return QString::fromStdString(HexColor(color));
}

QColor MenuColor() {
    return QApplication::palette().color(QPalette::Window);
}

QColor WindowTextColor() {
    return QApplication::palette().color(QPalette::WindowText);
}

QColor ButtonFaceColor() {
    return QApplication::palette().color(QPalette::Button);
}

} // namespace hueloom
