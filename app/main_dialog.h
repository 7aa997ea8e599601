#pragma once

#include "app/box_block.h"
#include "app/language_translators.h"
#include "app/remembered_choices.h"
#include "core/color_space.h"
#include "core/gradient.h"
#include "core/rgb.h"
#include "platform/canvas.h"
#include "res/control_ids.h"
#include "res/languages.h"

#include <QDialog>
#include <QIcon>
#include <memory>

class QComboBox;
class QLabel;
class QMenuBar;

namespace hueloom {

class CanvasWidget;
class ColorEditor;
class ColorStopsDialog;
class GradientChoices;
class LengthStatusLine;
class ReadabilityChoices;
class StyleChoices;
class OutputChoices;
class PresetsMenu;
class PresetsStore;
class Services;
class SettingsStore;
class TextBox;
class UserPresets;
struct Preset;

// The main window: the text, the direction, the language and the canvas behind
// its client area, with the parts that own the rest of its state (the colour
// editor and the choices of Settings > Gradient, Output and Length,
// Readability and Style).
class CMainDialog : public QDialog {
    Q_OBJECT

public:
    // The ids of its controls and commands, as the tests address them.
    using enum ControlId;
    using enum MenuCommand;

    // `settings` holds the choices remembered from earlier runs; it is read
    // here, and written only when the user changes a setting. `presets` is
    // the user's presets file, written when they change.
    CMainDialog(Services& services, SettingsStore& settings, PresetsStore& presets,
                const QIcon& icon);
    ~CMainDialog() override;

    // The client area below the menu bar; its coordinates are the canvas's.
    CanvasWidget* clientArea() const { return m_clientArea; }
    const Canvas& canvas() const { return *m_canvas; }
    Services& services() const { return m_services; }
    // The First, Last and Background color and the slot being edited.
    const ColorEditor& colorEditor() const { return *m_colors; }

    // The tag of the interface language, as kLanguages gives it.
    const QString& language() const { return m_language; }

    void OnStart();
    // What a Start now would colour, from the text box, colours and direction.
    GradientRequest Request() const;
    // The gradient's stops from the First to the Last color, and a new list
    // of them (2 to 16), shown in the editor and in Settings > Colors....
    std::vector<Rgb> Stops() const;
    void SetStops(const std::vector<Rgb>& stops);

    // The savings and the limit, for whoever keeps them between runs; setting
    // them marks the menu items and updates the status line.
    const Savings& savings() const;
    void SetSavings(const Savings& savings);
    // What Start would do with the length now.
    LengthPlan PlanLength() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    // Keeps the colours and direction, when they are to be remembered.
    void done(int result) override;

private:
    void OnInitDialog();
    void ConnectEvents();
    void OnPaint();
    void OnStartUpRun();
    // What the preview and the saved page or picture are drawn over.
    Rgb BackgroundColor() const;

    // Language and menu commands.
    void OnEnglish();
    void OnLanguage(const LanguageInfo& language);
    void retranslateUi();
    void TieLabelsToControls();
    void RebuildDirectionList();
    void OnExit();
    void OnHelp();
    void OnAbout();

    // Output commands.
    void OnSaveAs();
    Around SavedAround(const GradientRequest& request) const;
    bool RefusesToSave(const LengthPlan& plan);
    // Where a save starts: the folder saved into last, or the home folder.
    QString SuggestedSavePath(const QString& name) const;
    void RememberSaveFolder(const QString& savedPath);
    void WriteSavedFile(const QString& caption, const QString& path, const QByteArray& bytes);
    void OnSavePicture();
    void OnPasteColoredText();
    QByteArray PictureBytes(const GradientRequest& request, const PictureChoice& choice);

    // Remembered choices.
    void ApplyRememberedChoices();
    void RememberLanguage();
    void RememberColorsAndDirection();

    // Stops.
    void ConnectStopsEvents();
    void OnSwapColors();
    void OnColors();
    void SyncColorsDialog();

    // Presets.
    void SetUpPresets();
    void OnPreset(const Preset& preset);
    void OnSavePreset();
    void OnManagePresets();

    // Length commands and the status line.
    void AddStatusLine();
    void ConnectLengthEvents();
    void UpdateLengthStatus();

    Services& m_services;
    // Read when the window is made, applied once by start-up.
    RememberedChoices m_remembered;

    TextBox* m_textBox = nullptr;
    // What Request() last read from the box; reading it is no change to the window.
    mutable BoxBlock m_boxBlock;
    QComboBox* m_directionList = nullptr;
    QString m_language;
    QMenuBar* m_menu = nullptr;
    QLabel* m_textPrompt = nullptr;
    std::unique_ptr<Canvas> m_canvas;
    CanvasWidget* m_clientArea = nullptr;
    bool m_startOnFirstPaint = false;
    QIcon m_icon;
    LanguageTranslators m_translators;

    ColorEditor* m_colors = nullptr;
    ColorStopsDialog* m_colorsDialog = nullptr;
    std::unique_ptr<UserPresets> m_userPresets;
    std::unique_ptr<PresetsMenu> m_presetsMenu;
    // Settings > Gradient's space, Mirror and Remember.
    GradientChoices* m_gradient = nullptr;
    ReadabilityChoices* m_readability = nullptr;
    // Settings > Output and Length, which Start and the status line read.
    OutputChoices* m_output = nullptr;
    StyleChoices* m_styles = nullptr;
    std::unique_ptr<LengthStatusLine> m_statusLine;
};

} // namespace hueloom
