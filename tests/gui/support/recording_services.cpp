/*
 * Appends the arguments of each request to a list that a test can read afterwards, in call order,
 * and drops the parent widget. The questions then return a value the test set beforehand, so they
 * never block. The three clipboard lists grow by one entry per clipboard request, whichever
 * flavours it carries.
 */
#include "recording_services.h"

namespace hueloom {

void RecordingServices::SetClipboardText(const QString& text) {
    clipboardTexts.append(text);
    // The empty entries keep the lists equally long, so one index means the same request in all
    // three.
    clipboardHtml.append(QString());
    clipboardPictures.append(QByteArray());
}

void RecordingServices::SetClipboardTextAndHtml(const QString& text, const QString& html) {
    clipboardTexts.append(text);
    clipboardHtml.append(html);
    clipboardPictures.append(QByteArray());
}

void RecordingServices::SetClipboardTextAndPicture(const QString& text, const QString& html,
                                                   const QByteArray& png) {
    clipboardTexts.append(text);
    clipboardHtml.append(html);
    clipboardPictures.append(png);
}

void RecordingServices::OpenUrl(const QString& url) {
    openedUrls.append(url);
}

void RecordingServices::ShowHelp(QWidget*, const QString& fileName) {
    helpFiles.append(fileName);
}

bool RecordingServices::AskYesNo(QWidget*, const QString& caption, const QString& text) {
    questions.append({caption, text});
    // The answer is not used up: it holds for further questions until the test changes it.
    return answerYes;
}

QString RecordingServices::AskSaveFileName(QWidget*, const QString& caption,
                                           const QString& suggestedPath, const QString& filter) {
    saveQuestions.append({caption, suggestedPath, filter});
    return savePath;
}

QString RecordingServices::AskOpenFileName(QWidget*, const QString& caption, const QString& folder,
                                           const QString& filter) {
    openQuestions.append({caption, folder, filter});
    return openPath;
}

void RecordingServices::ShowWarning(QWidget*, const QString& caption, const QString& text) {
    warnings.append({caption, text});
}

} // namespace hueloom
