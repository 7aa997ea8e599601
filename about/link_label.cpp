#include "about/link_label.h"

#include "platform/colors.h"
#include "platform/services.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>

namespace hueloom {

// The background is the button face of the moment the label is built; a
// later change of the style's colours leaves it as it is.
CLinkLabel::CLinkLabel(Services& services) : m_services(services) {
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, WindowTextColor());
    colors.setColor(QPalette::Window, ButtonFaceColor());
    setPalette(colors);
    setAutoFillBackground(true);
    // A copy of the default GUI font, unchanged, so never underlined.
    setFont(QApplication::font());
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CLinkLabel::Create(const QString& text, const QRect& rect, QWidget* parent) {
    setParent(parent);
    setText(text);
    setGeometry(rect);
    show();
}

CLinkLabel& CLinkLabel::SetLabelColor(COLORREF color) {
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, ToQColor(color));
    setPalette(colors);
    repaint();
    return *this;
}

CLinkLabel& CLinkLabel::SetHoverCursor(const QCursor& cursor) {
    setCursor(cursor);
    return *this;
}

// Mouse input now reaches the label instead of its parent: its cursor shows
// and presses open the link.
CLinkLabel& CLinkLabel::MakeClickable() {
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    return *this;
}

// On the press, not the release, and on every press: a link has no visited
// state, and moving off before releasing does not cancel it. The second press
// of a double click arrives here too, through the base class's handler.
void CLinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_services.OpenUrl(m_linkTarget);
    }
    QLabel::mousePressEvent(event);
}

} // namespace hueloom
