#pragma once

#include "core/preset.h"

#include <QList>
#include <functional>

class QAction;
class QMenu;

namespace hueloom {

class UserPresets;

// The list of presets in Settings > Presets: the built-in ones, with their
// names in the interface's language, then the user's, as typed, above the
// items that the menu's template gives. Each item has a letter of its own.
class PresetsMenu {
public:
    using Choose = std::function<void(const Preset&)>;

    // The list goes above `firstFixed`, the template's first entry of `menu`.
    PresetsMenu(QMenu* menu, QAction* firstFixed, UserPresets& users, Choose choose);

    // Builds the list again: after a change to the user's presets, and in a
    // new interface language.
    void Fill();
    // Reads the presets file again first, which another window may have changed.
    void Reload();

private:
    void AddItem(const QString& shown, const Preset& preset, QList<QChar>& letters);

    QMenu* m_menu;
    QAction* m_firstFixed;
    UserPresets& m_users;
    Choose m_choose;
    QList<QAction*> m_items;
};

} // namespace hueloom
