#include "app/gradient_app.h"

#include "app/main_dialog.h"
#include "platform/desktop_services.h"

#include <QIcon>

namespace hueloom {

CGradientApp::CGradientApp(int& argc, char** argv) : QApplication(argc, argv) {}

bool CGradientApp::InitInstance() {
    DesktopServices services;
    CMainDialog dialog(services, QIcon(QStringLiteral(":/icons/hueloom_32.png")));
    dialog.exec();
    return true;
}

} // namespace hueloom
