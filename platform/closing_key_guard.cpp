#include "platform/closing_key_guard.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QWidget>

namespace hueloom {
namespace {

// Drops the rest of one key press, then removes itself. Under X11 a held key
// may repeat as pairs of a release and a press with the same time stamp, which
// Qt cannot always tell from real ones; such a press is still the held key.
class RestOfKeyPress : public QObject {
public:
    explicit RestOfKeyPress(int key) : QObject(qApp), m_key(key) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
            type != QEvent::ShortcutOverride) {
            return false;
        }
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() != m_key) {
            return false;
        }
        if (type == QEvent::KeyRelease) {
            m_releasedAt = key->timestamp();
            m_released = true;
            return true;
        }
        if (key->isAutoRepeat() || (m_released && key->timestamp() == m_releasedAt)) {
            return true;
        }
        // A press of its own: the held key has ended.
        qApp->removeEventFilter(this);
        deleteLater();
        return false;
    }

private:
    int m_key;
    bool m_released = false;
    quint64 m_releasedAt = 0;
};

bool IsKeyEvent(const QEvent* event) {
    return event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
}

} // namespace

ClosingKeyGuard::ClosingKeyGuard(QDialog* window) : QObject(window), m_window(window) {
    qApp->installEventFilter(this);
    connect(window, &QDialog::finished, this, &ClosingKeyGuard::WindowClosing);
}

ClosingKeyGuard::~ClosingKeyGuard() {
    qApp->removeEventFilter(this);
}

void ClosingKeyGuard::WindowClosing() {
    if (m_heldKey != 0) {
        new RestOfKeyPress(m_heldKey);
        m_heldKey = 0;
    }
}

bool ClosingKeyGuard::eventFilter(QObject* watched, QEvent* event) {
    if (!IsKeyEvent(event) || !watched->isWidgetType()) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    if (widget != m_window && !m_window->isAncestorOf(widget)) {
        return false;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->isAutoRepeat()) {
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        m_heldKey = key->key();
    } else if (key->key() == m_heldKey) {
        m_heldKey = 0;
    }
    return false;
}

} // namespace hueloom
