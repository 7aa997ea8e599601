// Files > Save Picture As through the real menu, its dialog answered with the
// keys a user presses: a PNG of the text as the preview draws it, read back
// and compared at each character's cell with the colours of the model's
// gradient (default colours, diagonal up), at each scale, over the
// background or transparent, carrying the text; and the size budget.
#include "app/picture_dialog.h"
#include "model/output_model.h"
#include "platform/canvas.h"
#include "platform/text_box.h"
#include "support/menu_driver.h"
#include "support/window_driver.h"
#include "view/view_dialog.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using namespace hueloom;
using hueloom::testing::AnswerNextModal;
using hueloom::testing::ChooseFromMenu;
using hueloom::testing::MainWindowFixture;
using hueloom::testing::TextBoxOf;

namespace {

const QString kText = QStringLiteral("Жa <&>\n\nab");
const QStringList kLines = kText.split(QLatin1Char('\n'));
constexpr int kLongest = 6;
constexpr int kMargin = 4;
constexpr int kCellWidth = 8;
constexpr int kLineAdvance = 15;
const QRgb kBackground = qRgb(0xFF, 0xCC, 0x00);

QRgb ModelColor(int row, int column) {
    const model::Place place =
        *model::PlaceOf(0, row, column, kLines.at(row).size(), kLines.size(), kLongest);
    const model::Color color = model::GradientColor({0xFF, 0, 0}, {0, 0, 0xFF}, place.k, place.d);
    return qRgb(color.red, color.green, color.blue);
}

// How much of `color` a pixel between `background` and it holds, from 0 to 1;
// -1 where the pixel is no blend of the two (beyond a unit of rounding).
double ShareBetween(QRgb pixel, QRgb background, QRgb color) {
    const int channels[3][3] = {{qRed(pixel), qRed(background), qRed(color)},
                                {qGreen(pixel), qGreen(background), qGreen(color)},
                                {qBlue(pixel), qBlue(background), qBlue(color)}};
    // Measured on the channel that changes most, checked on all three.
    int widest = 0;
    for (int c = 1; c < 3; ++c) {
        if (qAbs(channels[c][2] - channels[c][1]) >
            qAbs(channels[widest][2] - channels[widest][1])) {
            widest = c;
        }
    }
    const auto& [p, b, f] = channels[widest];
    const double share = double(p - b) / (f - b);
    for (const auto& [pc, bc, fc] : channels) {
        if (qAbs(bc + share * (fc - bc) - pc) > 1.5 || share < -0.01 || share > 1.01) {
            return -1;
        }
    }
    return share;
}

// The same over nothing: the coverage is the alpha, and where a glyph covers
// the pixel mostly, its colour is the glyph's (premultiplying rounds the rest).
double ShareOverNothing(QRgb pixel, QRgb color) {
    const int alpha = qAlpha(pixel);
    if (alpha >= 128 &&
        (qAbs(qRed(pixel) - qRed(color)) > 2 || qAbs(qGreen(pixel) - qGreen(color)) > 2 ||
         qAbs(qBlue(pixel) - qBlue(color)) > 2)) {
        return -1;
    }
    return alpha / 255.0;
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text chunks of a PNG, read from its bytes: keyword to text, for tEXt
// (Latin-1) and uncompressed iTXt (UTF-8) alike, with the chunk's type.
QMap<QString, QPair<QByteArray, QString>> TextChunks(const QByteArray& png) {
    QMap<QString, QPair<QByteArray, QString>> texts;
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const auto length = qFromBigEndian<quint32>(png.constData() + at);
        const QByteArray type = png.mid(at + 4, 4);
        const QByteArray data = png.mid(at + 8, length);
        const qsizetype zero = data.indexOf('\0');
        if (type == "tEXt") {
            texts.insert(QString::fromLatin1(data.left(zero)),
                         {type, QString::fromLatin1(data.mid(zero + 1))});
        } else if (type == "iTXt" && data.at(zero + 1) == 0) {
            // Keyword, compression flag and method, language, translated keyword.
            const qsizetype language = data.indexOf('\0', zero + 3);
            const qsizetype text = data.indexOf('\0', language + 1) + 1;
            texts.insert(QString::fromLatin1(data.left(zero)),
                         {type, QString::fromUtf8(data.mid(text))});
        }
        at += 12 + length;
    }
    return texts;
}

// Keys go to the dialog's own focus, also while the window manager has not
// yet made it the active window.
void ActivateForKeys(QWidget* dialog) {
    if (!QTest::qWaitForWindowActive(dialog)) {
        qWarning("the Save Picture As dialog did not become active");
    }
}

// Enter where the focus is, or on the dialog itself while nothing in it has
// the focus yet: either way the default button, OK, takes it.
void PressEnter(QWidget* dialog) {
    QWidget* focus = dialog->focusWidget();
    QTest::keyClick(focus != nullptr ? focus : dialog, Qt::Key_Return);
}

// Space on the dialog's button of that text, as the user's Tab and Space do.
void Press(QWidget* dialog, const QString& text) {
    for (auto* button : dialog->findChildren<QAbstractButton*>()) {
        if (button->text() == text) {
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Space);
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no button ") + text));
}

const QString kFit = QStringLiteral("&Fit into a size budget (the largest scale that fits)");

// Opens Files > Save Picture As... and answers its dialog: Space on each of
// `buttons`, then Enter.
bool SavePicture(MainWindowFixture& window, const QStringList& buttons) {
    AnswerNextModal([buttons](QWidget* dialog) {
        ActivateForKeys(dialog);
        for (const QString& button : buttons) {
            Press(dialog, button);
        }
        PressEnter(dialog);
    });
    return ChooseFromMenu(window.dialog.get(),
                          {QStringLiteral("Files"), QStringLiteral("Save Picture As...")});
}

class TestSavePicture : public QObject {
    Q_OBJECT

private slots:
    void eachCellInItsColour_data();
    void eachCellInItsColour();
    void oneTimesIsThePreviewsPixels();
    void carriesItsText();
    void budgetPicksTheLargestScaleThatFits();
    void saysWhyNothingFits_data();
    void saysWhyNothingFits();
    void emptyTextSavesNothing();
    void everyControlIsReachedByTabAndNamed();
    void choicesAreOfferedAgainInTheNextRun();
};

void TestSavePicture::eachCellInItsColour_data() {
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("transparent");
    QTest::newRow("1×") << QStringList{QStringLiteral("&1×")} << 1 << false;
    QTest::newRow("2×") << QStringList{QStringLiteral("&2×")} << 2 << false;
    QTest::newRow("3×, transparent")
        << QStringList{QStringLiteral("&3×"), QStringLiteral("&Transparent background")} << 3
        << true;
}

// Every pixel of a character's cell is its colour, the background, or a
// blend of the two at a glyph's edge, and some are (nearly) its colour; a
// blank's cell is all background. Transparent means alpha 0 outside the
// glyphs, and the glyph's own colour wherever it is mostly covered.
void TestSavePicture::eachCellInItsColour() {
    QFETCH(QStringList, buttons);
    QFETCH(int, scale);
    QFETCH(bool, transparent);
    QTemporaryDir folder;
    MainWindowFixture window;
    TextBoxOf(*window.dialog)->setPlainText(kText);
    window.services.savePath = folder.filePath(QStringLiteral("picture.png"));
    QVERIFY(SavePicture(window, buttons));
    QTRY_COMPARE(window.services.saveQuestions.size(), 1);
    QCOMPARE(window.services.saveQuestions.constFirst().filter,
             QStringLiteral("PNG pictures (*.png)"));
    QImage picture;
    QVERIFY(picture.loadFromData(Contents(window.services.savePath), "PNG"));
    QCOMPARE(picture.size(), QSize(2 * kMargin + kLongest * kCellWidth,
                                   2 * kMargin + kLines.size() * kLineAdvance) *
                                 scale);
    QCOMPARE(picture.hasAlphaChannel(), transparent);
    const QRgb nothing = transparent ? qRgba(0, 0, 0, 0) : kBackground;
    for (const QPoint corner : {QPoint(0, 0), QPoint(picture.width() - 1, picture.height() - 1)}) {
        QCOMPARE(picture.pixel(corner), nothing);
    }
    for (int row = 0; row < kLines.size(); ++row) {
        for (int column = 0; column < kLines.at(row).size(); ++column) {
            const QRgb own = ModelColor(row, column);
            int inked = 0;
            double most = 0;
            for (int y = 0; y < kLineAdvance * scale; ++y) {
                for (int x = 0; x < kCellWidth * scale; ++x) {
                    const QRgb pixel = picture.pixel((kMargin + column * kCellWidth) * scale + x,
                                                     (kMargin + row * kLineAdvance) * scale + y);
                    const double share = transparent ? ShareOverNothing(pixel, own)
                                                     : ShareBetween(pixel, kBackground, own);
                    QVERIFY2(share >= 0,
                             qPrintable(QStringLiteral("row %1, column %2: %3 is neither its "
                                                       "colour nor the background")
                                            .arg(row)
                                            .arg(column)
                                            .arg(pixel, 8, 16)));
                    inked += pixel != nothing;
                    most = std::max(most, share);
                }
            }
            const bool blank = kLines.at(row).at(column) == QLatin1Char(' ');
            QVERIFY2(blank ? inked == 0 : inked >= 4 * scale * scale && most > 0.9,
                     qPrintable(QStringLiteral("row %1, column %2: %3 pixels inked, the most %4 "
                                               "of its colour")
                                    .arg(row)
                                    .arg(column)
                                    .arg(inked)
                                    .arg(most)));
        }
    }
}

// At 1× the picture is the preview's own pixels around the text: the same
// font, cells, colours and background, from the same drawing routine.
void TestSavePicture::oneTimesIsThePreviewsPixels() {
    QTemporaryDir folder;
    MainWindowFixture window;
    TextBoxOf(*window.dialog)->setPlainText(kText);
    window.services.savePath = folder.filePath(QStringLiteral("one.png"));
    QVERIFY(SavePicture(window, {QStringLiteral("&1×")}));
    QImage picture;
    QVERIFY(picture.loadFromData(Contents(window.services.savePath), "PNG"));
    QImage preview;
    window.PressStart([&preview](CViewDialog& view) { preview = view.canvas().image(); });
    // The preview's first glyph stands at (10, 10), the picture's at (4, 4).
    const QImage around = preview.copy(QRect(QPoint(10 - kMargin, 10 - kMargin), picture.size()));
    QCOMPARE(picture.convertToFormat(QImage::Format_RGB32),
             around.convertToFormat(QImage::Format_RGB32));
}

// The text goes along for those who cannot see the picture: Latin-1 text in
// a tEXt chunk, any other in UTF-8 in an iTXt chunk.
void TestSavePicture::carriesItsText() {
    for (const QString& text : {QStringLiteral("Hello <&> world\n\nab"), kText}) {
        QTemporaryDir folder;
        MainWindowFixture window;
        TextBoxOf(*window.dialog)->setPlainText(text);
        window.services.savePath = folder.filePath(QStringLiteral("text.png"));
        QVERIFY(SavePicture(window, {}));
        const auto chunks = TextChunks(Contents(window.services.savePath));
        QVERIFY(chunks.contains(QStringLiteral("Description")));
        const auto [type, carried] = chunks.value(QStringLiteral("Description"));
        QCOMPARE(type, QByteArray(text == kText ? "iTXt" : "tEXt"));
        QCOMPARE(carried, text);
    }
}

// 500 × 150 pixels by default: 3× would be 159 pixels high, so 2× is taken.
void TestSavePicture::budgetPicksTheLargestScaleThatFits() {
    QTemporaryDir folder;
    MainWindowFixture window;
    TextBoxOf(*window.dialog)->setPlainText(kText);
    window.services.savePath = folder.filePath(QStringLiteral("fitted.png"));
    QVERIFY(SavePicture(window, {QStringLiteral("&3×"), kFit}));
    QImage picture;
    QVERIFY(picture.loadFromData(Contents(window.services.savePath), "PNG"));
    QCOMPARE(picture.size(), QSize(2 * 56, 2 * 53));
    QVERIFY(window.services.warnings.isEmpty());
}

void TestSavePicture::saysWhyNothingFits_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("kilobytes");
    QTest::addColumn<QString>("whyStart");
    QTest::addColumn<QString>("whyEnd");
    QTest::newRow("pixels") << kText << QStringLiteral("50") << QStringLiteral("150")
                            << QStringLiteral("Nothing was saved. Even at 1× the picture is "
                                              "56 × 53 pixels, more than 500 × 50.")
                            << QString();
    // Fourteen full lines of many colours take several kilobytes.
    QTest::newRow("kilobytes")
        << QString(QString(47, QChar(0x416)) + QLatin1Char('\n')).repeated(14)
        << QStringLiteral("1000") << QStringLiteral("1")
        << QStringLiteral("Nothing was saved. Even at 1× the picture "
                          "takes ")
        << QStringLiteral(" KB, more than 1 KB.");
}

// Where not even 1× fits, no file is asked for and the user is told why.
void TestSavePicture::saysWhyNothingFits() {
    QFETCH(QString, text);
    QFETCH(QString, height);
    QFETCH(QString, kilobytes);
    QFETCH(QString, whyStart);
    QFETCH(QString, whyEnd);
    QTemporaryDir folder;
    MainWindowFixture window;
    TextBoxOf(*window.dialog)->setPlainText(text);
    window.services.savePath = folder.filePath(QStringLiteral("none.png"));
    AnswerNextModal([height, kilobytes](QWidget* dialog) {
        ActivateForKeys(dialog);
        Press(dialog, kFit);
        // Each field's number typed over what it held.
        for (const auto& [name, value] :
             {std::pair(QStringLiteral("Most height, in pixels"), height),
              std::pair(QStringLiteral("Most kilobytes of the file"), kilobytes)}) {
            for (QWidget* field : dialog->findChildren<QWidget*>()) {
                if (field->accessibleName() == name) {
                    field->setFocus();
                    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(field, value);
                }
            }
        }
        PressEnter(dialog);
    });
    QVERIFY(ChooseFromMenu(window.dialog.get(),
                           {QStringLiteral("Files"), QStringLiteral("Save Picture As...")}));
    QTRY_COMPARE(window.services.warnings.size(), 1);
    QCOMPARE(window.services.warnings.constFirst().caption, QStringLiteral("Save Picture As"));
    const QString why = window.services.warnings.constFirst().text;
    QVERIFY2(whyEnd.isEmpty() ? why == whyStart : why.startsWith(whyStart) && why.endsWith(whyEnd),
             qPrintable(why));
    QVERIFY(window.services.saveQuestions.isEmpty());
    QVERIFY(QDir(folder.path()).isEmpty());
}

void TestSavePicture::emptyTextSavesNothing() {
    MainWindowFixture window;
    TextBoxOf(*window.dialog)->clear();
    QVERIFY(ChooseFromMenu(window.dialog.get(),
                           {QStringLiteral("Files"), QStringLiteral("Save Picture As...")}));
    QTRY_COMPARE(window.services.warnings.size(), 1);
    QCOMPARE(window.services.warnings.constFirst().text,
             QStringLiteral("Nothing to save: the text box is empty."));
    QVERIFY(window.services.saveQuestions.isEmpty());
}

// Tab goes round every control of the dialog (the budget's fields once Fit is
// on), and each has a name that a screen reader reads.
void TestSavePicture::everyControlIsReachedByTabAndNamed() {
    PictureChoice choice;
    choice.fit = true;
    PictureDialog dialog(choice, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // A spin box's field takes its focus; the spin box is the control.
    const auto controlOf = [](QWidget* widget) {
        QWidget* parent = widget->parentWidget();
        return qobject_cast<QAbstractSpinBox*>(parent) != nullptr ? parent : widget;
    };
    QList<QWidget*> controls;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (widget->focusPolicy() & Qt::TabFocus && widget->isEnabled() && widget->isVisible() &&
            controlOf(widget) == widget) {
            controls.append(widget);
        }
    }
    // Three scales (disabled under a budget, so one is left out), transparency,
    // fit, three fields, OK and Cancel.
    QVERIFY2(controls.size() >= 7, qPrintable(QString::number(controls.size())));
    QSet<QWidget*> reached;
    for (int press = 0; press < 2 * controls.size() && reached.size() < controls.size(); ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.insert(controlOf(QApplication::focusWidget()));
    }
    for (QWidget* control : controls) {
        QVERIFY2(reached.contains(control), control->metaObject()->className());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible != nullptr);
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(),
                 control->metaObject()->className());
    }
}

