// Settings > Output: what Start copies, and Files > Save As.
#include "app/main_dialog.h"
#include "app/remembered_settings.h"
#include "platform/menu_template.h"

#include <QAction>
#include <QMenuBar>
#include <QSignalBlocker>
#include <vector>

namespace hueloom {
namespace {

// The formats of Settings > Output, in the order of its items.
std::vector<OutputFormatId> OfferedFormats() {
    std::vector<OutputFormatId> formats;
    for (const OutputFormatInfo& format : kOutputFormats) {
        if (format.menuText != nullptr) {
            formats.push_back(format.id);
        }
    }
    return formats;
}

// The names the window's formats are remembered by, in the order of the items.
std::vector<std::string_view> OutputFormatNames() {
    std::vector<std::string_view> names;
    for (const OutputFormatId format : OfferedFormats()) {
        names.push_back(InfoOf(format).name);
    }
    return names;
}

} // namespace

void CMainDialog::ConnectOutputCommands(const QMenuBar* menu) {
    for (const OutputFormatId format : OfferedFormats()) {
        connect(FindCommand(menu, OutputCommandOf(format)), &QAction::triggered, this,
                [this, format] { OnOutputFormat(format); });
    }
    connect(FindCommand(menu, kFormattedCopyCommand), &QAction::toggled, this,
            &CMainDialog::OnFormattedCopy);
    connect(FindCommand(menu, kSaveAsCommand), &QAction::triggered, this, &CMainDialog::OnSaveAs);
}

// The menu's group keeps the mark on the chosen item.
void CMainDialog::OnOutputFormat(OutputFormatId format) {
    m_outputFormat = format;
    WriteChoice(m_settings, setting_keys::kFormat, InfoOf(format).name);
    UpdateLengthStatus();
}

void CMainDialog::OnFormattedCopy(bool on) {
    m_formattedCopy = on;
    WriteFlag(m_settings, setting_keys::kFormattedCopy, on);
}

// Marks the remembered choices without writing them back: only a change by the
// user is written.
void CMainDialog::ReadRememberedOutput() {
    m_saveFolder = ReadFolder(m_settings, setting_keys::kSaveFolder).value_or(QString());
    if (const auto format = ReadChoice(m_settings, setting_keys::kFormat, OutputFormatNames())) {
        m_outputFormat = OfferedFormats()[*format];
        FindCommand(m_menu, OutputCommandOf(m_outputFormat))->setChecked(true);
    }
    if (ReadFlag(m_settings, setting_keys::kFormattedCopy).value_or(false)) {
        QAction* item = FindCommand(m_menu, kFormattedCopyCommand);
        const QSignalBlocker quiet(item);
        item->setChecked(true);
        m_formattedCopy = true;
    }
}

} // namespace hueloom
