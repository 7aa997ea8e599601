#include "res/templates.h"

namespace hueloom {
namespace {

// The menu texts keep one form in every interface language. Both languages
// start marked; start-up leaves the mark on English alone. The output starts
// as the HTML of <font> elements, copied as plain text only.
const MenuEntry kEntries[] = {
    {0, "Files", 0, false, false},
    {1, "Save &As...", kSaveAsCommand, false, false, "Ctrl+S"},
    {1, "Exit", kExitCommand, false, false},
    // Settings holds Language first, then one short group each for the
    // gradient, the output and its length; every item past the menus' own
    // ones has a letter, unique within its pop-up.
    {0, "Settings", 0, false, false},
    {1, "Language", 0, false, false},
    {2, "English", kEnglishCommand, true, false},
    {2, "Russian", kRussianCommand, true, false},
    // The window makes the spaces one group of radio items, and Mirror and
    // Remember check items, all unmarked but RGB until the settings are read.
    {1, "&Gradient", 0, false, false},
    {2, "&Color space", 0, false, false},
    {3, "&RGB", kRgbSpaceCommand, true, false},
    {3, "&HSV", kHsvSpaceCommand, false, false},
    {3, "HSV, the &long way", kHsvLongSpaceCommand, false, false},
    {3, "&OKLab", kOklabSpaceCommand, false, false},
    {3, "OKL&Ch", kOklchSpaceCommand, false, false},
    {2, "&Mirror", kMirrorCommand, false, false},
    {2, "&Swap first and last colors", kSwapColorsCommand, false, false},
    {2, "&Remember colors and direction", kRememberColorsCommand, false, false},
    {1, "&Output", 0, false, false},
    {2, "HTML &font", kFontOutputCommand, true, false, nullptr, MenuItemKind::Radio},
    {2, "HTML &span", kSpanOutputCommand, false, false, nullptr, MenuItemKind::Radio},
    {2, "&BBCode", kBBCodeOutputCommand, false, false, nullptr, MenuItemKind::Radio},
    {2, "&Chat codes", kCodesOutputCommand, false, false, nullptr, MenuItemKind::Radio},
    // The game dialects, one choice with the formats above.
    {2, "&Game chat", 0, false, false},
    {3, "&Minecraft \u00A7x", kSectionOutputCommand, false, false, nullptr, MenuItemKind::Radio},
    // "&&" is the ampersand itself, and "&x" its letter.
    {3, "Minecraft &&&x", kAmpersandOutputCommand, false, false, nullptr, MenuItemKind::Radio},
    {3, "M&iniMessage", kMiniMessageOutputCommand, false, false, nullptr, MenuItemKind::Radio},
    {3, "MiniMessage &gradient", kMiniMessageGradientOutputCommand, false, false, nullptr,
     MenuItemKind::Radio},
    {2, nullptr, 0, false, false, nullptr, MenuItemKind::Separator},
    {2, "Copy as formatted &text too", kFormattedCopyCommand, false, false, nullptr,
     MenuItemKind::Check},
    // Savings and the length limit, all off until the user chooses them.
    {1, "&Length", 0, false, false},
    {2, "&Merge equal colors", kMergeEqualColorsCommand, false, false, nullptr,
     MenuItemKind::Check},
    {2, "&Blanks uncolored", kBlanksUncoloredCommand, false, false, nullptr, MenuItemKind::Check},
    {2, "&Keep spaces", kKeepSpacesCommand, false, false, nullptr, MenuItemKind::Check},
    {2, nullptr, 0, false, false, nullptr, MenuItemKind::Separator},
    {2, "Length &limit...", kLengthLimitCommand, false, false},
    {2, "&Fit to the limit", kFitToLimitCommand, false, false, nullptr, MenuItemKind::Check},
    {0, "Help", 0, false, true},
    {1, "Help", kHelpCommand, false, false},
    {1, "About", kAboutCommand, false, false},
};

} // namespace

const MenuTemplate kMainMenu{"MENU_106", kEntries};

} // namespace hueloom
