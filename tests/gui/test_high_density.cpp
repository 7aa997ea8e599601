// Run at twice the logical pixel density: the windows keep their layout, the
// canvases hold device pixels so that drawing stays sharp, the ramps still
// sit on their sliders, and every caption shows whole in either language.
#include "platform/canvas.h"
#include "platform/canvas_widget.h"
#include "platform/menu_template.h"
#include "platform/text_box.h"
#include "platform/trackbar.h"
#include "support/window_driver.h"
#include "view/view_dialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTest>

using namespace hueloom;
using hueloom::testing::MainWindowFixture;
using hueloom::testing::TextBoxOf;

namespace {

// The widest text a control shows must fit in it.
void VerifyCaptionsFit(const QWidget* window) {
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty()) {
            continue;
        }
        // A push button's size hint has a least width of its own; what must
        // fit is its caption within the style's margins.
        const int needed = qobject_cast<const QPushButton*>(button)
                               ? button->fontMetrics().horizontalAdvance(button->text()) +
                                     2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin)
                               : button->sizeHint().width();
        QVERIFY2(needed <= button->width(), qPrintable(button->text()));
    }
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->isVisibleTo(window) && !label->text().isEmpty() && !label->wordWrap()) {
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
        }
    }
    for (const QComboBox* list : window->findChildren<QComboBox*>()) {
        QVERIFY(list->sizeHint().width() <= list->width());
    }
}

QColor DevicePixel(const Canvas& canvas, int x, int y) {
    const qreal ratio = canvas.image().devicePixelRatio();
    return canvas.image().pixelColor(qRound(x * ratio), qRound(y * ratio));
}

} // namespace

class TestHighDensity : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void canvasesHoldDevicePixels();
    void rampsSitOnTheirSliders();
    void captionsShowWholeInBothLanguages();
};

void TestHighDensity::initTestCase() {
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void TestHighDensity::canvasesHoldDevicePixels() {
    MainWindowFixture window;
    const QImage& canvas = window.dialog->canvas().image();
    QCOMPARE(canvas.size(), QGuiApplication::primaryScreen()->size() * 2);
    // Both device pixels of the ramps' first and last columns (first colour FF0000).
    QCOMPARE(DevicePixel(window.dialog->canvas(), 38, 170), QColor(0, 0, 0));
    QCOMPARE(canvas.pixelColor(77, 341), QColor(0, 0, 0));
    QCOMPARE(DevicePixel(window.dialog->canvas(), 175, 208), QColor(255, 253, 0));
    QCOMPARE(canvas.pixelColor(351, 433), QColor(255, 253, 0));

    TextBoxOf(*window.dialog)->setPlainText(QStringLiteral("A"));
    QImage view;
    window.PressStart([&view](CViewDialog& dialog) { view = dialog.canvas().image(); });
    QCOMPARE(view.devicePixelRatio(), 2.0);
    // The glyph's cell starts at logical (10, 10), device (20, 20).
    bool glyph = false;
    for (int y = 20; y < 52 && !glyph; ++y) {
        for (int x = 20; x < 36 && !glyph; ++x) {
            glyph = view.pixelColor(x, y) == QColor(0xFF, 0, 0);
        }
    }
    QVERIFY(glyph);
}

void TestHighDensity::rampsSitOnTheirSliders() {
    MainWindowFixture window;
    // The ramps' lower edges, exclusive, in client pixels.
    const std::pair<int, int> ramps[] = {{CMainDialog::kRedSlider, 180},
                                         {CMainDialog::kGreenSlider, 218},
                                         {CMainDialog::kBlueSlider, 256}};
    for (const auto& [id, bottom] : ramps) {
        const int gap = window.control<Trackbar>(id)->geometry().top() - bottom;
        QVERIFY2(gap >= 0 && gap <= 1, qPrintable(QString::number(id)));
    }
}

void TestHighDensity::captionsShowWholeInBothLanguages() {
    MainWindowFixture window;
    const auto* menu = window.dialog->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    for (const int language : {CMainDialog::kEnglishCommand, CMainDialog::kRussianCommand}) {
        FindCommand(menu, language)->trigger();
        QCoreApplication::processEvents();
        VerifyCaptionsFit(window.dialog.get());
        window.PressStart([](CViewDialog& view) { VerifyCaptionsFit(&view); });
        bool aboutChecked = false;
        hueloom::testing::AnswerNextModal([&aboutChecked](QWidget* about) {
            VerifyCaptionsFit(about);
            aboutChecked = true;
            about->close();
        });
        FindCommand(menu, CMainDialog::kAboutCommand)->trigger();
        QTRY_VERIFY(aboutChecked);
    }
}

QTEST_MAIN(TestHighDensity)
#include "test_high_density.moc"
