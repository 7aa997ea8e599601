// The interface language, switched at once by the items of Settings >
// Language, one for each row of kLanguages; every language shares one code
// path, and the texts of all but the first come from its embedded translation.
#include "app/main_dialog.h"
#include "app/presets_menu.h"
#include "core/gradient_direction.h"
#include "platform/canvas_widget.h"
#include "platform/dialog_template.h"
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

// The language of the code's own texts, as start-up sets it.
void CMainDialog::OnEnglish() {
    OnLanguage(kLanguages.front());
}

void CMainDialog::RememberLanguage() {
    m_remembered.SetLanguage(LanguageTagged(m_language.toStdString()));
}

// Runs every step also when the language does not change: the mark on its
// item alone, its translations in, every other one out.
void CMainDialog::OnLanguage(const LanguageInfo& language) {
    FindCommand(m_menu, language.command)->setChecked(true);
    for (const LanguageInfo& other : kLanguages) {
        if (&other != &language) {
            FindCommand(m_menu, other.command)->setChecked(false);
        }
    }
    if (m_language != QLatin1String(language.tag)) {
        m_language = QLatin1String(language.tag);
    }
    m_translators.Install(language);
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
    Control<QRadioButton>(m_clientArea, kFirstColorRadio)->setText(tr("First color"));
    //: A radio button: the colour where the gradient ends.
    Control<QRadioButton>(m_clientArea, kLastColorRadio)->setText(tr("Last color"));
    //: A radio button: the colour behind the preview.
    Control<QRadioButton>(m_clientArea, kBackgroundColorRadio)->setText(tr("Background color"));
    //: The push button that colours the text.
    Control<QPushButton>(m_clientArea, kStartButton)->setText(tr("Start"));
    //: Accessible name of the hex field under "First color".
    Control<HexField>(m_clientArea, kFirstHexEdit)->setAccessibleName(tr("First color, hex code"));
    //: Accessible name of the hex field under "Last color".
    Control<HexField>(m_clientArea, kLastHexEdit)->setAccessibleName(tr("Last color, hex code"));
    //: Accessible name of the hex field under "Background color".
    Control<HexField>(m_clientArea, kBackgroundHexEdit)
        ->setAccessibleName(tr("Background color, hex code"));
    //: Accessible name of the slider beside the label "R".
    Control<Trackbar>(m_clientArea, kRedSlider)->setAccessibleName(tr("Red"));
    //: Accessible name of the slider beside the label "G".
    Control<Trackbar>(m_clientArea, kGreenSlider)->setAccessibleName(tr("Green"));
    //: Accessible name of the slider beside the label "B".
    Control<Trackbar>(m_clientArea, kBlueSlider)->setAccessibleName(tr("Blue"));
    m_textBox->setAccessibleName(prompt);
    //: Accessible name of the list of the four gradient directions.
    const QString direction = tr("Gradient direction");
    // Qt names a list by its current entry; the description says what it is.
    m_directionList->setAccessibleName(direction);
    m_directionList->setAccessibleDescription(direction);
    RebuildDirectionList();
    // The built-in presets' names speak the language; the menu is made after this runs first.
    if (m_presetsMenu) {
        m_presetsMenu->Fill();
    }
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
    const std::pair<const char*, int> labels[] = {
        {"R", kRedSlider}, {"G", kGreenSlider}, {"B", kBlueSlider}};
    for (QLabel* label : m_clientArea->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        for (const auto& [text, id] : labels) {
            if (label->text() == QLatin1String(text)) {
                label->setBuddy(Control<Trackbar>(m_clientArea, id));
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
        m_directionList->insertItem(
            position++, QCoreApplication::translate(kDirectionCaptionContext, direction.caption));
    }
    m_directionList->setCurrentIndex(selected);
    m_directionList->adjustSize();
}

} // namespace hueloom
