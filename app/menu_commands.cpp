#include "about/about_dialog.h"
#include "app/main_dialog.h"
#include "hueloom_about_settings.h"
#include "platform/services.h"
#include "res/templates.h"

namespace hueloom {

// The question comes in the current language, whose translation is installed.
// Any answer but Yes changes nothing.
void CMainDialog::OnExit() {
    //: The caption of the exit question.
    const QString caption = tr("Exit");
    //: The exit question; keeps its blank before the question mark.
    const QString question = tr("Exit the Hueloom ?");
    if (m_services.AskYesNo(this, caption, question)) {
        close();
    }
}

void CMainDialog::OnHelp() {
    m_services.ShowHelp(this,
                        QString::fromLatin1(LanguageTagged(m_language.toStdString()).helpFile));
}

// The tag picks the template; the texts of a language's template are there
// while its translation is installed, which is exactly while the tag is its.
void CMainDialog::OnAbout() {
    CAboutDialog about(*LanguageTagged(m_language.toStdString()).about, this, m_services);
    about.m_homePageLink.m_linkTarget = QString::fromUtf8(kHomePageTarget);
    about.m_authorLink.m_linkTarget = QString::fromUtf8(kMailTarget);
    about.exec();
}

} // namespace hueloom
