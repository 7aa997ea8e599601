// hueloom --picture: the PNG that Save Picture As writes, from the command
// line, with no display at all; the size budget, the options it refuses, and
// a clear failure where the preview's font is missing.
#include "core/gradient_request.h"
#include "core/text_block.h"
#include "model/output_model.h"
#include "platform/picture.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace hueloom;

namespace {

// The empty middle line, the two-byte letter and the markup characters all have to reach the
// picture unchanged. RequestOf holds the same text as separate lines, so the two must be edited
// together.
const QByteArray kInput = "Жa <&>\n\nab\n";

struct Outcome {
    int status = -1;
    QString errors;
};

// The program run as from a terminal without any display.
Outcome Run(const QStringList& arguments, const QProcessEnvironment& extra = {}) {
    // A copy, so that removing the display variables affects the child alone; this process calls
    // DrawPicture itself and keeps its own settings.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    // Applied after the removals, so a value given in `extra` wins over both the inherited one and
    // the removal.
    for (const QString& name : extra.keys()) {
        environment.insert(name, extra.value(name));
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(HUELOOM_PROGRAM), arguments);
    program.write(kInput);
    // Marks the end of the input; a program that reads its text to the end would otherwise wait
    // until the timeout below.
    program.closeWriteChannel();
    if (!program.waitForFinished(30000)) {
        program.kill();
        program.waitForFinished();
    }
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
}

// Replaces the first stop only. The remaining stops are the defaults of GradientRequest, and the
// pixel check below counts on the last one being blue.
GradientRequest RequestOf(Rgb first, GradientDirection direction) {
    GradientRequest request;
    request.text = TextBlock::FromLines({"Жa <&>", "", "ab"});
    request.stops.front() = first;
    request.direction = direction;
    return request;
}

class TestPictureCommand : public QObject {
    Q_OBJECT

private slots:
    void drawsWhatTheWindowDraws_data();
    void drawsWhatTheWindowDraws();
    void budgetPicksTheScale();
    void refusesWhatItCannotDo_data();
    void refusesWhatItCannotDo();
    void failsClearlyWithoutTheFont();

private:
    // One folder serves every test function and row, so each file name has to be distinct wherever
    // a leftover file could change a result.
    QTemporaryDir m_folder;
};

void TestPictureCommand::drawsWhatTheWindowDraws_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("transparent");
    QTest::newRow("1×") << QStringList() << 1 << false;
    // The scale and transparent columns repeat what the options ask for and must agree with them.
    // Direction and first colour have no columns; the test infers both from the presence of
    // 00FF00.
    QTest::newRow("3×, transparent, left to right, from green")
        << QStringList{QStringLiteral("--scale"),       QStringLiteral("3"),
                       QStringLiteral("--transparent"), QStringLiteral("--direction"),
                       QStringLiteral("left-to-right"), QStringLiteral("--first"),
                       QStringLiteral("00FF00")}
        << 3 << true;
}

// Pixel for pixel the picture that the window's drawing routine makes of the
// same request, with the text in its Description; and its first character
// in the model's first colour.
void TestPictureCommand::drawsWhatTheWindowDraws() {
    QFETCH(QStringList, options);
    QFETCH(int, scale);
    QFETCH(bool, transparent);
    const QString path =
        m_folder.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".png"));
    const Outcome outcome = Run(QStringList{QStringLiteral("--picture"), path} + options);
    QCOMPARE(outcome.status, 0);
    QImage picture(path);
    QVERIFY(!picture.isNull());
    // Stands for two settings at once, green and left to right. A row that changes only one of
    // them would need columns of its own.
    const bool green = options.contains(QStringLiteral("00FF00"));
    const GradientRequest request =
        RequestOf(green ? Rgb{0, 0xFF, 0} : Rgb{0xFF, 0, 0},
                  green ? GradientDirection::LeftToRight : GradientDirection::DiagonalUp);
    // No row passes FFCC00 as an option, so it has to match what the program uses by default.
    const QImage expected = DrawPicture(request, {Rgb{0xFF, 0xCC, 0x00}, transparent}, scale);
    QCOMPARE(picture.size(), expected.size());
    // A decoded PNG need not have the pixel format it was drawn in, and images of different
    // formats can compare unequal, so both are converted first.
    QCOMPARE(picture.convertToFormat(QImage::Format_ARGB32),
             expected.convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(picture.text(QStringLiteral("Description")), QStringLiteral("Жa <&>\n\nab"));
    // The expected image comes from DrawPicture, so a wrong colour there would pass the comparison
    // above. This takes the colour from the model instead.
    const model::Place place = *model::PlaceOf(green ? 2 : 0, 0, 0, 6, 3, 6);
    const model::Color first =
        model::GradientColor(green ? model::Color{0, 0xFF, 0} : model::Color{0xFF, 0, 0},
                             {0, 0, 0xFF}, place.k, place.d);
    // One exact match is enough, since smoothed glyph edges blend with what is behind them. The
    // area grows with the scale: at 3 it is x 12 to 35 and y 12 to 56. Alpha is masked off,
    // leaving only red, green and blue to compare.
    bool found = false;
    for (int y = 4 * scale; y < 19 * scale && !found; ++y) {
        for (int x = 4 * scale; x < 12 * scale && !found; ++x) {
            found = (picture.pixel(x, y) & 0xFFFFFF) ==
                    (qRgb(first.red, first.green, first.blue) & 0xFFFFFF);
        }
    }
    QVERIFY(found);
}

