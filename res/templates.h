#pragma once

#include "platform/dialog_template.h"
#include "platform/menu_template.h"

namespace hueloom {

extern const DialogTemplate kMainDialogTemplate; // "MAIN_DIALOG"
extern const MenuTemplate kMainMenu;             // menu 106
extern const DialogTemplate kViewTemplate;       // "IDD_VIEW"
extern const DialogTemplate kAboutEnglishTemplate; // "About_E"
extern const DialogTemplate kAboutRussianTemplate; // "About_R"

// The About box's icon control, which the box fills with the program's icon;
// any id that no other control of the box has.
inline constexpr int kAboutIconId = 110;

} // namespace hueloom
