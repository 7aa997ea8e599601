#pragma once

namespace hueloom {

// The ids of the controls that code addresses, as the templates give them;
// the templates, the windows and the tests all name them from here.
enum ControlId : int {
    kNoControlId = -1,      // a control that no code addresses
    kOkButton = 1,          // OK of the view and the About box
    kAboutIconId = 110,     // the About box's icon; any id no other control of the box has
    kAboutVersionBox = 111, // the About box's frame, whose caption names the version
    kFirstColorRadio = 1001,
    kLastColorRadio = 1002,
    kBackgroundColorRadio = 1003,
    kFirstHexEdit = 1004,
    kLastHexEdit = 1005,
    kBackgroundHexEdit = 1006,
    kGreenSlider = 1007,
    kRedSlider = 1008,
    kBlueSlider = 1009,
    kTextBox = 1010,
    kStartButton = 1011,
    kDirectionList = 1012,
    kTextPrompt = 1013,
};

// The commands of the main window's menu 106.
enum MenuCommand : int {
    kExitCommand = 40001,
    kHelpCommand = 40002,
    kAboutCommand = 40003,
    kEnglishCommand = 40004,
    kRussianCommand = 40005,
    // Settings > Color space, in the order of kColorSpaces, then the other
    // gradient commands.
    kRgbSpaceCommand = 40161,
    kHsvSpaceCommand = 40162,
    kHsvLongSpaceCommand = 40163,
    kOklabSpaceCommand = 40164,
    kOklchSpaceCommand = 40165,
    kMirrorCommand = 40166,
    kSwapColorsCommand = 40167,
    kRememberColorsCommand = 40168,
    kSaveAsCommand = 40020,
    kFontOutputCommand = 40021,
    kSpanOutputCommand = 40022,
    kBBCodeOutputCommand = 40023,
    kCodesOutputCommand = 40024,
    kFormattedCopyCommand = 40025,
    kSectionOutputCommand = 40026,
    kAmpersandOutputCommand = 40027,
    kMiniMessageOutputCommand = 40028,
    kMiniMessageGradientOutputCommand = 40029,
    kMergeEqualColorsCommand = 40031,
    kBlanksUncoloredCommand = 40032,
    kKeepSpacesCommand = 40033,
    kLengthLimitCommand = 40034,
    kFitToLimitCommand = 40035,
};

// The items of Settings > Color space, by the position of their space in
// kColorSpaces.
inline constexpr MenuCommand kSpaceCommands[] = {kRgbSpaceCommand, kHsvSpaceCommand,
                                                 kHsvLongSpaceCommand, kOklabSpaceCommand,
                                                 kOklchSpaceCommand};

} // namespace hueloom
