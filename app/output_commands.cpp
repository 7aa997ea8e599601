// Settings > Output: what Start copies, and Files > Save As.
#include "app/main_dialog.h"
#include "app/remembered_settings.h"
#include "platform/menu_template.h"

#include <QAction>
#include <QMenuBar>
#include <QSignalBlocker>
#include <array>

namespace hueloom {
namespace {

struct OutputCommand {
    int command;
    OutputFormatId format;
};

constexpr OutputCommand kOutputCommands[] = {
    {CMainDialog::kFontOutputCommand, OutputFormatId::Font},
    {CMainDialog::kSpanOutputCommand, OutputFormatId::Span},
    {CMainDialog::kBBCodeOutputCommand, OutputFormatId::BBCode},
    {CMainDialog::kCodesOutputCommand, OutputFormatId::Codes},
    {CMainDialog::kSectionOutputCommand, OutputFormatId::Section},
    {CMainDialog::kAmpersandOutputCommand, OutputFormatId::Ampersand},
    {CMainDialog::kMiniMessageOutputCommand, OutputFormatId::MiniMessage},
    {CMainDialog::kMiniMessageGradientOutputCommand, OutputFormatId::MiniMessageGradient},
};

// The names the window's formats are remembered by, in the order of the items.
std::array<std::string_view, std::size(kOutputCommands)> OutputFormatNames() {
    std::array<std::string_view, std::size(kOutputCommands)> names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = InfoOf(kOutputCommands[i].format).name;
    }
    return names;
}

} // namespace

void CMainDialog::ConnectOutputCommands(const QMenuBar* menu) {
    for (const OutputCommand& each : kOutputCommands) {
        connect(FindCommand(menu, each.command), &QAction::triggered, this,
                [this, format = each.format] { OnOutputFormat(format); });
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
    if (const auto format = ReadChoice(m_settings, setting_keys::kFormat, OutputFormatNames())) {
        const OutputCommand& chosen = kOutputCommands[*format];
        m_outputFormat = chosen.format;
        FindCommand(m_menu, chosen.command)->setChecked(true);
    }
    if (ReadFlag(m_settings, setting_keys::kFormattedCopy).value_or(false)) {
        QAction* item = FindCommand(m_menu, kFormattedCopyCommand);
        const QSignalBlocker quiet(item);
        item->setChecked(true);
        m_formattedCopy = true;
    }
}

} // namespace hueloom
