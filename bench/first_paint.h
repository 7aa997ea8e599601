#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace hueloom::bench {

// Calls `painted` once for every top-level window, as soon as its first paint
// is over. The first paint event that reaches the window or any widget in it
// posts an event of high priority, which the event loop delivers right after
// that paint pass (children and menu bar included, then the flush to the
// screen) and before anything that was queued during it, such as the main
// window's automatic Start. Install it on the application.
class FirstPaintWatcher : public QObject {
public:
    explicit FirstPaintWatcher(std::function<void(QWidget* window)> painted);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    std::function<void(QWidget*)> m_painted;
};

} // namespace hueloom::bench
