#include "platform/closing_key_guard.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QWidget>

namespace hueloom {
namespace {

// Drops the rest of one key press, then removes itself.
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
        if (key->isAutoRepeat()) {
            return true;
        }
        // A real press is a new one and goes through; a real release ends
        // the held key and is dropped with the rest of it.
        Finish();
        return type != QEvent::KeyPress && type != QEvent::ShortcutOverride;
    }

private:
    void Finish() {
        qApp->removeEventFilter(this);
        deleteLater();
    }

    int m_key;
};

bool IsKeyEvent(const QEvent* event) {
    return event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
}

} // namespace

ClosingKeyGuard::ClosingKeyGuard(QDialog* window) : QObject(window), m_window(window) {
    qApp->installEventFilter(this);
    connect(window, &QDialog::finished, this, &ClosingKeyGuard::WindowClosing);
}

ClosingKeyGuard::~ClosingKeyGuard() { qApp->removeEventFilter(this); }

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
