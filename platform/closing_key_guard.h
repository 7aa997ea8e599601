#pragma once

#include <QObject>

class QDialog;

namespace hueloom {

// Keeps the key that closes a window from acting in the window under it. The
// window closes on the key's press; its auto-repeats while it is held, and its
// release, would reach the window that gets the focus next, where Enter or Esc
// could end the program. The guard watches the keys that go to `window`; when
// the window finishes with a key still down, the rest of that key press is
// dropped wherever it goes, until the key's next press of its own.
class ClosingKeyGuard : public QObject {
    Q_OBJECT

public:
    explicit ClosingKeyGuard(QDialog* window);
    ~ClosingKeyGuard() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WindowClosing();

    QDialog* m_window;
    int m_heldKey = 0;
};

} // namespace hueloom
