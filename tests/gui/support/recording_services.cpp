#include "recording_services.h"

namespace hueloom {

void RecordingServices::SetClipboardText(const QString& text) { clipboardTexts.append(text); }

void RecordingServices::OpenUrl(const QString& url) { openedUrls.append(url); }

void RecordingServices::ShowHelp(QWidget*, const QString& fileName) { helpFiles.append(fileName); }

bool RecordingServices::AskYesNo(QWidget*, const QString& caption, const QString& text) {
    questions.append({caption, text});
    return answerYes;
}

} // namespace hueloom
