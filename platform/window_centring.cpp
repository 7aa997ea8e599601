/*
 * Centres a window through an event filter installed on it: a Show event moves it at once, then
 * again from a zero-delay timer once control returns to the event loop.
 */
#include "platform/window_centring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace hueloom {
namespace {

void Centre(QWidget* window) {
    // A parent nested inside another window stands for the whole top-level window around it.
    const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const QRect area =
        owner ? owner->frameGeometry()
              : (window->screen() ? window->screen()->availableGeometry()
                                  : QGuiApplication::primaryScreen()->availableGeometry());
    // move() positions the frame's corner, not the client area's, so the frame rectangle is
    // centred.
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

class CentreOnShow : public QObject {
public:
    // The window owns the filter, which is deleted with it.
    explicit CentreOnShow(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* window = static_cast<QWidget*>(watched);
            Centre(window);
            QTimer::singleShot(0, window, [window = QPointer<QWidget>(window)] {
                if (window) {
                    Centre(window);
                }
            });
        }
        // False lets the window still receive the event.
        return false;
    }
};

} // namespace

void CentreWhenShown(QWidget* window) {
    // The layout fixes the size; Qt applies it only when showing, after it
    // has placed the window.
    window->adjustSize();
    new CentreOnShow(window);
}

} // namespace hueloom
