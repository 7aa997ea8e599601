// The interface language: English or Russian, switched at once by the two
// commands of the Settings menu. English and Russian share one code path; the
// Russian texts come from the embedded translation.
#include "app/language_tag.h"
#include "app/main_dialog.h"
#include "core/gradient_direction.h"
#include "platform/canvas_widget.h"
#include "platform/hex_field.h"
#include "platform/menu_template.h"
#include "platform/text_box.h"
#include "platform/trackbar.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

namespace hueloom {

void CMainDialog::OnEnglish() {
    SetLanguage(kEnglishTag, kEnglishCommand, kRussianCommand);
}

void CMainDialog::OnRussian() {
    SetLanguage(kRussianTag, kRussianCommand, kEnglishCommand);
}

// Runs every step also when the language does not change.
void CMainDialog::SetLanguage(const char* tag, int ownCommand, int otherCommand) {
    FindCommand(m_menu, ownCommand)->setChecked(true);
    FindCommand(m_menu, otherCommand)->setChecked(false);
    if (m_language != QLatin1String(tag)) {
        m_language = QLatin1String(tag);
    }
    for (QTranslator* translator : {&m_russianTranslator, &m_qtRussianTranslator}) {
        QCoreApplication::removeTranslator(translator);
        if (IsRussian(m_language)) {
            QCoreApplication::installTranslator(translator);
        }
    }
    // The captions at once, as the command's own step; the LanguageChange
    // that the translators post sets the same texts again.
    retranslateUi();
}

// Every text of the window that follows the language, in one place: the
// captions in their order, the accessible names, then the direction list.
void CMainDialog::retranslateUi() {
    //: The prompt above the text box; no blank before the colon.
    const QString prompt = tr("Type the necessary text:");
    m_textPrompt->setText(prompt);
    //: A radio button: the colour where the gradient starts.
    m_firstColorRadio->setText(tr("First color"));
    //: A radio button: the colour where the gradient ends.
    m_lastColorRadio->setText(tr("Last color"));
    //: A radio button: the colour behind the preview.
    m_backgroundColorRadio->setText(tr("Background color"));
    //: The push button that colours the text.
    m_startButton->setText(tr("Start"));
    //: Accessible name of the hex field under "First color".
    m_firstHexEdit->setAccessibleName(tr("First color, hex code"));
    //: Accessible name of the hex field under "Last color".
    m_lastHexEdit->setAccessibleName(tr("Last color, hex code"));
    //: Accessible name of the hex field under "Background color".
    m_backgroundHexEdit->setAccessibleName(tr("Background color, hex code"));
    //: Accessible name of the slider beside the label "R".
    m_redSlider->setAccessibleName(tr("Red"));
    //: Accessible name of the slider beside the label "G".
    m_greenSlider->setAccessibleName(tr("Green"));
    //: Accessible name of the slider beside the label "B".
    m_blueSlider->setAccessibleName(tr("Blue"));
    m_textBox->setAccessibleName(prompt);
    //: Accessible name of the list of the four gradient directions.
    const QString direction = tr("Gradient direction");
    // Qt names a list by its current entry; the description says what it is.
    m_directionList->setAccessibleName(direction);
    m_directionList->setAccessibleDescription(direction);
    RebuildDirectionList();
    // The status line comes after the client area is built.
    if (m_statusLine) {
        UpdateLengthStatus();
    }
}

// Qt's LanguageChange, posted when a translator comes or goes.
void CMainDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
    }
    QDialog::changeEvent(event);
}

// The labels "R", "G", "B" and the prompt name the controls beside them, for
// a screen reader as for the eye.
void CMainDialog::TieLabelsToControls() {
    const std::pair<const char*, QWidget*> labels[] = {
        {"R", m_redSlider}, {"G", m_greenSlider}, {"B", m_blueSlider}};
    for (QLabel* label : m_clientArea->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        for (const auto& [text, control] : labels) {
            if (label->text() == QLatin1String(text)) {
                label->setBuddy(control);
            }
        }
    }
    m_textPrompt->setBuddy(m_textBox);
}

// Rebuilt in the new language with the selected position kept; no selection
// stays no selection.
void CMainDialog::RebuildDirectionList() {
    const int selected = m_directionList->currentIndex();
    m_directionList->clear();
    int position = 0;
    for (const DirectionInfo& direction : Directions()) {
        m_directionList->insertItem(position++, tr(direction.caption));
    }
    m_directionList->setCurrentIndex(selected);
    m_directionList->adjustSize();
}

} // namespace hueloom
