#include "app/gradient_app.h"
#include "app/picture_command.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler g_qtMessages = nullptr;

// Without a display Qt ends the process with SIGABRT after its message on the
// platform plugin; the user gets a plain reason and status 1 instead.
void EndWithoutDisplay(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        if (g_qtMessages != nullptr) {
            g_qtMessages(type, context, message);
        }
        return;
    }
    std::fputs("hueloom: cannot open a window: no display could be reached "
               "(is DISPLAY or WAYLAND_DISPLAY set?)\n",
               stderr);
    std::_Exit(1);
}

} // namespace

int main(int argc, char** argv) {
    if (hueloom::AsksForPicture(argc, argv)) {
        return hueloom::RunPictureCommand(argc, argv);
    }
    g_qtMessages = qInstallMessageHandler(EndWithoutDisplay);
    hueloom::CGradientApp app(argc, argv);
    qInstallMessageHandler(g_qtMessages);
    app.InitInstance();
    return 0;
}
