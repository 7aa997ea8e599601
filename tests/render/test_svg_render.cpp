// hueloom-html's SVG pictures as a validator and a browser take them: each is
// valid SVG 1.1 by the W3C's DTD (xmllint), whatever the text holds, and
// headless Chromium draws every character in its colour in its cell of the
// preview's grid (4 pixels of margin, cells of 8 by 15), over the background
// or over nothing.
#include "headless_chromium.h"
#include "support/svg_reader.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using hueloom::testing::FindChromium;
using hueloom::testing::ReadSvg;
using hueloom::testing::Screenshot;
using hueloom::testing::SvgPicture;

const char kSvg11Dtd[] = "/usr/share/xml/w3c-sgml-lib/schema/dtd/REC-SVG11-20110816/svg11.dtd";

// Left to right from FF0000 to 0000FF over five columns, none with green, so
// that no blend of a glyph's edge with the (green) background passes for a
// glyph's own colour.
const QList<QRgb> kColumnColors = {qRgb(0xFF, 0, 0), qRgb(0xC0, 0, 0x3F), qRgb(0x80, 0, 0x7F),
                                   qRgb(0x40, 0, 0xBF), qRgb(0, 0, 0xFF)};
const QString kRows = QStringLiteral("Ж<&>Я\nЖ   Ж\nЖЖЖЖЖ");
const QRgb kBackground = qRgb(0xFF, 0xCC, 0x00);
constexpr int kMargin = 4;
constexpr int kCellWidth = 8;
constexpr int kLineAdvance = 15;
// Glyph strokes several pixels thick, so that their insides are unblended.
constexpr int kScale = 4;

QByteArray Run(const QStringList& arguments, const QByteArray& input, int* status = nullptr) {
    QProcess program;
    program.start(QStringLiteral(HUELOOM_HTML_PROGRAM), arguments);
    program.write(input);
    program.closeWriteChannel();
    program.waitForFinished(10000);
    if (status != nullptr) {
        *status = program.exitCode();
    }
    return program.readAllStandardOutput();
}

// The device pixels of `image` in cell (row, column) that are `color`, give or
// take a little rounding.
int PixelsOf(const QImage& image, int row, int column, QRgb color) {
    int count = 0;
    const QRect cell((kMargin + column * kCellWidth) * kScale,
                     (kMargin + row * kLineAdvance) * kScale, kCellWidth * kScale,
                     kLineAdvance * kScale);
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            count += qAbs(qRed(pixel) - qRed(color)) <= 2 &&
                     qAbs(qGreen(pixel) - qGreen(color)) <= 2 &&
                     qAbs(qBlue(pixel) - qBlue(color)) <= 2;
        }
    }
    return count;
}

class TestSvgRender : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void isValidSvg11_data();
    void isValidSvg11();
    void charactersShowInTheirColoursInTheirCells_data();
    void charactersShowInTheirColoursInTheirCells();
    void svgAndPngAgreeCellByCell();

private:
    QTemporaryDir m_work;
};

void TestSvgRender::initTestCase() {
    QVERIFY(m_work.isValid());
}

void TestSvgRender::isValidSvg11_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("title");
    const QStringList svg = {QStringLiteral("--format"), QStringLiteral("svg")};
    const QByteArray rows = kRows.toUtf8();
    QTest::newRow("plain") << svg << rows << kRows;
    QTest::newRow("merged, bare blanks, transparent")
        << (svg + QStringList{QStringLiteral("--merge"), QStringLiteral("--plain-blanks"),
                              QStringLiteral("--transparent")})
        << rows << kRows;
    QTest::newRow("markup, CDATA's end, controls and non-characters")
        << svg << QByteArray("<svg onload=\"x()\">&amp;]]>\x01\x1b\xEF\xBF\xBE\t\xC2\x85.")
        << QStringLiteral("<svg onload=\"x()\">&amp;]]>\uFFFD\uFFFD\uFFFD\t\uFFFD.");
    QTest::newRow("a prepended mark joined to '<'")
        << svg << QByteArray("\xD8\x80<b>") << QStringLiteral("\u0600<b>");
    QTest::newRow("empty") << svg << QByteArray() << QString();
    const QString full = QString(47, QChar(0x416));
    QTest::newRow("fourteen full lines") << svg << (full + QLatin1Char('\n')).repeated(14).toUtf8()
                                         << QStringList(14, full).join(QLatin1Char('\n'));
}

