#pragma once

#include <QApplication>

namespace hueloom {

// The application object: it runs the main window and ends the program, with
// status 0, when that window closes. The choices it remembers are kept in the
// user's configuration folder (FileSettingsStore).
class CGradientApp : public QApplication {
    Q_OBJECT

public:
    CGradientApp(int& argc, char** argv);

    bool InitInstance();
};

} // namespace hueloom
