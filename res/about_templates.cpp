#include "hueloom_about_settings.h"
#include "res/templates.h"

#include <QtGlobal>

namespace hueloom {
namespace {

// "About_E" and "About_R" share this table. A template's texts are translated
// in the context of its name, and only "About_R" has Russian texts, so the
// box that the About command builds on "About_R" is the Russian one. The
// copyright line, the date and OK read the same in both.
const ControlTemplate kControls[] = {
    // The box puts the version in.
    {kAboutVersionBox, ControlKind::GroupBox, 6, 4, 169, 42,
     //: The About box's frame title; %1 is the version, such as 4.0.
     QT_TRANSLATE_NOOP("About_R", "Hueloom ver %1"), kNoStyle},
    {kNoControlId, ControlKind::Label, 68, 13, 104, 10, kCopyright, kNoStyle},
    {kNoControlId, ControlKind::Label, 8, 50, 151, 8,
     //: The label above the author's name; no blank before the colon.
     QT_TRANSLATE_NOOP("About_R", "Author:"), kNoStyle},
    {kAboutIconId, ControlKind::Icon, 21, 18, 20, 20, nullptr, kNoStyle},
    {kNoControlId, ControlKind::Label, 124, 31, 42, 8, "24.04.2000", kNoStyle},
    {kOkButton, ControlKind::PushButton, 65, 83, 47, 13, "OK", kTabStop},
};

} // namespace

const DialogTemplate kAboutEnglishTemplate{"About_E", "About Hueloom", 193, 102, kControls};
const DialogTemplate kAboutRussianTemplate{"About_R", "About Hueloom", 193, 102, kControls};

} // namespace hueloom
