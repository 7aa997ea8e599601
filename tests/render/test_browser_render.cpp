// What hueloom-html writes, shown by a real browser: headless Chromium renders
// the output to a PNG, and the pixels read back say that every character shows
// in its colour on its own row, that a page shows its background and that it
// keeps runs of spaces, and that the text styles show over the colours.
#include "headless_chromium.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <map>
#include <vector>

namespace {

using hueloom::testing::FindChromium;
using hueloom::testing::Screenshot;

// Left to right from FF0000 to 0000FF over five columns: each column has its
// own colour, the same on every row, and none of them has any green, so no
// blend of a glyph's edge with a background (all of which have green) can be
// taken for a glyph's own colour.
const QList<QRgb> kColumnColors = {qRgb(0xFF, 0, 0), qRgb(0xC0, 0, 0x3F), qRgb(0x80, 0, 0x7F),
                                   qRgb(0x40, 0, 0xBF), qRgb(0, 0, 0xFF)};
const char kInput[] = "Ж<&>Я\n"
                      "Ж   Ж\n"
                      "ЖЖЖЖЖ\n";
const QStringList kRows = {QStringLiteral("Ж<&>Я"), QStringLiteral("Ж   Ж"),
                           QStringLiteral("ЖЖЖЖЖ")};
const QRgb kDefaultPageBackground = qRgb(0xFF, 0xCC, 0x00);
// The page that the font and span fragments are pasted into: it names the
// encoding, as a page that takes a fragment does, and a background of its own.
const QRgb kHostBackground = qRgb(0xFF, 0xFF, 0xF0);
const char kHostHead[] = "<!DOCTYPE html><meta charset=\"utf-8\">"
                         "<body style=\"margin:8px;background:#FFFFF0;font-family:monospace\">";
// Glyph strokes several pixels thick, so that their insides are unblended.
constexpr int kScale = 4;

QString ProgramPath() {
    return QStringLiteral(HUELOOM_HTML_PROGRAM);
}

// The colour of each character of each row that leaves pixels (spaces leave none).
QList<QList<QRgb>> ExpectedRows() {
    QList<QList<QRgb>> rows;
    for (const QString& row : kRows) {
        QList<QRgb> colors;
        for (qsizetype column = 0; column < row.size(); ++column) {
            if (row.at(column) != QLatin1Char(' ')) {
                colors.append(kColumnColors.at(column));
            }
        }
        rows.append(colors);
    }
    return rows;
}

// One row of text on the screenshot: the pixel rows from top to bottom
// (exclusive) that hold ink.
struct Band {
    int top;
    int bottom;
};

QList<Band> InkBands(const QImage& image, QRgb background) {
    QList<Band> bands;
    int top = -1; // of the band being read
    for (int y = 0; y <= image.height(); ++y) {
        bool ink = false;
        for (int x = 0; y < image.height() && x < image.width() && !ink; ++x) {
            ink = (image.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF);
        }
        if (ink && top < 0) {
            top = y;
        } else if (!ink && top >= 0) {
            bands.append({top, y});
            top = -1;
        }
    }
    return bands;
}

// The colours of `palette` in the band, in the order in which they first show
// from the left, with the leftmost column of each showing.
QList<QPair<QRgb, int>> ColorsFromTheLeft(const QImage& image, const Band& band,
                                          const QList<QRgb>& palette) {
    std::map<QRgb, int> leftmost;
    for (int y = band.top; y < band.bottom; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y) | 0xFF000000;
            if (palette.contains(pixel) && (!leftmost.contains(pixel) || x < leftmost[pixel])) {
                leftmost[pixel] = x;
            }
        }
    }
    QList<QPair<QRgb, int>> found(leftmost.begin(), leftmost.end());
    std::sort(found.begin(), found.end(),
              [](const auto& a, const auto& b) { return a.second < b.second; });
    return found;
}

QString Names(const QList<QRgb>& colors) {
    QStringList names;
    for (const QRgb color : colors) {
        names.append(QString::asprintf("%06X", color & 0xFFFFFF));
    }
    return names.join(QLatin1Char(' '));
}

