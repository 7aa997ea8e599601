#include "platform/desktop_services.h"

#include "platform/closing_key_guard.h"
#include "platform/help_viewer.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace hueloom {

void DesktopServices::SetClipboardText(const QString& text) {
    QApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

void DesktopServices::OpenUrl(const QString& url) {
    QDesktopServices::openUrl(QUrl(url, QUrl::StrictMode));
}

void DesktopServices::ShowHelp(QWidget* parent, const QString& fileName) {
    ShowHelpFile(parent, HelpFolder(QCoreApplication::applicationDirPath()), fileName);
}

bool DesktopServices::AskYesNo(QWidget* parent, const QString& caption, const QString& text) {
    // The static QMessageBox::question always shows an icon; this box has none.
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setDefaultButton(QMessageBox::Yes);
    // Esc held to answer No must not go on to end the program.
    new ClosingKeyGuard(&box);
    return box.exec() == QMessageBox::Yes;
}

} // namespace hueloom
