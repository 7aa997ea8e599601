#include "platform/desktop_services.h"

#include "platform/closing_key_guard.h"
#include "platform/help_viewer.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>

namespace hueloom {
namespace {

// "png" of "PNG pictures (*.png *.PNG)".
QString FirstSuffix(const QString& filter) {
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("\\*\\.([^ )]+)")).match(filter);
    return match.captured(1);
}

// Plain text offered only in UTF-8 flavours, with or without HTML and a PNG
// picture beside it.
// Qt offers text/plain also as STRING and TEXT, which it fills with Latin-1 and
// a '?' for every character beyond it, such as every Cyrillic letter; programs
// that see only UTF-8 in the list of targets ask for it. Inside the program it
// is plain text as always.
class Utf8Text : public QMimeData {
public:
    explicit Utf8Text(const QString& text, const QString& html = {}, const QByteArray& png = {})
        : m_text(text), m_html(html), m_png(png) {}

    QStringList formats() const override {
        QStringList formats{QStringLiteral("UTF8_STRING"),
                            QStringLiteral("text/plain;charset=utf-8")};
        if (!m_html.isEmpty()) {
            formats << QStringLiteral("text/html");
        }
        if (!m_png.isEmpty()) {
            formats << QStringLiteral("image/png");
        }
        return formats;
    }

    bool hasFormat(const QString& mimeType) const override {
        return mimeType == QLatin1String("text/plain") || formats().contains(mimeType);
    }

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override {
        if (!hasFormat(mimeType)) {
            return {};
        }
        if (mimeType == QLatin1String("image/png")) {
            return m_png;
        }
        const QString& data = mimeType == QLatin1String("text/html") ? m_html : m_text;
        if (type.id() == QMetaType::QString) {
            return data;
        }
        return data.toUtf8();
    }

private:
    QString m_text;
    QString m_html;
    QByteArray m_png;
};

} // namespace

void DesktopServices::SetClipboardText(const QString& text) {
    QApplication::clipboard()->setMimeData(new Utf8Text(text), QClipboard::Clipboard);
}

void DesktopServices::SetClipboardTextAndPicture(const QString& text, const QString& html,
                                                 const QByteArray& png) {
    QApplication::clipboard()->setMimeData(new Utf8Text(text, html, png), QClipboard::Clipboard);
}

// The plain flavours are exactly what SetClipboardText puts there.
void DesktopServices::SetClipboardTextAndHtml(const QString& text, const QString& html) {
    QApplication::clipboard()->setMimeData(new Utf8Text(text, html), QClipboard::Clipboard);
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
    // The text names files and presets as typed; Qt would take one that looks like markup as
    // markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    // Esc held to answer No must not go on to end the program.
    new ClosingKeyGuard(&box);
    return box.exec() == QMessageBox::Yes;
}

QString DesktopServices::AskSaveFileName(QWidget* parent, const QString& caption,
                                         const QString& suggestedPath, const QString& filter) {
    QFileDialog dialog(parent, caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(QFileInfo(suggestedPath).suffix());
    // A name typed without a suffix takes that of the type chosen last.
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& chosen) { dialog.setDefaultSuffix(FirstSuffix(chosen)); });
    dialog.selectFile(suggestedPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

QString DesktopServices::AskOpenFileName(QWidget* parent, const QString& caption,
                                         const QString& folder, const QString& filter) {
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

void DesktopServices::ShowWarning(QWidget* parent, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace hueloom
