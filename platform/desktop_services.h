/*
 * Adds no state of its own: the question, warning and file dialogs live only for their call and
 * block until closed, while the help viewer can stay open after its call returns.
 */
#pragma once

#include "platform/services.h"

namespace hueloom {

// The real clipboard, link opener, help viewer and question box.
class DesktopServices : public Services {
public:
    void SetClipboardText(const QString& text) override;
    void SetClipboardTextAndHtml(const QString& text, const QString& html) override;
    void SetClipboardTextAndPicture(const QString& text, const QString& html,
                                    const QByteArray& png) override;
    void OpenUrl(const QString& url) override;
    void ShowHelp(QWidget* parent, const QString& fileName) override;
    // Yes is the default button; closing the box with Esc counts as No.
    bool AskYesNo(QWidget* parent, const QString& caption, const QString& text) override;
    // Empty when cancelled. A name typed without a suffix takes that of `suggestedPath` until a
    // filter is selected.
    QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& suggestedPath,
                            const QString& filter) override;
    QString AskOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& filter) override;
    void ShowWarning(QWidget* parent, const QString& caption, const QString& text) override;
};

} // namespace hueloom
