#pragma once

#include <QStringList>

class QWidget;

namespace hueloom::testing {

// Chooses a menu item as a user does: a click on the menu's title in the
// window's menu bar, then the arrow keys down to each item along `path`, Right
// into a sub-menu and Enter on the item. False (with a warning) when an item
// is not there or a menu does not open.
bool ChooseFromMenu(QWidget* window, const QStringList& path);

// A menu text as it reads on screen and to a screen reader: without the "&"
// that marks its mnemonic letter.
QString ShownText(const QString& text);

} // namespace hueloom::testing
