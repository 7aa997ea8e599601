#pragma once

#include "core/gradient_request.h"
#include "core/rgb.h"

#include <QObject>
#include <optional>

class QMenuBar;
class QWidget;

namespace hueloom {

class SettingsStore;

// Settings > Readability: the contrast below which a character is hard to
// read on the background, whether the view marks such characters and whether
// Start darkens them. All off, at 3:1, until the user chooses otherwise; each
// choice is remembered when made.
class ReadabilityChoices : public QObject {
    Q_OBJECT

public:
    ReadabilityChoices(QMenuBar* menu, SettingsStore& settings, QWidget* window);

    double Threshold() const { return m_threshold; }
    // The ratio below which the view underlines characters, when it does.
    std::optional<double> MarkBelow() const;
    // What Start's request takes: its colours moved against `background`, when
    // Darken to be readable is on.
    std::optional<Readability> ReadableOn(Rgb background) const;
    // What the status line notes of a request's `legibility` on `background`:
    // how many characters were darkened and how many are hard to read, or
    // nothing when neither happens.
    QString StatusNote(const Legibility& legibility, Rgb background) const;
    static QString StatusNoteDescription();

signals:
    void Changed();

private:
    void ReadRemembered();
    void OnContrast();
    void OnMark();
    void OnDarken();

    QMenuBar* m_menu;
    SettingsStore& m_settings;
    QWidget* m_window;
    double m_threshold = kDefaultMinContrast;
    bool m_mark = false;
    bool m_darken = false;
};

} // namespace hueloom
