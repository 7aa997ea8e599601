#pragma once

#include <QStatusBar>

class QLabel;

namespace hueloom {

// One line of text under a window's client area, which a screen reader finds
// as the window's status bar: the text is the name of the label inside it,
// and every change of it is announced as a change of that name.
class StatusLine : public QStatusBar {
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent);

    QString Text() const;
    // Changes nothing, not even the accessible name, when the text is the same.
    void SetText(const QString& text);
    // What the line is about, for a screen reader, and shown as its tool tip.
    void SetDescription(const QString& description);
    // A second part at the right end, with a description of its own; hidden
    // while empty.
    QString Note() const;
    void SetNote(const QString& text, const QString& description);

private:
    QLabel* m_label = nullptr;
    QLabel* m_note = nullptr;
};

} // namespace hueloom