void TestSvgRender::isValidSvg11() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, title);
    if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty() ||
        !QFile::exists(QString::fromLatin1(kSvg11Dtd))) {
        QSKIP("xmllint or the SVG 1.1 DTD is missing (scripts/setup installs libxml2-utils and "
              "w3c-sgml-lib)");
    }
    int status = -1;
    const QByteArray picture = Run(arguments, input, &status);
    QCOMPARE(status, 0);
    QProcess validator;
    validator.start(QStringLiteral("xmllint"),
                    {QStringLiteral("--noout"), QStringLiteral("--nonet"),
                     QStringLiteral("--dtdvalid"), QString::fromLatin1(kSvg11Dtd),
                     QStringLiteral("-")});
    validator.write(picture);
    validator.closeWriteChannel();
    QVERIFY(validator.waitForFinished(30000));
    QVERIFY2(validator.exitCode() == 0, validator.readAllStandardError().constData());
    const SvgPicture read = ReadSvg(picture);
    QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
    QCOMPARE(read.version, QStringLiteral("1.1"));
    QVERIFY(read.fontFamily.startsWith(QStringLiteral("'DejaVu Sans Mono'")));
    QCOMPARE(read.title, title);
    QCOMPARE(read.lines.size(), title.isEmpty() ? 0 : title.count(QLatin1Char('\n')) + 1);
}

void TestSvgRender::charactersShowInTheirColoursInTheirCells_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("transparent");
    QTest::newRow("each character") << QStringList() << false;
    QTest::newRow("merged, transparent")
        << QStringList{QStringLiteral("--merge"), QStringLiteral("--transparent")} << true;
}

// Every character leaves pixels of its own colour in its own cell, the
// blanks none; the size fits five cells by three lines; outside the glyphs
// the picture is the background, or the page behind it when transparent.
void TestSvgRender::charactersShowInTheirColoursInTheirCells() {
    QFETCH(QStringList, options);
    QFETCH(bool, transparent);
    const QString chromium = FindChromium();
    if (chromium.isEmpty()) {
        QSKIP("Chromium is not installed (scripts/setup installs it where Debian has it)");
    }
    const QByteArray picture =
        Run(QStringList{QStringLiteral("--format"), QStringLiteral("svg"),
                        QStringLiteral("--direction"), QStringLiteral("left-to-right")} +
                options,
            kRows.toUtf8());
    const SvgPicture read = ReadSvg(picture);
    QCOMPARE(read.width, 2 * kMargin + 5 * kCellWidth);
    QCOMPARE(read.height, 2 * kMargin + 3 * kLineAdvance);
    const QString stem = m_work.filePath(QString::fromLatin1(QTest::currentDataTag()));
    QFile file(stem + QStringLiteral(".svg"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(picture);
    file.close();
    const QImage image = Screenshot(chromium, file.fileName(), stem, 240, 160, kScale);
    QVERIFY(!image.isNull());
    const QRgb page = qRgb(0xFF, 0xFF, 0xFF);
    QCOMPARE(image.pixel(1, 1), transparent ? page : kBackground);
    QCOMPARE(image.pixel(read.width * kScale - 2, read.height * kScale - 2),
             transparent ? page : kBackground);
    QCOMPARE(image.pixel(read.width * kScale + 2, 1), page);
    const QStringList rows = kRows.split(QLatin1Char('\n'));
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows.at(row).size(); ++column) {
            const int own = PixelsOf(image, row, column, kColumnColors.at(column));
            const bool blank = rows.at(row).at(column) == QLatin1Char(' ');
            QVERIFY2(blank ? own == 0 : own >= 4 * kScale,
                     qPrintable(QStringLiteral("row %1, column %2: %3 pixels of its colour")
                                    .arg(row)
                                    .arg(column)
                                    .arg(own)));
        }
    }
}

