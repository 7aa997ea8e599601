#pragma once

// Reads an SVG picture back with Qt's XML parser, apart from the program's
// own writer: its size, title and background, and for each line of text its
// place and the colour of every character in it. Anything that is not
// well-formed XML, or not the shape of a picture (an svg root holding a
// title, an optional rect, then one text a line of tspans), is an error.

#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace hueloom::testing {

struct SvgRun {
    QString text;
    QString fill; // "#rrggbb"; empty for text outside every tspan
};

struct SvgLine {
    double x = 0;
    double y = 0;
    QList<SvgRun> runs;

    QString Text() const {
        QString text;
        for (const SvgRun& run : runs) {
            text += run.text;
        }
        return text;
    }
};

struct SvgPicture {
    QString error;
    QString version;
    int width = 0;
    int height = 0;
    QString title;
    QString background; // the rect's fill; empty without one
    QString fontFamily;
    QList<SvgLine> lines;
};

inline SvgPicture ReadSvg(const QByteArray& bytes) {
    SvgPicture picture;
    QXmlStreamReader xml(bytes);
    const auto fail = [&picture, &xml](const QString& why) {
        if (picture.error.isEmpty()) {
            picture.error = why + QStringLiteral(" at line %1").arg(xml.lineNumber());
        }
    };
    const QString svgNamespace = QStringLiteral("http://www.w3.org/2000/svg");
    SvgLine* line = nullptr;
    QString runFill;
    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            const QString name = xml.name().toString();
            const QXmlStreamAttributes attributes = xml.attributes();
            if (xml.namespaceUri() != svgNamespace) {
                fail(QStringLiteral("an element outside SVG's namespace"));
            } else if (depth == 1 && name == QStringLiteral("svg")) {
                picture.version = attributes.value(QStringLiteral("version")).toString();
                picture.width = attributes.value(QStringLiteral("width")).toInt();
                picture.height = attributes.value(QStringLiteral("height")).toInt();
                picture.fontFamily = attributes.value(QStringLiteral("font-family")).toString();
            } else if (depth == 2 && name == QStringLiteral("title")) {
                picture.title = xml.readElementText();
                --depth;
            } else if (depth == 2 && name == QStringLiteral("rect")) {
                picture.background = attributes.value(QStringLiteral("fill")).toString();
            } else if (depth == 2 && name == QStringLiteral("text")) {
                if (attributes.value(QStringLiteral("xml:space")) != QStringLiteral("preserve")) {
                    fail(QStringLiteral("a text that does not keep its blanks"));
                }
                picture.lines.append({attributes.value(QStringLiteral("x")).toDouble(),
                                      attributes.value(QStringLiteral("y")).toDouble(),
                                      {}});
                line = &picture.lines.last();
            } else if (depth == 3 && name == QStringLiteral("tspan") && line != nullptr) {
                runFill = attributes.value(QStringLiteral("fill")).toString();
            } else {
                fail(QStringLiteral("an unexpected element ") + name);
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
            if (depth == 1) {
                line = nullptr;
            }
            runFill.clear();
        } else if (token == QXmlStreamReader::Characters && line != nullptr) {
            line->runs.append({xml.text().toString(), depth == 3 ? runFill : QString()});
        } else if (token == QXmlStreamReader::Characters && !xml.isWhitespace()) {
            fail(QStringLiteral("text outside the lines"));
        }
    }
    if (xml.hasError()) {
        picture.error = xml.errorString() + QStringLiteral(" at line %1").arg(xml.lineNumber());
    }
    return picture;
}

} // namespace hueloom::testing