// 56 × 53 at 1×: within 120 × 110 the largest scale is 2.
void TestPictureCommand::budgetPicksTheScale() {
    const QString path = m_folder.filePath(QStringLiteral("budget.png"));
    // Doubling gives 112 × 106, which fits; tripling gives 168 × 159, which does not. The --max-kb
    // limit must be loose enough not to force a smaller scale.
    QCOMPARE(Run({QStringLiteral("--picture"), path, QStringLiteral("--max-size=120x110"),
                  QStringLiteral("--max-kb"), QStringLiteral("150")})
                 .status,
             0);
    QCOMPARE(QImage(path).size(), QSize(112, 106));
}

// Status 3 is for a valid budget that cannot be met, 2 for an option or value that is refused.
void TestPictureCommand::refusesWhatItCannotDo_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::newRow("too small a budget")
        << QStringList{QStringLiteral("--max-size"), QStringLiteral("50x50")} << 3
        << QStringLiteral("hueloom: the picture does not fit --max-size: even at 1x it is "
                          "56x53 pixels\n");
    QTest::newRow("scale") << QStringList{QStringLiteral("--scale=4")} << 2
                           << QStringLiteral("hueloom: invalid scale for --scale: '4' "
                                             "(expected 1, 2 or 3)\n");
    QTest::newRow("size") << QStringList{QStringLiteral("--max-size"), QStringLiteral("500")} << 2
                          << QStringLiteral("hueloom: invalid size for --max-size: '500' "
                                            "(expected WIDTHxHEIGHT in pixels, such as 500x150)\n");
    QTest::newRow("a text format")
        << QStringList{QStringLiteral("--format"), QStringLiteral("span")} << 2
        << QStringLiteral("hueloom: --format does not go with --picture\n");
    // Unlike --format, --first does go with --picture, as the green row above shows; only its
    // value is refused here.
    QTest::newRow("a text option")
        << QStringList{QStringLiteral("--first"), QStringLiteral("red")} << 2
        << QStringLiteral("hueloom: invalid color for --first: 'red' (expected six hex "
                          "digits, optionally after '#')\n");
}

// Nothing is written, and the message says why.
void TestPictureCommand::refusesWhatItCannotDo() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    const QString path = m_folder.filePath(QStringLiteral("refused.png"));
    const Outcome outcome = Run(QStringList{QStringLiteral("--picture"), path} + arguments);
    QCOMPARE(outcome.status, status);
    // Looks for the message within the output, so other lines on standard error do not fail the
    // test.
    QVERIFY2(outcome.errors.contains(message), qPrintable(outcome.errors));
    // The rows share this path, so a file written by one row would make the later ones fail too.
    QVERIFY(!QFile::exists(path));
}

// A fontconfig that knows no fonts at all.
void TestPictureCommand::failsClearlyWithoutTheFont() {
    QTemporaryDir empty;
    QFile config(empty.filePath(QStringLiteral("fonts.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    // The font cache is pointed at the same temporary folder, which keeps the system's cached
    // fonts out.
    config.write(QStringLiteral("<?xml version=\"1.0\"?><fontconfig><dir>%1</dir><cachedir>%1"
                                "</cachedir></fontconfig>")
                     .arg(empty.path())
                     .toUtf8());
    // Closing flushes the text to disk before the child process reads it.
    config.close();
    QProcessEnvironment fonts;
    fonts.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());
    const QString path = m_folder.filePath(QStringLiteral("nofont.png"));
    const Outcome outcome = Run({QStringLiteral("--picture"), path}, fonts);
    QCOMPARE(outcome.status, 1);
    QVERIFY2(outcome.errors.contains(
                 QStringLiteral("hueloom: cannot draw the picture: the font DejaVu Sans Mono is "
                                "not installed (on Debian: apt install fonts-dejavu-core)\n")),
             qPrintable(outcome.errors));
    QVERIFY(!QFile::exists(path));
}

} // namespace

QTEST_MAIN(TestPictureCommand)
#include "test_picture_command.moc"
