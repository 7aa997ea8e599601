#include "about/about_dialog.h"
#include "about/about_settings.h"
#include "app/language_tag.h"
#include "app/main_dialog.h"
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
    m_services.ShowHelp(this, IsRussian(m_language) ? QStringLiteral("Hueloom_Rus.HLP")
                                                    : QStringLiteral("Hueloom_Eng.HLP"));
}

// The tag picks the template; the Russian texts of "About_R" are there while
// the Russian translation is installed, which is exactly while the tag is
// "RUSSIA".
void CMainDialog::OnAbout() {
    CAboutDialog about(IsRussian(m_language) ? kAboutRussianTemplate : kAboutEnglishTemplate, this,
                       m_services);
    about.m_homePageLink.m_linkTarget = QString::fromUtf8(kHomePageTarget);
    about.m_authorLink.m_linkTarget = QString::fromUtf8(kMailTarget);
    about.exec();
}

} // namespace hueloom
