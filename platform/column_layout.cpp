#include "platform/column_layout.h"

#include "core/line_breaker.h"
#include "platform/utf16_code_points.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <string>
#include <utf8proc.h>
#include <vector>

namespace hueloom {
namespace {

// A paragraph in UTF-8 for the line breaker, with the UTF-16 position of the
// code point that each byte belongs to (and the text's length after the last).
struct Utf8Paragraph {
    std::string bytes;
    std::vector<int> positions;
};

// Half a surrogate pair has no UTF-8 form; it reads as U+FFFD, as the box's
// text does when Start reads it.
Utf8Paragraph ToUtf8(const QString& text) {
    Utf8Paragraph paragraph;
    paragraph.bytes.reserve(static_cast<std::size_t>(text.size()) * 3);
    ForEachUtf16CodePoint(text, [&paragraph](char32_t codePoint, qsizetype at, qsizetype) {
        utf8proc_uint8_t bytes[4];
        const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), bytes);
        for (utf8proc_ssize_t i = 0; i < length; ++i) {
            paragraph.bytes.push_back(static_cast<char>(bytes[i]));
            paragraph.positions.push_back(static_cast<int>(at));
        }
        return true;
    });
    paragraph.positions.push_back(static_cast<int>(text.size()));
    return paragraph;
}

// Where each line of the paragraph that the breaker lays out ends, in UTF-16
// positions: the next line's start, the paragraph's end for the last one, so
// that the blanks hanging past the edge and a U+2028 stay on their line.
std::vector<int> LineEnds(const QString& text, WrapMode mode) {
    const Utf8Paragraph paragraph = ToUtf8(text);
    const std::vector<std::string_view> lines = BreakParagraph(paragraph.bytes, mode);
    std::vector<int> ends;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto offset = static_cast<std::size_t>(lines[i].data() - paragraph.bytes.data());
        ends.push_back(paragraph.positions[offset]);
    }
    ends.push_back(static_cast<int>(text.size()));
    return ends;
}

// Lays `line` out with `columns` of Qt's columns; true when it then reaches `end`.
bool Reaches(QTextLine& line, int columns, int end) {
    line.setNumColumns(columns);
    return line.textStart() + line.textLength() >= end;
}

// Fills `line` up to `end`. Qt ends a line after a number of its clusters,
// which a tab or a ligature makes differ from the characters; the smallest
// number that reaches `end` is searched for. Where Qt cannot end a line
// there, the line takes the least that goes past it. Mostly a line's
// characters are its columns: one column short of its length falls short,
// and that settles the search in two layouts of the line instead of eight.
void FillLineTo(QTextLine& line, int end) {
    const int length = end - line.textStart();
    int low = 1;
    int high = length;
    if (length > 1 && !Reaches(line, length - 1, end)) {
        low = length;
    }
    int laidOut = high;
    bool reached = Reaches(line, high, end);
    while (!reached && high < (1 << 20)) {
        low = high + 1;
        high *= 2;
        laidOut = high;
        reached = Reaches(line, high, end);
    }
    while (low < high) {
        const int middle = low + (high - low) / 2;
        laidOut = middle;
        if (Reaches(line, middle, end)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    if (laidOut != high) {
        line.setNumColumns(high);
    }
}

} // namespace

ColumnLayout::ColumnLayout(QTextDocument* document)
    : QAbstractTextDocumentLayout(document), m_lineHeight(MeasureLineHeight()) {}

qreal ColumnLayout::MeasureLineHeight() const {
    return QFontMetricsF(document()->defaultFont()).height();
}

qreal ColumnLayout::LineHeight() const {
    return m_lineHeight;
}

// The block's lines, from `top`; returns their height.
qreal ColumnLayout::LayOutBlock(const QTextBlock& block, qreal top) const {
    QTextLayout* layout = block.layout();
    QString text = block.text();
    if (!layout->preeditAreaText().isEmpty()) {
        text.insert(layout->preeditAreaPosition(), layout->preeditAreaText());
    }
    QTextOption option = document()->defaultTextOption();
    const WrapMode mode = option.wrapMode() == QTextOption::WrapAnywhere
                              ? WrapMode::Anywhere
                              : WrapMode::WordsOrAnywhere;
    // Qt breaks only where it is told to, at any character.
    option.setWrapMode(QTextOption::WrapAnywhere);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    const qreal height = LineHeight();
    qreal y = 0;
    // After a U+2028 at the end comes one more line, empty.
    const bool endsInSeparator = text.endsWith(QChar::LineSeparator);
    int from = -1; // where the last line made ends
    layout->beginLayout();
    for (const int end : LineEnds(text, mode)) {
        // A line that an earlier one went past is left out.
        if (end <= from && !(endsInSeparator && end == text.size())) {
            continue;
        }
        QTextLine line = layout->createLine();
        if (!line.isValid()) {
            break;
        }
        FillLineTo(line, end);
        line.setPosition(QPointF(0, y));
        y += height;
        from = line.textStart() + line.textLength();
    }
    layout->endLayout();
    layout->setPosition(QPointF(document()->documentMargin(), top));
    return std::max(y, height);
}

// Added up line by line, as LayOutBlock adds it, to the same last bit.
qreal ColumnLayout::BlockHeight(const QTextLayout& layout) const {
    const qreal height = LineHeight();
    qreal y = 0;
    for (int line = 0; line < layout.lineCount(); ++line) {
        y += height;
    }
    return std::max(y, height);
}

// Only the blocks that the change reaches are broken into lines again, and
// the others are moved: a typed key changes one block, and breaking all
// fourteen took most of a keystroke's time. A change of font, width or wrap
// mode reaches every block.
void ColumnLayout::documentChanged(int from, int, int charsAdded) {
    // Measured once a change, not for every rectangle asked for: a change of
    // the document's font comes here too, as a change of every block.
    m_lineHeight = MeasureLineHeight();
    const qreal margin = document()->documentMargin();
    const QTextBlock first = document()->findBlock(from);
    const QTextBlock last = document()->findBlock(from + charsAdded);
    const int firstChanged = first.isValid() ? first.blockNumber() : 0;
    const int lastChanged = last.isValid() ? last.blockNumber() : document()->blockCount() - 1;
    qreal y = margin;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const int number = block.blockNumber();
        QTextLayout* layout = block.layout();
        // A block never laid out has no line; every laid-out block has one.
        if ((number >= firstChanged && number <= lastChanged) || layout->lineCount() == 0) {
            y += LayOutBlock(block, y);
        } else {
            layout->setPosition(QPointF(margin, y));
            y += BlockHeight(*layout);
        }
    }
    const QSizeF size(std::max(document()->textWidth(), qreal{0}), y + margin);
    if (size != m_size) {
        m_size = size;
        emit documentSizeChanged(m_size);
    }
    emit update();
}

