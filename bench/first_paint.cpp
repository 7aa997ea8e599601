#include "bench/first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace hueloom::bench {
namespace {

// Set on a window once its first paint has been seen. A property rather than
// a set of pointers, since a new window may be given the address of a closed one.
const char* const kSeenProperty = "benchFirstPaintSeen";

const QEvent::Type kPaintPassOver = static_cast<QEvent::Type>(QEvent::registerEventType());

class PaintPassOver : public QEvent {
public:
    explicit PaintPassOver(QWidget* painted) : QEvent(kPaintPassOver), window(painted) {}

    QPointer<QWidget> window;
};

} // namespace

FirstPaintWatcher::FirstPaintWatcher(std::function<void(QWidget*)> painted)
    : m_painted(std::move(painted)) {}

bool FirstPaintWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (!window->property(kSeenProperty).toBool()) {
            window->setProperty(kSeenProperty, true);
            QCoreApplication::postEvent(this, new PaintPassOver(window), Qt::HighEventPriority);
        }
    }
    return QObject::eventFilter(watched, event);
}

void FirstPaintWatcher::customEvent(QEvent* event) {
    if (event->type() == kPaintPassOver) {
        if (QWidget* window = static_cast<PaintPassOver*>(event)->window) {
            m_painted(window);
        }
    }
}

} // namespace hueloom::bench
