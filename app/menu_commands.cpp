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
    if (m_services.AskYesNo(this, tr("Exit"), tr("Exit the Hueloom ?"))) {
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
