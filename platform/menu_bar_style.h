#pragma once

#include <QProxyStyle>

namespace hueloom {

// The application's style for a menu bar, with what a Windows menu bar does:
// a separator item puts the menus after it at the bar's right end, Alt
// selects the first menu, and the menu selected from the keyboard is drawn
// highlighted while it is still closed.
class MenuBarStyle : public QProxyStyle {
    Q_OBJECT

public:
    MenuBarStyle();

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

} // namespace hueloom
