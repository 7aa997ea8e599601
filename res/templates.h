#pragma once

#include "platform/dialog_template.h"
#include "platform/menu_template.h"

namespace hueloom {

extern const DialogTemplate kMainDialogTemplate; // "MAIN_DIALOG"
extern const MenuTemplate kMainMenu;             // menu 106
extern const DialogTemplate kViewTemplate;       // "IDD_VIEW"

} // namespace hueloom
