/*
 * Starts the program: the constructor names the desktop entry, and InitInstance() creates the
 * services and stores, then runs the main dialog until it closes.
 */
#include "app/gradient_app.h"

#include "app/main_dialog.h"
#include "platform/desktop_services.h"
#include "platform/file_settings_store.h"
#include "platform/presets_store.h"

#include <QDir>
#include <QIcon>

namespace hueloom {

namespace {

// Every size of the program's icon that the build embeds.
QIcon ProgramIcon() {
    QIcon icon;
    const QDir icons(QStringLiteral(":/icons"));
    // entryList() gives bare names, so filePath() puts the folder back. With no match the icon
    // stays null.
    for (const QString& file : icons.entryList({QStringLiteral("hueloom_*.png")})) {
        icon.addFile(icons.filePath(file));
    }
    return icon;
}

} // namespace

CGradientApp::CGradientApp(int& argc, char** argv) : QApplication(argc, argv) {
    setDesktopFileName(QStringLiteral(HUELOOM_DESKTOP_FILE_NAME));
}

bool CGradientApp::InitInstance() {
    // Declared before the dialog, so these are destroyed after it.
    DesktopServices services;
    FileSettingsStore settings(FileSettingsStore::DefaultPath());
    FilePresetsStore presets(FilePresetsStore::DefaultPath());
    CMainDialog dialog(services, settings, presets, ProgramIcon());
    dialog.exec();
    return true;
}

} // namespace hueloom
