#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QWidget;

namespace hueloom {

// Everything the windows ask of the world outside the program. The program
// uses DesktopServices; tests put in the recording fake of their support
// library, so that no test launches a browser or waits on a question.
class Services {
public:
    virtual ~Services() = default;

    // Puts `text` on the clipboard as plain UTF-8 text.
    virtual void SetClipboardText(const QString& text) = 0;
    // Puts `text` on the clipboard as plain text and `html` beside it as
    // text/html, which programs that paste formatted text take.
    virtual void SetClipboardTextAndHtml(const QString& text, const QString& html) = 0;
    // The same with a picture beside them as image/png; `html` may be empty,
    // and then no text/html goes there.
    virtual void SetClipboardTextAndPicture(const QString& text, const QString& html,
                                            const QByteArray& png) = 0;
    // Opens a web or mailto: address with the user's default program; the
    // outcome is not reported.
    virtual void OpenUrl(const QString& url) = 0;
    // Shows the help file `fileName` of the program's own help folder, or a
    // message that names it when it cannot be read.
    virtual void ShowHelp(QWidget* parent, const QString& fileName) = 0;
    // Asks a Yes/No question (Yes the default, no icon); true for Yes.
    virtual bool AskYesNo(QWidget* parent, const QString& caption, const QString& text) = 0;
    // Asks where to save a file of the type that `filter` names, starting at
    // `suggestedPath`; the path chosen, or an empty text when the user cancels.
    virtual QString AskSaveFileName(QWidget* parent, const QString& caption,
                                    const QString& suggestedPath, const QString& filter) = 0;
    // Asks which file to open, of the type that `filter` names, starting in
    // `folder`; the path chosen, or an empty text when the user cancels.
    virtual QString AskOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                    const QString& filter) = 0;
    // Shows a warning that the user acknowledges with OK.
    virtual void ShowWarning(QWidget* parent, const QString& caption, const QString& text) = 0;
};

} // namespace hueloom
