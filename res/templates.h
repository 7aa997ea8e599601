/*
 * Declares the dialog and menu templates extern, because a const at namespace scope would
 * otherwise be private to the source file defining it.
 */
#pragma once

#include "platform/dialog_template.h"
#include "platform/menu_template.h"
#include "res/control_ids.h"

namespace hueloom {

extern const DialogTemplate kMainDialogTemplate;   // "MAIN_DIALOG"
extern const MenuTemplate kMainMenu;               // menu 106
extern const DialogTemplate kViewTemplate;         // "IDD_VIEW"
extern const DialogTemplate kAboutEnglishTemplate; // "About_E"
extern const DialogTemplate kAboutRussianTemplate; // "About_R"

} // namespace hueloom
