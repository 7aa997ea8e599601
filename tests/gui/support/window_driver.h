#pragma once

#include "app/main_dialog.h"
#include "memory_presets_store.h"
#include "memory_settings_store.h"
#include "platform/dialog_template.h"
#include "recording_services.h"

#include <QIcon>
#include <functional>
#include <memory>

class QComboBox;

namespace hueloom {
class CViewDialog;
class TextBox;
} // namespace hueloom

namespace hueloom::testing {

// Answers the next modal window that opens (the view, the About box, a
// message box) by calling `answer` on it once it is shown; a timer finds it.
void AnswerNextModal(std::function<void(QWidget*)> answer);

// The window's text box and direction list, found by their ids as the user's
// tools find them.
TextBox* TextBoxOf(const CMainDialog& dialog);
QComboBox* DirectionListOf(const CMainDialog& dialog);

// A main window with recording services and settings in memory, shown and
// with the automatic first Start already run and its view closed, as a user
// finds it after start-up; `remembered` is what earlier runs kept, `presets`
// the user's presets file as they left it (in `presetsFile`, or in the store
// given).
struct MainWindowFixture {
    RecordingServices services;
    MemorySettingsStore settings;
    MemoryPresetsStore presetsFile;
    std::unique_ptr<CMainDialog> dialog;

    explicit MainWindowFixture(const QMap<QString, QString>& remembered = {},
                               const QByteArray& presets = {}, PresetsStore* store = nullptr);
    ~MainWindowFixture();

    template <typename T> T* control(int id) const { return Control<T>(dialog->clientArea(), id); }

    // Presses Start; `inspect` runs on the open view before it is closed.
    // Set-up and presses that time out end the test program with a message.
    void PressStart(const std::function<void(CViewDialog&)>& inspect = {});
};

} // namespace hueloom::testing
