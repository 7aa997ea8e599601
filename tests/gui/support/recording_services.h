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

    struct SaveQuestion {
        QString caption;
        QString suggestedPath;
        QString filter;
    };

    void SetClipboardText(const QString& text) override;
    void SetClipboardTextAndHtml(const QString& text, const QString& html) override;
    void SetClipboardTextAndPicture(const QString& text, const QString& html,
                                    const QByteArray& png) override;
    void OpenUrl(const QString& url) override;
    void ShowHelp(QWidget* parent, const QString& fileName) override;
    bool AskYesNo(QWidget* parent, const QString& caption, const QString& text) override;
    QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& suggestedPath,
                            const QString& filter) override;
    QString AskOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                            const QString& filter) override;
    void ShowWarning(QWidget* parent, const QString& caption, const QString& text) override;

    QStringList clipboardTexts;
    // The text/html flavour of each entry of clipboardTexts; empty where none.
    QStringList clipboardHtml;
    // The image/png flavour of each entry; empty where none.
    QList<QByteArray> clipboardPictures;
    QStringList openedUrls;
    QStringList helpFiles;
    QList<Question> questions;
    bool answerYes = false;
    QList<SaveQuestion> saveQuestions;
    QString savePath;                  // the answer to every save question; empty cancels
    QList<SaveQuestion> openQuestions; // suggestedPath holds the folder
    QString openPath;                  // the answer to every open question; empty cancels
    QList<Question> warnings;
};

} // namespace hueloom