void ColumnLayout::draw(QPainter* painter, const PaintContext& context) {
    painter->save();
    painter->setPen(context.palette.color(QPalette::Text));
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QRectF bounds = blockBoundingRect(block);
        if (context.clip.isValid() && !bounds.intersects(context.clip)) {
            continue;
        }
        const int start = block.position();
        const int end = start + block.length();
        QList<QTextLayout::FormatRange> selections;
        for (const Selection& selection : context.selections) {
            const int from = std::max(selection.cursor.selectionStart(), start);
            const int to = std::min(selection.cursor.selectionEnd(), end);
            if (from < to) {
                selections.append({from - start, to - from, selection.format});
            }
        }
        block.layout()->draw(painter, QPointF(), selections, context.clip);
        if (context.cursorPosition >= start && context.cursorPosition < end) {
            block.layout()->drawCursor(painter, QPointF(), context.cursorPosition - start);
        }
    }
    painter->restore();
}

int ColumnLayout::hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const {
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QRectF bounds = blockBoundingRect(block);
        if (point.y() >= bounds.bottom() && block.next().isValid()) {
            continue;
        }
        const QTextLayout* layout = block.layout();
        const QPointF at = point - layout->position();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (at.y() >= line.y() + line.height() && i + 1 < layout->lineCount()) {
                continue;
            }
            if (accuracy == Qt::ExactHit &&
                (at.x() < 0 || at.x() > line.naturalTextWidth() || at.y() < line.y() ||
                 at.y() >= line.y() + line.height())) {
                return -1;
            }
            return block.position() + line.xToCursor(at.x());
        }
        return accuracy == Qt::ExactHit ? -1 : block.position();
    }
    return -1;
}

int ColumnLayout::pageCount() const {
    return 1;
}

QSizeF ColumnLayout::documentSize() const {
    return m_size;
}

QRectF ColumnLayout::frameBoundingRect(QTextFrame*) const {
    return QRectF(QPointF(), m_size);
}

QRectF ColumnLayout::blockBoundingRect(const QTextBlock& block) const {
    const QTextLayout* layout = block.layout();
    const qreal lines = std::max(layout->lineCount(), 1);
    const qreal width = std::max(m_size.width() - 2 * document()->documentMargin(), qreal{0});
    return QRectF(layout->position(), QSizeF(width, lines * LineHeight()));
}

} // namespace hueloom