// What the dialog was given is written when it is, and the next run's dialog
// offers it again.
void TestSavePicture::choicesAreOfferedAgainInTheNextRun() {
    QTemporaryDir folder;
    QMap<QString, QString> remembered;
    {
        MainWindowFixture window;
        TextBoxOf(*window.dialog)->setPlainText(kText);
        window.services.savePath = folder.filePath(QStringLiteral("kept.png"));
        QVERIFY(SavePicture(window,
                            {QStringLiteral("&3×"), QStringLiteral("&Transparent background")}));
        QTRY_COMPARE(window.services.saveQuestions.size(), 1);
        remembered = window.settings.values;
    }
    MainWindowFixture next(remembered);
    TextBoxOf(*next.dialog)->setPlainText(kText);
    PictureChoice offered;
    AnswerNextModal([&offered](QWidget* dialog) {
        offered = static_cast<PictureDialog*>(dialog)->Choice();
        static_cast<QDialog*>(dialog)->reject();
    });
    QVERIFY(ChooseFromMenu(next.dialog.get(),
                           {QStringLiteral("Files"), QStringLiteral("Save Picture As...")}));
    QTRY_COMPARE(offered.scale, 3);
    QVERIFY(offered.transparent);
    QVERIFY(!offered.fit);
    QCOMPARE(offered.maxPixels, QSize(500, 150));
}

} // namespace

QTEST_MAIN(TestSavePicture)
#include "test_save_picture.moc"
