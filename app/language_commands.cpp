// The interface language: English or Russian, switched at once by the two
// commands of the Settings menu. English and Russian share one code path; the
// Russian texts come from the embedded translation.
#include "app/language_tag.h"
#include "app/main_dialog.h"

#include "core/gradient_direction.h"
#include "platform/menu_template.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace hueloom {

void CMainDialog::OnEnglish() { SetLanguage(kEnglishTag, kEnglishCommand, kRussianCommand); }

void CMainDialog::OnRussian() { SetLanguage(kRussianTag, kRussianCommand, kEnglishCommand); }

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
    SetCaptions();
    RebuildDirectionList();
}

void CMainDialog::SetCaptions() {
    m_textPrompt->setText(tr("Type the necessary text:"));
    m_firstColorRadio->setText(tr("First color"));
    m_lastColorRadio->setText(tr("Last color"));
    m_backgroundColorRadio->setText(tr("Background color"));
    m_startButton->setText(tr("Start"));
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
