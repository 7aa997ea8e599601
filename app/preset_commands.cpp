// Settings > Presets: a preset sets the gradient's stops, colour space and
// mirror, and nothing else; the user's own are kept in their presets file.
#include "app/gradient_choices.h"
#include "app/main_dialog.h"
#include "app/manage_presets_dialog.h"
#include "app/preset_name_dialog.h"
#include "app/presets_menu.h"
#include "app/user_presets.h"
#include "platform/menu_template.h"
#include "platform/services.h"

#include <QMenu>
#include <QMenuBar>

namespace hueloom {

void CMainDialog::SetUpPresets() {
    m_userPresets->Load();
    QAction* save = FindCommand(m_menu, kSavePresetCommand);
    auto* menu = qobject_cast<QMenu*>(save->parent());
    m_presetsMenu =
        std::make_unique<PresetsMenu>(menu, menu->actions().constFirst(), *m_userPresets,
                                      [this](const Preset& preset) { OnPreset(preset); });
    // Another window may have changed the presets file since.
    connect(menu, &QMenu::aboutToShow, this, [this] { m_presetsMenu->Reload(); });
    connect(save, &QAction::triggered, this, &CMainDialog::OnSavePreset);
    connect(FindCommand(m_menu, kManagePresetsCommand), &QAction::triggered, this,
            &CMainDialog::OnManagePresets);
}

// As the user would with Colors..., Color space and Mirror, so that each is
// remembered and shown as those commands do it.
void CMainDialog::OnPreset(const Preset& preset) {
    m_gradient->Choose(preset.space, preset.mirror);
    SetStops(preset.stops);
}

// A name that one of the user's presets has replaces that preset, as the
// dialog says before OK.
void CMainDialog::OnSavePreset() {
    PresetNameDialog ask(
        tr("Save as Preset"), QString(),
        [this](const QString& name) { return m_userPresets->NameProblem(name); },
        [this](const QString& name) {
            return m_userPresets->IndexOf(name.trimmed().toStdString())
                       //: Under the name field when one of the user's presets has that name.
                       ? tr("OK replaces your preset of this name.")
                       : QString();
        },
        this);
    if (ask.exec() != QDialog::Accepted) {
        return;
    }
    const QString error = m_userPresets->Add(
        {ask.Name().toStdString(), Stops(), m_gradient->space(), m_gradient->mirror()});
    m_presetsMenu->Fill();
    if (!error.isEmpty()) {
        m_services.ShowWarning(this, tr("Save as Preset"),
                               //: %1 is why the presets file could not be written.
                               tr("Your presets could not be saved: %1.\nThe preset is in the "
                                  "menu until Hueloom ends.")
                                   .arg(error));
    }
}

void CMainDialog::OnManagePresets() {
    m_presetsMenu->Reload();
    ManagePresetsDialog dialog(
        *m_userPresets, m_services,
        {[this](const QString& name) { return SuggestedSavePath(name); },
         [this](const QString& caption, const QString& path, const QByteArray& bytes) {
             WriteSavedFile(caption, path, bytes);
         }},
        this);
    connect(&dialog, &ManagePresetsDialog::Changed, this, [this] { m_presetsMenu->Fill(); });
    dialog.exec();
}

} // namespace hueloom
