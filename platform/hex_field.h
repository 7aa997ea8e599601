#pragma once

#include "core/rgb.h"

#include <QPlainTextEdit>

namespace hueloom {

// A six-character colour field that behaves like a multi-line, upper-casing
// Windows edit field: typed and pasted letters turn upper case, Enter inserts
// a line break that counts as the two characters CR LF, and nothing beyond
// six characters gets in.
class HexField : public QPlainTextEdit {
    Q_OBJECT

public:
    static constexpr int kMaxLength = 6;

    explicit HexField(QWidget* parent);

    // The text as the program reads it, with CR LF for each line break.
    QString Text() const;
    // Replaces the whole text; textChanged() is raised once, during the call.
    void SetText(const QString& text);
    // The colour the text stands for, read as the codec reads it: one byte per
    // character, anything outside Latin-1 a byte that reads as a 0 digit.
    Rgb Color() const;

signals:
    void FocusReceived();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    void InsertWithinLimit(const QString& text);
    void ShowFirstLine();
};

} // namespace hueloom