// The glyph colour that a cell shows most fully, unblended from the
// background: the pixel with the least green (the glyphs have none, the
// background much), with how much of the glyph it holds.
struct CellInk {
    double share = 0;
    QRgb color = 0;
};

CellInk InkOf(const QImage& image, int row, int column, int scale) {
    CellInk ink;
    const int green = qGreen(kBackground);
    for (int y = 0; y < kLineAdvance * scale; ++y) {
        for (int x = 0; x < kCellWidth * scale; ++x) {
            const QRgb pixel = image.pixel((kMargin + column * kCellWidth) * scale + x,
                                           (kMargin + row * kLineAdvance) * scale + y);
            const double share = 1.0 - double(qGreen(pixel)) / green;
            if (share > ink.share) {
                const auto unblend = [share](int seen, int behind) {
                    return qBound(0, qRound((seen - (1 - share) * behind) / share), 255);
                };
                ink = {share, qRgb(unblend(qRed(pixel), qRed(kBackground)), 0,
                                   unblend(qBlue(pixel), qBlue(kBackground)))};
            }
        }
    }
    return ink;
}

// The SVG as Chromium draws it at 1× and the PNG that hueloom --picture draws
// of the same text: in every cell the same colour, the model's, and nothing
// in the cells of blanks.
void TestSvgRender::svgAndPngAgreeCellByCell() {
    const QString chromium = FindChromium();
    if (chromium.isEmpty()) {
        QSKIP("Chromium is not installed (scripts/setup installs it where Debian has it)");
    }
    const QStringList colours = {QStringLiteral("--direction"), QStringLiteral("left-to-right")};
    const QString stem = m_work.filePath(QStringLiteral("agree"));
    QFile file(stem + QStringLiteral(".svg"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Run(QStringList{QStringLiteral("--format"), QStringLiteral("svg")} + colours,
                   kRows.toUtf8()));
    file.close();
    const QImage svg = Screenshot(chromium, file.fileName(), stem, 240, 160, 1);
    QProcess picture;
    picture.start(QStringLiteral(HUELOOM_PROGRAM),
                  QStringList{QStringLiteral("--picture"), stem + QStringLiteral("-drawn.png")} +
                      colours);
    picture.write(kRows.toUtf8());
    picture.closeWriteChannel();
    QVERIFY(picture.waitForFinished(30000));
    QCOMPARE(picture.exitCode(), 0);
    const QImage png =
        QImage(stem + QStringLiteral("-drawn.png")).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!svg.isNull() && !png.isNull());
    const QStringList rows = kRows.split(QLatin1Char('\n'));
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < rows.at(row).size(); ++column) {
            const QString where = QStringLiteral("row %1, column %2").arg(row).arg(column);
            const CellInk drawn = InkOf(png, row, column, 1);
            const CellInk rendered = InkOf(svg, row, column, 1);
            if (rows.at(row).at(column) == QLatin1Char(' ')) {
                QVERIFY2(drawn.share < 0.1 && rendered.share < 0.1, qPrintable(where));
                continue;
            }
            const QRgb model = kColumnColors.at(column);
            for (const CellInk& ink : {drawn, rendered}) {
                QVERIFY2(ink.share > 0.6 && qAbs(qRed(ink.color) - qRed(model)) <= 24 &&
                             qAbs(qBlue(ink.color) - qBlue(model)) <= 24,
                         qPrintable(where + QStringLiteral(": %1 of %2, the model's %3")
                                                .arg(ink.share)
                                                .arg(ink.color & 0xFFFFFF, 6, 16)
                                                .arg(model & 0xFFFFFF, 6, 16)));
            }
        }
    }
}

} // namespace

QTEST_GUILESS_MAIN(TestSvgRender)
#include "test_svg_render.moc"
