// Settings > Output: what Start copies, and Files > Save As.
#include "app/main_dialog.h"
#include "platform/menu_template.h"

#include <QAction>
#include <QMenuBar>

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
};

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
    UpdateLengthStatus();
}

void CMainDialog::OnFormattedCopy(bool on) {
    m_formattedCopy = on;
}

} // namespace hueloom