// One line of two letters three blanks apart, in the first and the last
// colour of kColumnColors, for the text styles.
const char kStyleInput[] = "Ж   Ж\n";

bool InLetterColor(QRgb pixel) {
    return kColumnColors.contains(pixel | 0xFF000000);
}

// What a render of kStyleInput shows of its letters: the rows that hold their
// colours, the column in the middle of the blanks between them, how many
// pixels of the band's top quarter are in their colours (no line of any
// style crosses that quarter), and how far right the coloured ink of that
// quarter lies of the bottom quarter's.
struct Letters {
    Band band{0, 0};
    int gapColumn = 0;
    int topInk = 0;
    double slant = 0;
};

Letters LettersOf(const QImage& image) {
    Letters letters;
    letters.band = {image.height(), 0};
    int firstRight = -1;
    int lastLeft = image.width();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y) | 0xFF000000;
            if (!InLetterColor(pixel)) {
                continue;
            }
            letters.band = {std::min(letters.band.top, y), std::max(letters.band.bottom, y + 1)};
            if (pixel == kColumnColors.front()) {
                firstRight = std::max(firstRight, x);
            } else if (pixel == kColumnColors.back()) {
                lastLeft = std::min(lastLeft, x);
            }
        }
    }
    letters.gapColumn = (firstRight + lastLeft) / 2;
    const int quarter = (letters.band.bottom - letters.band.top) / 4;
    double sums[2] = {0, 0};
    int counts[2] = {0, 0};
    for (int y = letters.band.top; y < letters.band.bottom; ++y) {
        const int part = y < letters.band.top + quarter       ? 0
                         : y >= letters.band.bottom - quarter ? 1
                                                              : -1;
        for (int x = 0; part >= 0 && x < image.width(); ++x) {
            if (InLetterColor(image.pixel(x, y))) {
                sums[part] += x;
                ++counts[part];
            }
        }
    }
    letters.topInk = counts[0];
    if (counts[0] > 0 && counts[1] > 0) {
        letters.slant = sums[0] / counts[0] - sums[1] / counts[1];
    }
    return letters;
}

// The runs of rows in which column x holds ink.
QList<Band> InkDownColumn(const QImage& image, int x, QRgb background) {
    QList<Band> runs;
    for (int y = 0; y < image.height(); ++y) {
        if ((image.pixel(x, y) & 0xFFFFFF) == (background & 0xFFFFFF)) {
            continue;
        }
        if (!runs.isEmpty() && runs.back().bottom == y) {
            runs.back().bottom = y + 1;
        } else {
            runs.append({y, y + 1});
        }
    }
    return runs;
}

class TestBrowserRender : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void charactersShowInTheirColoursOnTheirRows_data();
    void charactersShowInTheirColoursOnTheirRows();
    void pageShowsItsBackgroundAndKeepsSpaces();
    void stylesShowOverTheColors_data();
    void stylesShowOverTheColors();

private:
    QByteArray Output(const QStringList& arguments, const char* input = kInput);
    QImage Render(const QByteArray& html);
    void CheckRows(const QImage& image, QRgb background, QList<QList<QPair<QRgb, int>>>* rows);

    QString m_chromium;
    QTemporaryDir m_work;
    int m_renders = 0;
    // Each output without styles, rendered once for all its styles.
    QHash<QStringList, QImage> m_unstyled;
};

void TestBrowserRender::initTestCase() {
    m_chromium = FindChromium();
    if (m_chromium.isEmpty()) {
        QSKIP("Chromium is not installed (scripts/setup installs it where Debian has it): "
              "the outputs are not rendered in a browser");
    }
    QVERIFY(m_work.isValid());
}

QByteArray TestBrowserRender::Output(const QStringList& arguments, const char* input) {
    QProcess program;
    program.start(ProgramPath(), arguments);
    program.write(input);
    program.closeWriteChannel();
    if (!program.waitForFinished(10000) || program.exitCode() != 0) {
        qWarning("hueloom-html failed: %s", program.readAllStandardError().constData());
        return {};
    }
    return program.readAllStandardOutput();
}

