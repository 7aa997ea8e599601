#pragma once

#include "core/color_space.h"
#include "core/output_format.h"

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

// The items that the rows of a table make: each row's command is its table's
// first command plus the row's position, so a new row needs no id of its own.
inline constexpr int kFirstOutputCommand = 40100; // core/output_format.h, by OutputFormatId
inline constexpr int kFirstSpaceCommand = 40200;  // core/color_space.h, by ColorSpace

constexpr int OutputCommandOf(OutputFormatId format) {
    return kFirstOutputCommand + static_cast<int>(format);
}
constexpr int SpaceCommandOf(ColorSpace space) {
    return kFirstSpaceCommand + static_cast<int>(space);
}

// The commands of the main window's menu 106.
enum MenuCommand : int {
    kExitCommand = 40001,
    kHelpCommand = 40002,
    kAboutCommand = 40003,
    kEnglishCommand = 40004,
    kRussianCommand = 40005,
    kMirrorCommand = 40166,
    kSwapColorsCommand = 40167,
    kRememberColorsCommand = 40168,
    kColorsCommand = 40169,
    kSavePresetCommand = 40170,
    kManagePresetsCommand = 40171,
    kContrastCommand = 40041,
    kMarkHardToReadCommand = 40042,
    kDarkenCommand = 40043,
    kSaveAsCommand = 40020,
    kSavePictureCommand = 40026,
    kPasteColoredTextCommand = 40028,
    kPictureCopyCommand = 40027,
    kFormattedCopyCommand = 40025,
    kMergeEqualColorsCommand = 40031,
    kBlanksUncoloredCommand = 40032,
    kKeepSpacesCommand = 40033,
    kLengthLimitCommand = 40034,
    kFitToLimitCommand = 40035,
    kBoldCommand = 40051,
    kItalicCommand = 40052,
    kUnderlineCommand = 40053,
    kStrikeCommand = 40054,
    // Names of some rows' items, for the tests that choose them.
    kRgbSpaceCommand = SpaceCommandOf(ColorSpace::Rgb),
    kHsvSpaceCommand = SpaceCommandOf(ColorSpace::Hsv),
    kHsvLongSpaceCommand = SpaceCommandOf(ColorSpace::HsvLong),
    kOklabSpaceCommand = SpaceCommandOf(ColorSpace::Oklab),
    kOklchSpaceCommand = SpaceCommandOf(ColorSpace::Oklch),
    kFontOutputCommand = OutputCommandOf(OutputFormatId::Font),
    kSpanOutputCommand = OutputCommandOf(OutputFormatId::Span),
    kBBCodeOutputCommand = OutputCommandOf(OutputFormatId::BBCode),
    kCodesOutputCommand = OutputCommandOf(OutputFormatId::Codes),
};

} // namespace hueloom
