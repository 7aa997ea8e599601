// Colours as the drawing layer takes them, packed, and as Qt draws them.
#include "platform/color_ref.h"
#include "platform/colors.h"

#include <QTest>

namespace hueloom {

// Checks the packed colour form both ways: ToColorRef puts red in the low byte, green above it and
// blue third, and ToQColor must read that same layout back.
class TestColors : public QObject {
    Q_OBJECT

private slots:
    void colorRefPacksRedLowAndLeavesTheTopByteZero();
    void aPackedColorDrawsAsItsChannels();
};

void TestColors::colorRefPacksRedLowAndLeavesTheTopByteZero() {
    // Red 255 gives the low FF, green 204 the CC above it, and blue 0 leaves 00.
    QCOMPARE(ToColorRef(Rgb{255, 204, 0}), 0x0000CCFFu);
    QCOMPARE(ToColorRef(Rgb{0x12, 0x34, 0x56}), 0x00563412u);
    QCOMPARE(ToColorRef(Rgb{255, 255, 255}), 0x00FFFFFFu);
}

void TestColors::aPackedColorDrawsAsItsChannels() {
    for (const Rgb color : {Rgb{0, 0, 0}, Rgb{255, 204, 0}, Rgb{0x12, 0x34, 0x56}}) {
        QCOMPARE(ToQColor(ToColorRef(color)), QColor(color.red, color.green, color.blue));
    }
}

} // namespace hueloom

QTEST_MAIN(hueloom::TestColors)
#include "test_colors.moc"