// The page as headless Chromium draws it, at kScale device pixels per CSS pixel.
QImage TestBrowserRender::Render(const QByteArray& html) {
    const QString stem = m_work.filePath(QStringLiteral("render%1").arg(++m_renders));
    QFile page(stem + QStringLiteral(".html"));
    if (!page.open(QIODevice::WriteOnly) || page.write(html) != html.size()) {
        return {};
    }
    page.close();
    return Screenshot(m_chromium, page.fileName(), stem, 240, 160, kScale);
}

// Every row of ink holds the colours of its row's characters, from the left
// in their order; `rows` gets what each row showed.
void TestBrowserRender::CheckRows(const QImage& image, QRgb background,
                                  QList<QList<QPair<QRgb, int>>>* rows) {
    const QList<QList<QRgb>> expected = ExpectedRows();
    const QList<Band> bands = InkBands(image, background);
    QCOMPARE(bands.size(), expected.size());
    for (qsizetype row = 0; row < bands.size(); ++row) {
        const QList<QPair<QRgb, int>> found =
            ColorsFromTheLeft(image, bands.at(row), kColumnColors);
        QList<QRgb> colors;
        for (const auto& [color, x] : found) {
            colors.append(color);
        }
        QList<QRgb> distinct = expected.at(row);
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        QVERIFY2(colors == distinct, qPrintable(QStringLiteral("row %1 shows %2, expected %3")
                                                    .arg(row)
                                                    .arg(Names(colors), Names(distinct))));
        rows->append(found);
    }
}

void TestBrowserRender::charactersShowInTheirColoursOnTheirRows_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("page");
    const QStringList leftToRight = {QStringLiteral("--direction"),
                                     QStringLiteral("left-to-right")};
    QTest::newRow("font, pasted into a page") << leftToRight << false;
    QTest::newRow("span, pasted into a page")
        << (leftToRight + QStringList{QStringLiteral("--format"), QStringLiteral("span")}) << false;
    QTest::newRow("font page") << (leftToRight + QStringList{QStringLiteral("--page")}) << true;
    QTest::newRow("span page") << (leftToRight + QStringList{QStringLiteral("--format"),
                                                             QStringLiteral("span"),
                                                             QStringLiteral("--page")})
                               << true;
}

void TestBrowserRender::charactersShowInTheirColoursOnTheirRows() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, page);
    const QByteArray output = Output(arguments);
    QVERIFY(!output.isEmpty());
    const QImage image = Render(page ? output : QByteArray(kHostHead) + output);
    QVERIFY(!image.isNull());
    QList<QList<QPair<QRgb, int>>> rows;
    CheckRows(image, page ? kDefaultPageBackground : kHostBackground, &rows);
}

// The corners show the page's own background, chosen or by default; the last
// Ж of the row with three spaces stands right above the last Ж of the full
// row, which it does only when the spaces are kept.
void TestBrowserRender::pageShowsItsBackgroundAndKeepsSpaces() {
    const QByteArray output =
        Output({QStringLiteral("--direction"), QStringLiteral("left-to-right"),
                QStringLiteral("--format"), QStringLiteral("span"), QStringLiteral("--page"),
                QStringLiteral("--background"), QStringLiteral("33CC99")});
    const QImage image = Render(output);
    QVERIFY(!image.isNull());
    const QRgb background = qRgb(0x33, 0xCC, 0x99);
    for (const QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1)}) {
        QCOMPARE(image.pixel(corner), background);
    }
    QList<QList<QPair<QRgb, int>>> rows;
    CheckRows(image, background, &rows);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(1).back().first, kColumnColors.back());
    QCOMPARE(rows.at(1).back().second, rows.at(2).back().second);
    // Without kept spaces the three would be one, and the Ж would sit at column 2.
    QVERIFY(rows.at(1).back().second > rows.at(2).at(3).second);
}

