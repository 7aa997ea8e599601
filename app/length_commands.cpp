// The length of what Start copies: the status line under the client area,
// which follows every edit and every choice of Settings > Output and Length.
#include "app/color_editor.h"
#include "app/length_status_line.h"
#include "app/main_dialog.h"
#include "app/output_choices.h"
#include "platform/text_box.h"

#include <QComboBox>

namespace hueloom {

void CMainDialog::AddStatusLine() {
    m_statusLine = std::make_unique<LengthStatusLine>(this);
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
    m_statusLine->Update(Request(), BackgroundColor(), m_readability);
}

} // namespace hueloom
