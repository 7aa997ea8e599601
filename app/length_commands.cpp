// The length of what Start copies: the status line under the client area, the
// savings of the Settings menu and the length limit.
#include "app/length_limit_dialog.h"
#include "app/length_texts.h"
#include "app/main_dialog.h"
#include "app/remembered_settings.h"
#include "platform/dialog_units.h"
#include "platform/hex_field.h"
#include "platform/menu_template.h"
#include "platform/status_line.h"
#include "platform/text_box.h"
#include "platform/trackbar.h"

#include <QComboBox>
#include <QLayout>

namespace hueloom {
namespace {

// The status line's height in dialog units: one line of the dialog font with
// room around it.
constexpr int kStatusLineHeight = 12;

// The check items of the savings, each with the option it sets and the key it
// is remembered by.
struct SavingItem {
    int command;
    bool LengthOptions::*option;
    QLatin1StringView key;
};

constexpr SavingItem kSavingItems[] = {
    {CMainDialog::kMergeEqualColorsCommand, &LengthOptions::merge, setting_keys::kMerge},
    {CMainDialog::kBlanksUncoloredCommand, &LengthOptions::plainBlanks, setting_keys::kPlainBlanks},
    {CMainDialog::kKeepSpacesCommand, &LengthOptions::keepSpaces, setting_keys::kKeepSpaces},
    {CMainDialog::kFitToLimitCommand, &LengthOptions::fit, setting_keys::kFit},
};

} // namespace

// Below the client area, so that every control keeps its place; the window
// grows by the line's height, 20 pixels.
void CMainDialog::AddStatusLine() {
    m_statusLine = new StatusLine(this);
    m_statusLine->setFixedHeight(DialogUnitsToPixelsY(kStatusLineHeight));
    layout()->addWidget(m_statusLine);
}

// Every edit that can change what Start copies updates the line: the text, a
// colour (typed or moved), the direction and every option. The colour
// handlers are connected first, so the line reads the new colours.
void CMainDialog::ConnectLengthEvents() {
    for (const SavingItem& item : kSavingItems) {
        connect(FindCommand(m_menu, item.command), &QAction::triggered, this,
                [this, &item] { OnSavingToggled(item.option, item.key); });
    }
    connect(FindCommand(m_menu, kLengthLimitCommand), &QAction::triggered, this,
            &CMainDialog::OnLengthLimit);
    connect(m_textBox, &QTextEdit::textChanged, this, &CMainDialog::UpdateLengthStatus);
    for (HexField* field : {m_firstHexEdit, m_lastHexEdit, m_backgroundHexEdit}) {
        connect(field, &QPlainTextEdit::textChanged, this, &CMainDialog::UpdateLengthStatus);
    }
    for (Trackbar* slider : {m_redSlider, m_greenSlider, m_blueSlider}) {
        connect(slider, &Trackbar::UserScrolled, this, &CMainDialog::UpdateLengthStatus);
    }
    connect(m_directionList, &QComboBox::currentIndexChanged, this,
            &CMainDialog::UpdateLengthStatus);
}

void CMainDialog::OnSavingToggled(bool LengthOptions::*option, QLatin1StringView key) {
    for (const SavingItem& item : kSavingItems) {
        m_lengthOptions.*item.option = FindCommand(m_menu, item.command)->isChecked();
    }
    WriteFlag(m_settings, key, m_lengthOptions.*option);
    UpdateLengthStatus();
}

void CMainDialog::OnLengthLimit() {
    const std::optional<std::size_t> current =
        m_lengthOptions.limit == 0 ? std::nullopt : std::optional(m_lengthOptions.limit);
    LengthLimitDialog dialog(current, this);
    if (dialog.exec() == QDialog::Accepted) {
        m_lengthOptions.limit = dialog.Limit().value_or(0);
        WriteNumber(m_settings, setting_keys::kLimit, static_cast<int>(m_lengthOptions.limit));
        UpdateLengthStatus();
    }
}

void CMainDialog::SetLengthOptions(const LengthOptions& options) {
    m_lengthOptions = options;
    FindCommand(m_menu, kMergeEqualColorsCommand)->setChecked(options.merge);
    FindCommand(m_menu, kBlanksUncoloredCommand)->setChecked(options.plainBlanks);
    FindCommand(m_menu, kKeepSpacesCommand)->setChecked(options.keepSpaces);
    FindCommand(m_menu, kFitToLimitCommand)->setChecked(options.fit);
    UpdateLengthStatus();
}

// The savings and the limit of an earlier run; each one that does not read back
// whole stays off.
void CMainDialog::ReadRememberedLength() {
    LengthOptions options;
    for (const SavingItem& item : kSavingItems) {
        options.*item.option = ReadFlag(m_settings, item.key).value_or(false);
    }
    options.limit = static_cast<std::size_t>(
        ReadNumber(m_settings, setting_keys::kLimit, 0, LengthLimitDialog::kMaxLimit).value_or(0));
    SetLengthOptions(options);
}

Savings SavingsOf(const LengthOptions& options) {
    Savings savings;
    savings.mergeRuns = options.merge;
    savings.bareSpaces = options.plainBlanks;
    savings.keepSpaces = options.keepSpaces;
    if (options.limit > 0) {
        savings.lengthLimit = options.limit;
    }
    savings.fitToLimit = options.fit;
    return savings;
}

LengthPlan CMainDialog::PlanLength() const {
    return hueloom::PlanLength(Request());
}

// Keep spaces and the formatted copy act on the HTML formats alone, so they
// are offered for them alone.
void CMainDialog::UpdateLengthStatus() {
    const bool html = InfoOf(m_outputFormat).html;
    FindCommand(m_menu, kKeepSpacesCommand)->setEnabled(html);
    FindCommand(m_menu, kFormattedCopyCommand)->setEnabled(html);
    m_statusLine->SetText(LengthTexts::StatusText(PlanLength()));
    m_statusLine->SetDescription(LengthTexts::StatusDescription());
}

} // namespace hueloom
