#include "platform/colors.h"

#include <QApplication>
#include <QPalette>
#include <array>

namespace hueloom {

QColor ToQColor(COLORREF color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QString HexText(Rgb color) {
    std::array<char, 8> text;
    FormatHexColor(color.red, color.green, color.blue, text);
    return QString::fromLatin1(text.data());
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
