#pragma once

#include "core/gradient_request.h"
#include "core/output_format.h"

#include <QObject>

class QMenuBar;
class QWidget;

namespace hueloom {

class SettingsStore;

// Settings > Output and Length: the format Start copies, whether an HTML
// format also goes on the clipboard as formatted text, whether a picture of
// the preview's text goes there too, the savings, the length
// limit and Fit. It owns these choices and their menu items: it reads them once
// at start-up and writes each one when the user changes it. Every change is
// one changed(), which the status line follows.
class OutputChoices : public QObject {
    Q_OBJECT

public:
    // `menu` holds the items; `window` is the parent of the Length limit box.
    OutputChoices(QMenuBar* menu, SettingsStore& settings, QWidget* window);

    OutputFormatId format() const { return m_format; }
    bool formattedCopy() const { return m_formattedCopy; }
    bool pictureCopy() const { return m_pictureCopy; }
    const Savings& savings() const { return m_savings; }

    // Marks the items as `savings` says.
    void SetSavings(const Savings& savings);

    // The choices of an earlier run, marked without writing them back: only a
    // change by the user is written.
    void ReadRememberedOutput();
    void ReadRememberedLength();

signals:
    void changed();

private:
    void OnOutputFormat(OutputFormatId format);
    void OnFormattedCopy(bool on);
    void OnPictureCopy(bool on);
    void OnSavingToggled(bool Savings::*option, QLatin1StringView key);
    void OnLengthLimit();
    void OfferHtmlItems();

    QMenuBar* m_menu;
    SettingsStore& m_settings;
    QWidget* m_window;
    OutputFormatId m_format = OutputFormatId::Font;
    bool m_formattedCopy = false;
    bool m_pictureCopy = false;
    Savings m_savings;
};

} // namespace hueloom
