/*
 * Describes a small dialog titled HTML view, whose only control is an OK button.
 */
#include "res/templates.h"

namespace hueloom {
namespace {

const ControlTemplate kControls[] = {
    {kOkButton, ControlKind::PushButton, 101, 166, 50, 14, "OK", kTabStop},
};

} // namespace

const DialogTemplate kViewTemplate{"IDD_VIEW", "HTML view", 264, 186, kControls};

} // namespace hueloom
