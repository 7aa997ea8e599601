/*
 * Describes the main window's dialog as constant data. One table holds the controls, each with an
 * id, a kind, a place and size, an optional caption and style flags, and one template joins that
 * table to a name, a title and the dialog's size.
 */
#include "hueloom_version.h"
#include "res/templates.h"

namespace hueloom {
namespace {

// In template order, which is also the tab order. Captions that follow the
// interface language are set by the language commands, so they are left out.
const ControlTemplate kControls[] = {
    {kFirstColorRadio, ControlKind::RadioButton, 12, 10, 98, 10, nullptr, kTabStop},
    {kLastColorRadio, ControlKind::RadioButton, 13, 38, 109, 10, nullptr, kTabStop},
    {kBackgroundColorRadio, ControlKind::RadioButton, 13, 68, 111, 10, nullptr, kTabStop},
    {kFirstHexEdit, ControlKind::HexField, 24, 21, 36, 12, nullptr, kTabStop | kFixedFont},
    {kLastHexEdit, ControlKind::HexField, 24, 48, 36, 12, nullptr, kTabStop | kFixedFont},
    {kBackgroundHexEdit, ControlKind::HexField, 24, 78, 36, 12, nullptr, kTabStop | kFixedFont},
    {kGreenSlider, ControlKind::Trackbar, 22, 134, 100, 10, nullptr, kTabStop},
    {kRedSlider, ControlKind::Trackbar, 21, 111, 100, 10, nullptr, kTabStop},
    {kBlueSlider, ControlKind::Trackbar, 22, 158, 100, 10, nullptr, kTabStop},
    {kNoControlId, ControlKind::Label, 15, 108, 8, 8, "R", kNoStyle},
    {kNoControlId, ControlKind::Label, 15, 132, 8, 8, "G", kNoStyle},
    {kNoControlId, ControlKind::Label, 16, 156, 8, 8, "B", kNoStyle},
    {kStartButton, ControlKind::PushButton, 12, 180, 50, 14, nullptr, kTabStop},
    {kTextPrompt, ControlKind::Label, 131, 10, 173, 9, nullptr, kFixedFont},
    {kDirectionList, ControlKind::DropDownList, 131, 171, 145, 53, nullptr, kTabStop},
    {kTextBox, ControlKind::TextBox, 131, 22, 257, 142, nullptr, kTabStop | kFixedFont},
};

} // namespace

// HUELOOM_VERSION has to expand to a string literal, because the title is joined from adjacent
// literals at compile time. The size leaves room beyond the text box, which ends at 131 + 257 =
// 388 of 402 across.
const DialogTemplate kMainDialogTemplate{"MAIN_DIALOG", "Hueloom ver " HUELOOM_VERSION, 402, 202,
                                         kControls};

} // namespace hueloom
