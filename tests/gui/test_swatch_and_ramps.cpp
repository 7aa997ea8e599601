// The swatch and the three channel ramps, read back pixel by pixel from a
// canvas, and the rectangles each drawing reports as changed.
#include "app/swatch_and_ramps.h"
#include "support/canvas_pixels.h"

#include <QTest>

using namespace hueloom;
using namespace hueloom::testing;

namespace {

const Rgb kFill{10, 20, 30};
const Rgb kWhite{255, 255, 255};
// The area around all four boxes, one pixel wider on every side, so that a
// stray pixel next to a box shows too.
const QRect kArea(36, 136, 142, 122);

bool OnOutline(const QRect& box, QPoint p) {
    return box.contains(p) && !box.adjusted(1, 1, -1, -1).contains(p);
}

// What the canvas shows at p when the swatch was last drawn for `swatch` and
// each ramp for its entry of `ramps`.
Rgb Expected(QPoint p, Rgb swatch, const std::array<Rgb, 3>& ramps) {
    if (OnOutline(kSwatchBox, p)) {
        return kWhite;
    }
    if (kSwatchBox.contains(p)) {
        return swatch;
    }
    for (Channel ramp : {kRed, kGreen, kBlue}) {
        const QRect frame = kRampBoxes[ramp].frame;
        if (OnOutline(frame, p)) {
            return kWhite;
        }
        if (frame.contains(p)) {
            return RampColumnColor(ramp, p.x() - RampColumnTop(ramp, 0).x(), ramps[ramp]);
        }
    }
    return kFill;
}

// The first pixel of kArea that differs from Expected, or an empty text.
QString FirstWrongPixel(const Canvas& canvas, Rgb swatch, const std::array<Rgb, 3>& ramps) {
    for (int y = kArea.top(); y <= kArea.bottom(); ++y) {
        for (int x = kArea.left(); x <= kArea.right(); ++x) {
            const Rgb expected = Expected({x, y}, swatch, ramps);
            const Rgb actual = PixelAt(canvas, x, y);
            if (actual != expected) {
                return QStringLiteral("(%1, %2) is %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(QString::fromLatin1(toString(actual)))
                    .arg(QString::fromLatin1(toString(expected)));
            }
        }
    }
    return {};
}

Canvas FreshCanvas() {
    return Canvas(200, 300, QColor(kFill.red, kFill.green, kFill.blue));
}

QList<QRect> Boxes(const DrawnBoxes& drawn) {
    return QList<QRect>(drawn.boxes.begin(), drawn.boxes.begin() + drawn.count);
}

} // namespace

class TestSwatchAndRamps : public QObject {
    Q_OBJECT

private slots:
    void knownPixels_data();
    void knownPixels();
    void wholeDrawing_data();
    void wholeDrawing();
    void skippedRamp_data();
    void skippedRamp();
};

// Values worked out by hand, so that the column formula itself is checked.
void TestSwatchAndRamps::knownPixels_data() {
    QTest::addColumn<Rgb>("color");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<Rgb>("expected");
    const Rgb black{0, 0, 0};
    const Rgb white{255, 255, 255};
    QTest::newRow("black: red ramp starts black") << black << QPoint(38, 170) << black;
    QTest::newRow("black: red k=1") << black << QPoint(39, 174) << Rgb{1, 0, 0};
    QTest::newRow("black: red k=2") << black << QPoint(40, 178) << Rgb{3, 0, 0};
    QTest::newRow("black: red k=7") << black << QPoint(45, 170) << Rgb{12, 0, 0};
    QTest::newRow("black: red ends at 253") << black << QPoint(175, 178) << Rgb{253, 0, 0};
    QTest::newRow("black: green ends at 253") << black << QPoint(175, 216) << Rgb{0, 253, 0};
    QTest::newRow("black: blue starts black") << black << QPoint(38, 246) << black;
    QTest::newRow("black: blue ends at 253") << black << QPoint(175, 254) << Rgb{0, 0, 253};
    QTest::newRow("black: swatch inside") << black << QPoint(158, 138) << black;
    QTest::newRow("black: swatch inside corner") << black << QPoint(175, 155) << black;
    QTest::newRow("white: red ramp start") << white << QPoint(38, 170) << Rgb{0, 255, 255};
    QTest::newRow("white: red ramp end") << white << QPoint(175, 178) << Rgb{253, 255, 255};
    QTest::newRow("white: green ramp start") << white << QPoint(38, 208) << Rgb{255, 0, 255};
    QTest::newRow("white: blue ramp end") << white << QPoint(175, 254) << Rgb{255, 255, 253};
    QTest::newRow("outline: red frame bottom") << black << QPoint(100, 179) << white;
    QTest::newRow("outline: green frame left") << black << QPoint(37, 212) << white;
    QTest::newRow("outline: blue frame right") << black << QPoint(176, 250) << white;
    QTest::newRow("outline: swatch corner") << black << QPoint(176, 156) << white;
    QTest::newRow("outside: right of a ramp") << black << QPoint(177, 170) << kFill;
    QTest::newRow("outside: below a ramp") << black << QPoint(100, 256) << kFill;
    QTest::newRow("outside: between swatch and ramp") << black << QPoint(170, 157) << kFill;
}

void TestSwatchAndRamps::knownPixels() {
    QFETCH(Rgb, color);
    QFETCH(QPoint, pixel);
    QFETCH(Rgb, expected);
    Canvas canvas = FreshCanvas();
    DrawSwatchAndRamps(canvas, color, 0);
    QCOMPARE(PixelAt(canvas, pixel.x(), pixel.y()), expected);
}

void TestSwatchAndRamps::wholeDrawing_data() {
    QTest::addColumn<Rgb>("color");
    QTest::newRow("black") << Rgb{0, 0, 0};
    QTest::newRow("white") << Rgb{255, 255, 255};
    QTest::newRow("mixed") << Rgb{0x12, 0x34, 0x56};
}

void TestSwatchAndRamps::wholeDrawing() {
    QFETCH(Rgb, color);
    Canvas canvas = FreshCanvas();
    const DrawnBoxes drawn = DrawSwatchAndRamps(canvas, color, 0);
    const QString wrong = FirstWrongPixel(canvas, color, {color, color, color});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QCOMPARE(Boxes(drawn), (QList<QRect>{kRampBoxes[kRed].frame, kRampBoxes[kGreen].frame,
                                         kRampBoxes[kBlue].frame, kSwatchBox}));
}

// Every channel differs between the two colours, so each ramp drawn for the
// second one differs from its drawing for the first, and a skipped ramp shows
// by keeping the first one's pixels.
void TestSwatchAndRamps::skippedRamp_data() {
    QTest::addColumn<int>("movedTrackbarId");
    QTest::addColumn<int>("skipped"); // a Channel, or -1 for none
    QTest::newRow("no slider") << 0 << -1;
    QTest::newRow("red slider") << 1008 << int(kRed);
    QTest::newRow("green slider") << 1007 << int(kGreen);
    QTest::newRow("blue slider") << 1009 << int(kBlue);
    QTest::newRow("another control") << 1010 << -1;
    QTest::newRow("negative id") << -1008 << -1;
}

void TestSwatchAndRamps::skippedRamp() {
    QFETCH(int, movedTrackbarId);
    QFETCH(int, skipped);
    const Rgb before{10, 200, 30};
    const Rgb after{250, 40, 160};
    Canvas canvas = FreshCanvas();
    DrawSwatchAndRamps(canvas, before, 0);
    const DrawnBoxes drawn = DrawSwatchAndRamps(canvas, after, movedTrackbarId);

    std::array<Rgb, 3> ramps{after, after, after};
    QList<QRect> expectedBoxes;
    for (Channel ramp : {kRed, kGreen, kBlue}) {
        if (ramp == skipped) {
            ramps[ramp] = before;
        } else {
            expectedBoxes.append(kRampBoxes[ramp].frame);
        }
    }
    expectedBoxes.append(kSwatchBox);
    const QString wrong = FirstWrongPixel(canvas, after, ramps);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QCOMPARE(Boxes(drawn), expectedBoxes);
}

QTEST_MAIN(TestSwatchAndRamps)
#include "test_swatch_and_ramps.moc"
