#include "res/languages.h"
#include "res/templates.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace hueloom {
namespace {

using Kind = MenuItemKind;

// The menu texts keep one form in every interface language. Both languages
// start marked; start-up leaves the mark on the first alone.
constexpr MenuEntry kBeforeLanguages[] = {
    {0, "Files", 0, false, false},
    {1, "Save &As...", kSaveAsCommand, false, false, "Ctrl+S"},
    {1, "Save &Picture As...", kSavePictureCommand, false, false},
    {1, "Paste &Colored Text", kPasteColoredTextCommand, false, false, "Ctrl+Shift+V"},
    {1, "Exit", kExitCommand, false, false},
    // Settings holds Language first, then one short group each for the
    // gradient, the output, its length, readability and style; every item past the menus' own
    // ones has a letter, unique within its pop-up.
    {0, "Settings", 0, false, false},
    {1, "Language", 0, false, false},
};
constexpr MenuEntry kBeforeSpaces[] = {
    // The window makes the spaces one group of radio items, and Mirror and
    // Remember check items, all unmarked but the first space until the
    // settings are read.
    {1, "&Gradient", 0, false, false},
    {2, "&Color space", 0, false, false},
};
constexpr MenuEntry kBeforeFormats[] = {
    {2, "&Mirror", kMirrorCommand, false, false},
    {2, "&Swap first and last colors", kSwapColorsCommand, false, false},
    {2, "&Remember colors and direction", kRememberColorsCommand, false, false},
    {2, "C&olors...", kColorsCommand, false, false},
    // The window lists the presets, built in and the user's, above these.
    {1, "&Presets", 0, false, false},
    {2, nullptr, 0, false, false, nullptr, Kind::Separator},
    {2, "&Save as Preset...", kSavePresetCommand, false, false},
    {2, "&Manage Presets...", kManagePresetsCommand, false, false},
    // The output starts as the first format, copied as plain text only.
    {1, "&Output", 0, false, false},
};
constexpr MenuEntry kAfterFormats[] = {
    {2, nullptr, 0, false, false, nullptr, Kind::Separator},
    {2, "Copy as formatted &text too", kFormattedCopyCommand, false, false, nullptr, Kind::Check},
    {2, "Copy a &picture too", kPictureCopyCommand, false, false, nullptr, Kind::Check},
    // Savings and the length limit, all off until the user chooses them.
    {1, "&Length", 0, false, false},
    {2, "&Merge equal colors", kMergeEqualColorsCommand, false, false, nullptr, Kind::Check},
    {2, "&Blanks uncolored", kBlanksUncoloredCommand, false, false, nullptr, Kind::Check},
    {2, "&Keep spaces", kKeepSpacesCommand, false, false, nullptr, Kind::Check},
    {2, nullptr, 0, false, false, nullptr, Kind::Separator},
    {2, "Length &limit...", kLengthLimitCommand, false, false},
    {2, "&Fit to the limit", kFitToLimitCommand, false, false, nullptr, Kind::Check},
    // How the characters read on the background; all off, at 3:1, at first.
    {1, "Rea&dability", 0, false, false},
    {2, "&Contrast...", kContrastCommand, false, false},
    {2, "&Mark hard-to-read characters", kMarkHardToReadCommand, false, false, nullptr,
     Kind::Check},
    {2, "&Darken to be readable", kDarkenCommand, false, false, nullptr, Kind::Check},
    // The text styles, in the order a format opens them; all off at first.
    {1, "&Style", 0, false, false},
    {2, "&Bold", kBoldCommand, false, false, nullptr, Kind::Check},
    {2, "&Italic", kItalicCommand, false, false, nullptr, Kind::Check},
    {2, "&Underline", kUnderlineCommand, false, false, nullptr, Kind::Check},
    {2, "S&trikethrough", kStrikeCommand, false, false, nullptr, Kind::Check},
    {0, "Help", 0, false, true},
    {1, "Help", kHelpCommand, false, false},
    {1, "About", kAboutCommand, false, false},
};

constexpr std::size_t kOfferedFormats =
    std::count_if(kOutputFormats.begin(), kOutputFormats.end(),
                  [](const OutputFormatInfo& format) { return format.menuText != nullptr; });

// The submenus of Settings > Output: one entry where a row's group differs
// from the row before it. A group's rows stand together in the table.
constexpr std::size_t kFormatGroups = [] {
    std::size_t groups = 0;
    const char* group = nullptr;
    for (const OutputFormatInfo& format : kOutputFormats) {
        if (format.menuText != nullptr && format.menuGroup != group) {
            groups += format.menuGroup != nullptr;
            group = format.menuGroup;
        }
    }
    return groups;
}();

// The fixed entries with an item for each space and each offered format
// between them, each at its table's position.
constexpr auto kEntries = [] {
    std::array<MenuEntry, std::size(kBeforeLanguages) + kLanguages.size() +
                              std::size(kBeforeSpaces) + kColorSpaceTable.size() +
                              std::size(kBeforeFormats) + kFormatGroups + kOfferedFormats +
                              std::size(kAfterFormats)>
        entries{};
    auto* end =
        std::copy(std::begin(kBeforeLanguages), std::end(kBeforeLanguages), entries.begin());
    for (const LanguageInfo& language : kLanguages) {
        *end++ = {2, language.menuText, language.command, true, false};
    }
    end = std::copy(std::begin(kBeforeSpaces), std::end(kBeforeSpaces), end);
    for (const ColorSpaceInfo& space : kColorSpaceTable) {
        *end++ = {3, space.menuText, SpaceCommandOf(space.space), space.space == ColorSpace{},
                  false};
    }
    end = std::copy(std::begin(kBeforeFormats), std::end(kBeforeFormats), end);
    const char* group = nullptr;
    for (const OutputFormatInfo& format : kOutputFormats) {
        if (format.menuText != nullptr) {
            if (format.menuGroup != group && format.menuGroup != nullptr) {
                *end++ = {2, format.menuGroup, 0, false, false};
            }
            group = format.menuGroup;
            *end++ = {group != nullptr ? 3 : 2,
                      format.menuText,
                      OutputCommandOf(format.id),
                      format.id == OutputFormatId{},
                      false,
                      nullptr,
                      Kind::Radio};
        }
    }
    std::copy(std::begin(kAfterFormats), std::end(kAfterFormats), end);
    return entries;
}();

} // namespace

const MenuTemplate kMainMenu{"MENU_106", kEntries};

} // namespace hueloom
