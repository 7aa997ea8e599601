#pragma once

#include "platform/services.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace hueloom {

// Records every request and answers questions with a preset answer, so that
// no test launches a browser or waits on a question.
class RecordingServices : public Services {
public:
    struct Question {
        QString caption;
        QString text;
    };

    void SetClipboardText(const QString& text) override;
    void OpenUrl(const QString& url) override;
    void ShowHelp(QWidget* parent, const QString& fileName) override;
    bool AskYesNo(QWidget* parent, const QString& caption, const QString& text) override;

    QStringList clipboardTexts;
    QStringList openedUrls;
    QStringList helpFiles;
    QList<Question> questions;
    bool answerYes = false;
};

} // namespace hueloom
