#include "res/templates.h"

namespace hueloom {
namespace {

// In template order, which is also the tab order. Captions that follow the
// interface language are set by the language commands, so they are left out.
const ControlTemplate kControls[] = {
    {1001, ControlKind::RadioButton, 12, 10, 98, 10, nullptr, kTabStop},
    {1002, ControlKind::RadioButton, 13, 38, 109, 10, nullptr, kTabStop},
    {1003, ControlKind::RadioButton, 13, 68, 111, 10, nullptr, kTabStop},
    {1004, ControlKind::HexField, 24, 21, 36, 12, nullptr, kTabStop | kFixedFont},
    {1005, ControlKind::HexField, 24, 48, 36, 12, nullptr, kTabStop | kFixedFont},
    {1006, ControlKind::HexField, 24, 78, 36, 12, nullptr, kTabStop | kFixedFont},
    {1007, ControlKind::Trackbar, 22, 134, 100, 10, nullptr, kTabStop},
    {1008, ControlKind::Trackbar, 21, 111, 100, 10, nullptr, kTabStop},
    {1009, ControlKind::Trackbar, 22, 158, 100, 10, nullptr, kTabStop},
    {-1, ControlKind::Label, 15, 108, 8, 8, "R", kNoStyle},
    {-1, ControlKind::Label, 15, 132, 8, 8, "G", kNoStyle},
    {-1, ControlKind::Label, 16, 156, 8, 8, "B", kNoStyle},
    {1011, ControlKind::PushButton, 12, 180, 50, 14, nullptr, kTabStop},
    {1013, ControlKind::Label, 131, 10, 173, 9, nullptr, kFixedFont},
    {1012, ControlKind::DropDownList, 131, 171, 145, 53, nullptr, kTabStop},
    {1010, ControlKind::TextBox, 131, 22, 257, 142, nullptr, kTabStop | kFixedFont},
};

} // namespace

const DialogTemplate kMainDialogTemplate{"MAIN_DIALOG", "Hueloom ver 4.0", 402, 202, kControls};

} // namespace hueloom
