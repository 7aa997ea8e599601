#pragma once

#include "app/picture_dialog.h"
#include "core/color_space.h"
#include "core/gradient_direction.h"
#include "core/rgb.h"
#include "res/languages.h"

#include <QString>
#include <optional>
#include <vector>

namespace hueloom {

class SettingsStore;

// The main window's own choices that last from run to run; Settings > Output
// and Length and Settings > Readability keep theirs themselves.
struct WindowChoices {
    ColorSpace space = ColorSpace::Rgb;
    bool mirror = false;
    // The colours and the direction are kept only while this is on.
    bool rememberColors = false;
    // The folder a save wrote into last, in this run or an earlier one; the
    // next save starts there. Empty for none.
    QString saveFolder;
    // What Save Picture As was last given, offered again.
    PictureChoice picture;
};

// The colours and the direction an earlier run kept.
struct KeptColors {
    // From the First to the Last color.
    std::vector<Rgb> stops;
    Rgb background;
    GradientDirection direction;
};

// The window's remembered choices as one value: read once, when made, and
// written choice by choice when the user changes one. Nothing is written
// otherwise, so that with no settings kept start-up is as it always was.
class RememberedChoices {
public:
    explicit RememberedChoices(SettingsStore& settings);

    const WindowChoices& choices() const { return m_choices; }
    // The language an earlier run chose, if any.
    const LanguageInfo* keptLanguage() const { return m_keptLanguage; }
    // What an earlier run kept while Remember was on, when all of it reads
    // back whole.
    const std::optional<KeptColors>& keptColors() const { return m_keptColors; }

    void SetLanguage(const LanguageInfo& language);
    void SetSpace(ColorSpace space);
    void SetMirror(bool on);
    // Turned off, it forgets the colours and the direction.
    void SetRememberColors(bool on);
    // Writes them while Remember is on, and nothing otherwise; with no
    // direction selected the direction kept stays.
    void KeepColors(const std::vector<Rgb>& stops, Rgb background,
                    std::optional<GradientDirection> direction);
    void SetSaveFolder(const QString& folder);
    void SetPicture(const PictureChoice& picture);

private:
    void ReadChoices();
    void ReadPicture();
    void ReadKeptColors();

    SettingsStore& m_settings;
    WindowChoices m_choices;
    const LanguageInfo* m_keptLanguage = nullptr;
    std::optional<KeptColors> m_keptColors;
};

} // namespace hueloom
