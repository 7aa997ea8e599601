// The length of what Start copies: the status line under the client area,
// which follows every edit and every choice of Settings > Output and Length.
#include "app/color_editor.h"
#include "app/length_texts.h"
#include "app/main_dialog.h"
#include "app/output_choices.h"
#include "app/readability_choices.h"
#include "platform/dialog_units.h"
#include "platform/menu_template.h"
#include "platform/status_line.h"
#include "platform/text_box.h"

#include <QComboBox>
#include <QLayout>

namespace hueloom {
namespace {

// The status line's height in dialog units: one line of the dialog font with
// room around it.
constexpr int kStatusLineHeight = 12;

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
    connect(m_output, &OutputChoices::changed, this, &CMainDialog::UpdateLengthStatus);
    connect(m_textBox, &QTextEdit::textChanged, this, &CMainDialog::UpdateLengthStatus);
    connect(m_colors, &ColorEditor::Edited, this, &CMainDialog::UpdateLengthStatus);
    connect(m_directionList, &QComboBox::currentIndexChanged, this,
            &CMainDialog::UpdateLengthStatus);
}

const Savings& CMainDialog::savings() const {
    return m_output->savings();
}

void CMainDialog::SetSavings(const Savings& savings) {
    m_output->SetSavings(savings);
}

LengthPlan CMainDialog::PlanLength() const {
    return hueloom::PlanLength(Request());
}

void CMainDialog::UpdateLengthStatus() {
    const LengthPlan plan = PlanLength();
    m_statusLine->SetText(LengthTexts::StatusText(plan));
    if (m_readability != nullptr) {
        m_statusLine->SetNote(m_readability->StatusNote(plan.request, BackgroundColor()),
                              ReadabilityChoices::StatusNoteDescription());
    }
    m_statusLine->SetDescription(LengthTexts::StatusDescription());
}

} // namespace hueloom
