/*
 * Brings up the main window for a test and handles the modal windows it opens. A modal window runs
 * its own event loop inside the call that opens it, so the answer is armed first, as a polling
 * timer that fires within that loop. The fixture's constructor and PressStart both follow this
 * order: arm, act, then wait for a flag the answer sets.
 */
#include "support/window_driver.h"

#include "platform/canvas_widget.h"
#include "platform/dialog_template.h"
#include "platform/text_box.h"
#include "view/view_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace hueloom::testing {

void AnswerNextModal(std::function<void(QWidget*)> answer) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            // Stopped before the answer runs, as an answer that processes events would otherwise
            // be called again. Deletion is deferred because this lambda belongs to the timer's
            // connection.
            timer->stop();
            timer->deleteLater();
            answer(modal);
        }
    });
    timer->start();
}

TextBox* TextBoxOf(const CMainDialog& dialog) {
    return Control<TextBox>(dialog.clientArea(), CMainDialog::kTextBox);
}

QComboBox* DirectionListOf(const CMainDialog& dialog) {
    return Control<QComboBox>(dialog.clientArea(), CMainDialog::kDirectionList);
}

MainWindowFixture::MainWindowFixture(const QMap<QString, QString>& remembered,
                                     const QByteArray& presets, PresetsStore* store) {
    settings.values = remembered;
    presetsFile.bytes = presets;
    bool viewClosed = false;
    AnswerNextModal([&viewClosed](QWidget* view) {
        view->close();
        viewClosed = true;
    });
    dialog =
        std::make_unique<CMainDialog>(services, settings, store ? *store : presetsFile, QIcon());
    dialog->show();
    if (!QTest::qWaitFor([&viewClosed] { return viewClosed; }, 5000) ||
        !QTest::qWaitForWindowExposed(dialog.get())) {
        qFatal("the main window did not start up with its first view");
    }
    dialog->activateWindow();
    if (!QTest::qWaitForWindowActive(dialog.get())) {
        qFatal("the main window did not become active");
    }
}

// Members go in reverse order of declaration, so the dialog is destroyed before the services and
// stores it was given.
MainWindowFixture::~MainWindowFixture() = default;

void MainWindowFixture::PressStart(const std::function<void(CViewDialog&)>& inspect) {
    bool done = false;
    // The captured references stay valid because the function returns only once `done` is set; a
    // timeout ends the program.
    AnswerNextModal([&done, &inspect](QWidget* modal) {
        auto* view = qobject_cast<CViewDialog*>(modal);
        if (view && inspect) {
            inspect(*view);
        }
        modal->close();
        done = true;
    });
    QTest::mouseClick(control<QPushButton>(CMainDialog::kStartButton), Qt::LeftButton);
    if (!QTest::qWaitFor([&done] { return done; }, 5000)) {
        qFatal("Start opened no view");
    }
}

} // namespace hueloom::testing
