#pragma once

#include "platform/color_ref.h"

#include <QLabel>

class QCursor;

namespace hueloom {

class Services;

// A static text that works as a hyperlink: its own colour and font on the
// button face, its own cursor, and a press of the left button opens its
// target. Like the static control it stands for, it lets the mouse through
// to its parent until it is made clickable.
class CLinkLabel : public QLabel {
    Q_OBJECT

public:
    // Builds the label without its window; Create gives it one.
    explicit CLinkLabel(Services& services);

    // Shows `text` in `rect`, pixels of `parent`'s client area.
    void Create(const QString& text, const QRect& rect, QWidget* parent);

    // Repaints with the new colour before returning.
    CLinkLabel& SetLabelColor(COLORREF color);
    CLinkLabel& SetHoverCursor(const QCursor& cursor);
    CLinkLabel& MakeClickable();

    // Opens the target, as a press does once the label is clickable; a
    // screen reader's press action comes here.
    void Open();

    // What a press opens; the owner assigns it.
    QString m_linkTarget;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    Services& m_services;
};

} // namespace hueloom
