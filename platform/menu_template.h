#pragma once

#include <QAction>
#include <QMenuBar>
#include <span>

namespace hueloom {

// What an item is beyond a command.
enum class MenuItemKind {
    Plain,     // checkable only when the template marks it
    Check,     // an option that is on or off
    Radio,     // one of the exclusive choices that the radio items of its pop-up make
               // (and of a submenu of it)
    Separator, // a line between items; text and command are not read
};

// One entry of a menu template: a pop-up (command 0) opens the entries that
// follow at depth + 1; an item sends its command.
struct MenuEntry {
    int depth; // 0 for the menus of the bar
    const char* text;
    int command;                    // 0 for a pop-up
    bool checked;                   // the item's check mark as the template gives it
    bool atRight;                   // a menu of the bar placed at its right end
    const char* shortcut = nullptr; // in QKeySequence's portable text, such as "Ctrl+S"
    MenuItemKind kind = MenuItemKind::Plain;
};

struct MenuTemplate {
    const char* name; // also the translation context of its texts
    std::span<const MenuEntry> entries;
};

// Builds the menu bar of `menu` for `window`; the right-hand menus follow a
// separator at the bar's right end. Alt selects the first menu, F10 opens it.
QMenuBar* BuildMenuBar(const MenuTemplate& menu, QWidget* window);

// The item that sends `command`; never null. A command that the menu lacks
// ends the program naming it, as Control<T> does for a control: the template
// and the code that disagree are a fault of the build.
QAction* FindCommand(const QMenuBar* bar, int command);

} // namespace hueloom
