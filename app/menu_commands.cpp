#include "app/main_dialog.h"

#include "about/about_dialog.h"
#include "platform/services.h"

namespace hueloom {

// The question is in the current language, whose translation is installed.
// Any answer but Yes changes nothing.
void CMainDialog::OnExit() {
    if (m_services.AskYesNo(this, tr("Exit"), tr("Exit the Hueloom ?"))) {
        close();
    }
}

void CMainDialog::OnHelp() {
    m_services.ShowHelp(this, m_language == QLatin1String("RUSSIA")
                                  ? QStringLiteral("Hueloom_Rus.HLP")
                                  : QStringLiteral("Hueloom_Eng.HLP"));
}

void CMainDialog::OnAbout() {
    CAboutDialog about(this);
    about.exec();
}

} // namespace hueloom
