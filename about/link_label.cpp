#include "about/link_label.h"

#include "platform/colors.h"
#include "platform/services.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>

namespace hueloom {
namespace {

// To an accessibility client the label is a link with a press action, named
// by its text.
class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(CLinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<const CLinkLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            static_cast<CLinkLabel*>(widget())->Open();
        }
    }
};

QAccessibleInterface* LinkAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(CLinkLabel::staticMetaObject.className())) {
        return new LinkAccessible(static_cast<CLinkLabel*>(object));
    }
    return nullptr;
}

} // namespace

// The background is the button face of the moment the label is built; a
// later change of the style's colours leaves it as it is.
CLinkLabel::CLinkLabel(Services& services) : m_services(services) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(LinkAccessibleFactory);
        return true;
    }();
    (void)factoryInstalled;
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
        Open();
    }
    QLabel::mousePressEvent(event);
}

void CLinkLabel::Open() {
    if (!testAttribute(Qt::WA_TransparentForMouseEvents)) {
        m_services.OpenUrl(m_linkTarget);
    }
}

} // namespace hueloom
