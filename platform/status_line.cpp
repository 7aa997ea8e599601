#include "platform/status_line.h"

#include <QLabel>

namespace hueloom {

StatusLine::StatusLine(QWidget* parent)
    : QStatusBar(parent), m_label(new QLabel(this)), m_note(new QLabel(this)) {
    // A fixed-size window has nothing to resize.
    setSizeGripEnabled(false);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Out of the tab order, which stays the template's; a screen reader reads
    // the window's status bar with a command of its own.
    m_label->setFocusPolicy(Qt::NoFocus);
    addWidget(m_label, 1);
    m_note->setTextFormat(Qt::PlainText);
    m_note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_note->setFocusPolicy(Qt::NoFocus);
    m_note->hide();
    addPermanentWidget(m_note);
}

QString StatusLine::Text() const {
    return m_label->text();
}

void StatusLine::SetText(const QString& text) {
    if (text != m_label->text()) {
        m_label->setText(text);
    }
}

QString StatusLine::Note() const {
    return m_note->text();
}

void StatusLine::SetNote(const QString& text, const QString& description) {
    if (text != m_note->text()) {
        m_note->setText(text);
    }
    if (description != m_note->accessibleDescription()) {
        m_note->setAccessibleDescription(description);
        m_note->setToolTip(description);
    }
    m_note->setVisible(!text.isEmpty());
}

void StatusLine::SetDescription(const QString& description) {
    // Each change is an event to the screen reader and to the tool tip; the
    // line is told its description on every update of its text.
    if (description == accessibleName()) {
        return;
    }
    m_label->setAccessibleDescription(description);
    m_label->setToolTip(description);
    setAccessibleName(description);
}

} // namespace hueloom
