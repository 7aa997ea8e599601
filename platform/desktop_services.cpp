#include "platform/desktop_services.h"

#include "platform/help_viewer.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>

namespace hueloom {

void DesktopServices::SetClipboardText(const QString& text) {
    QApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

// The plain flavour is exactly what SetClipboardText puts there.
void DesktopServices::SetClipboardTextAndHtml(const QString& text, const QString& html) {
    auto* data = new QMimeData;
    data->setText(text);
    data->setHtml(html);
    QApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

void DesktopServices::OpenUrl(const QString& url) {
    QDesktopServices::openUrl(QUrl(url, QUrl::StrictMode));
}

void DesktopServices::ShowHelp(QWidget* parent, const QString& fileName) {
    ShowHelpFile(parent, HelpFolder(QCoreApplication::applicationDirPath()), fileName);
}

bool DesktopServices::AskYesNo(QWidget* parent, const QString& caption, const QString& text) {
    // The static QMessageBox::question always shows an icon; this box has none.
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

QString DesktopServices::AskSaveFileName(QWidget* parent, const QString& caption,
                                         const QString& suggestedPath, const QString& filter) {
    QFileDialog dialog(parent, caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(QFileInfo(suggestedPath).suffix());
    dialog.selectFile(suggestedPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

void DesktopServices::ShowWarning(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace hueloom
