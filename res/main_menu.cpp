#include "res/templates.h"

namespace hueloom {
namespace {

// The menu texts keep one form in every interface language. Both languages
// start marked; start-up leaves the mark on English alone.
const MenuEntry kEntries[] = {
    {0, "Files", 0, false, false},
    {1, "Exit", 40001, false, false},
    {0, "Settings", 0, false, false},
    {1, "Language", 0, false, false},
    {2, "English", 40004, true, false},
    {2, "Russian", 40005, true, false},
    // Savings and the length limit, all off until the user chooses them.
    {1, "Merge equal colors", 40021, false, false, true},
    {1, "Blanks uncolored", 40022, false, false, true},
    {1, "Keep spaces", 40023, false, false, true},
    {1, "Length limit...", 40024, false, false},
    {1, "Fit to the limit", 40025, false, false, true},
    {0, "Help", 0, false, true},
    {1, "Help", 40002, false, false},
    {1, "About", 40003, false, false},
};

} // namespace

const MenuTemplate kMainMenu{"MENU_106", kEntries};

} // namespace hueloom