void TestBrowserRender::stylesShowOverTheColors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("page");
    QTest::addColumn<QString>("styles");
    const QStringList leftToRight = {QStringLiteral("--direction"),
                                     QStringLiteral("left-to-right")};
    const QStringList spanPage = {QStringLiteral("--format"), QStringLiteral("span"),
                                  QStringLiteral("--page")};
    const QStringList plainBlanks = {QStringLiteral("--plain-blanks")};
    const struct {
        const char* name;
        QStringList arguments;
        bool page;
    } outputs[] = {
        {"font pasted into a page", leftToRight, false},
        {"font pasted into a page, plain blanks", leftToRight + plainBlanks, false},
        {"span page", leftToRight + spanPage, true},
        {"span page, plain blanks", leftToRight + spanPage + plainBlanks, true},
    };
    for (const auto& output : outputs) {
        for (const char* styles :
             {"bold", "italic", "underline", "strike", "bold italic underline strike"}) {
            QTest::addRow("%s, %s", output.name, styles)
                << output.arguments << output.page << QString::fromLatin1(styles);
        }
    }
}

// The two letters keep their colours under every style, in either HTML format
// and with or without an element for the blanks; bold puts more ink in their
// colours, italic slants it to the right, and an underline or a strike line
// crosses the blanks between them: an underline at the letters' foot, a
// strike line through their middle. Each render is compared with the same
// output without styles, so that no font's own shapes matter.
void TestBrowserRender::stylesShowOverTheColors() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, page);
    QFETCH(QString, styles);
    const QStringList chosen = styles.split(QLatin1Char(' '));
    QStringList styled = arguments;
    for (const QString& style : chosen) {
        styled << QStringLiteral("--") + style;
    }
    const QByteArray head = page ? QByteArray() : QByteArray(kHostHead);
    if (!m_unstyled.contains(arguments)) {
        m_unstyled.insert(arguments, Render(head + Output(arguments, kStyleInput)));
    }
    const QImage plain = m_unstyled.value(arguments);
    const QImage image = Render(head + Output(styled, kStyleInput));
    QVERIFY(!plain.isNull() && !image.isNull());
    const QRgb background = page ? kDefaultPageBackground : kHostBackground;

    const QList<QPair<QRgb, int>> shown =
        ColorsFromTheLeft(image, {0, image.height()}, kColumnColors);
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.front().first, kColumnColors.front());
    QCOMPARE(shown.back().first, kColumnColors.back());

    const Letters before = LettersOf(plain);
    const Letters after = LettersOf(image);
    const double height = before.band.bottom - before.band.top;
    QVERIFY(height > 8);
    const double grown = double(after.topInk) / before.topInk;
    const double slanted = (after.slant - before.slant) / height;
    if (chosen.contains(QStringLiteral("bold"))) {
        QVERIFY2(grown > 1.15, qPrintable(QStringLiteral("ink grew %1 times").arg(grown)));
    } else {
        QVERIFY2(grown < 1.1, qPrintable(QStringLiteral("ink grew %1 times").arg(grown)));
    }
    if (chosen.contains(QStringLiteral("italic"))) {
        QVERIFY2(slanted > 0.05, qPrintable(QStringLiteral("slant %1").arg(slanted)));
    } else {
        QVERIFY2(qAbs(slanted) < 0.03, qPrintable(QStringLiteral("slant %1").arg(slanted)));
    }

    QVERIFY(InkDownColumn(plain, before.gapColumn, background).isEmpty());
    QList<Band> lines = InkDownColumn(image, before.gapColumn, background);
    const auto centre = [&](const Band& line) {
        return ((line.top + line.bottom) / 2.0 - before.band.top) / height;
    };
    const bool underline = chosen.contains(QStringLiteral("underline"));
    const bool strike = chosen.contains(QStringLiteral("strike"));
    QCOMPARE(lines.size(), int(underline) + int(strike));
    if (strike) {
        QVERIFY2(centre(lines.front()) > 0.2 && centre(lines.front()) < 0.8,
                 qPrintable(QStringLiteral("strike line at %1").arg(centre(lines.front()))));
        lines.removeFirst();
    }
    if (underline) {
        QVERIFY2(centre(lines.front()) > 0.85,
                 qPrintable(QStringLiteral("underline at %1").arg(centre(lines.front()))));
    }
}

} // namespace

QTEST_GUILESS_MAIN(TestBrowserRender)
#include "test_browser_render.moc"
