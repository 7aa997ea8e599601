/*
 * Builds a dialog's fixed-size client area over a screen-sized canvas and returns both; the window
 * owns the area as its child, the caller owns the canvas.
 */
#include "platform/canvas_window.h"

#include "platform/canvas_widget.h"
#include "platform/colors.h"
#include "platform/dialog_template.h"
#include "platform/window_centring.h"

#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>

namespace hueloom {

CanvasClient SetUpCanvasClient(QDialog* window, const DialogTemplate& dialog, QMenuBar* menuBar) {
    window->setWindowTitle(QString::fromLatin1(dialog.caption));
    // The screen's size at the time the window opens; the canvas never grows.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    CanvasClient client;
    client.canvas = std::make_unique<Canvas>(screen.width(), screen.height(), MenuColor(),
                                             qApp->devicePixelRatio());
    // The widget keeps a reference to the canvas, which must outlive its last paint; returning the
    // client moves only the pointer, so the reference holds.
    client.area = new CanvasWidget(*client.canvas, window);
    client.area->setFixedSize(ClientSize(dialog));
    BuildControls(dialog, client.area);

    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Ties the window's size to the area plus any menu bar, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (menuBar) {
        layout->setMenuBar(menuBar);
    }
    layout->addWidget(client.area);
    CentreWhenShown(window);
    return client;
}

} // namespace hueloom
