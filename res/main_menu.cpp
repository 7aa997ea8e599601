#include "res/templates.h"

namespace hueloom {
namespace {

// The menu texts keep one form in every interface language. Both languages
// start marked; start-up leaves the mark on English alone. The output starts
// as the HTML of <font> elements, copied as plain text only.
const MenuEntry kEntries[] = {
    {0, "Files", 0, false, false},
    {1, "Save As...", 40020, false, false, "Ctrl+S"},
    {1, "Exit", 40001, false, false},
    {0, "Settings", 0, false, false},
    {1, "Language", 0, false, false},
    {2, "English", 40004, true, false},
    {2, "Russian", 40005, true, false},
    {1, "Output", 0, false, false},
    {2, "HTML font", 40021, true, false, nullptr, MenuItemKind::Radio},
    {2, "HTML span", 40022, false, false, nullptr, MenuItemKind::Radio},
    {2, "BBCode", 40023, false, false, nullptr, MenuItemKind::Radio},
    {2, "Chat codes", 40024, false, false, nullptr, MenuItemKind::Radio},
    {2, nullptr, 0, false, false, nullptr, MenuItemKind::Separator},
    {2, "Copy as formatted text too", 40025, false, false, nullptr, MenuItemKind::Check},
    {0, "Help", 0, false, true},
    {1, "Help", 40002, false, false},
    {1, "About", 40003, false, false},
};

} // namespace

const MenuTemplate kMainMenu{"MENU_106", kEntries};

} // namespace hueloom
