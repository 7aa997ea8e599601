#include "platform/text_box.h"

#include "core/input_rules.h"
#include "core/line_breaker.h"
#include "platform/line_breaks.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMimeData>
#include <cmath>
#include <QTextBlock>
#include <QTextLayout>

namespace hueloom {

TextBox::TextBox(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(kMargin);
    FitWrapWidthToColumns();
    connect(this, &QTextEdit::textChanged, this, &TextBox::FollowLongWords);
}

namespace {

// Word wrap of a word of kLongWord characters takes a few milliseconds;
// longer ones grow quickly from there. hueloom-html follows the same switch.
constexpr qsizetype kLongRun = static_cast<qsizetype>(kLongWord);

bool HasLongWord(QStringView text) {
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongRun) {
            return true;
        }
    }
    return false;
}

bool DocumentHasLongWord(const QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.length() > kLongRun && HasLongWord(block.text())) {
            return true;
        }
    }
    return false;
}

} // namespace

// Layout happens during the insertion, so the wrap mode must change first.
void TextBox::WrapAnywhereBefore(const QString& text) {
    if (wordWrapMode() != QTextOption::WrapAnywhere && HasLongWord(text)) {
        setWordWrapMode(QTextOption::WrapAnywhere);
    }
}

// A long word typed or joined by an edit switches to wrapping anywhere; word
// wrap comes back once no long word is left.
void TextBox::FollowLongWords() {
    if (wordWrapMode() == QTextOption::WrapAnywhere) {
        if (!DocumentHasLongWord(*document())) {
            setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        }
    } else if (const QTextBlock block = textCursor().block();
               block.length() > kLongRun && HasLongWord(block.text())) {
        setWordWrapMode(QTextOption::WrapAnywhere);
    }
}

// The marks in a row just before the cursor, up to the most kept.
std::size_t TextBox::MarksBeforeCursor() const {
    const QTextCursor cursor = textCursor();
    const QString before = cursor.block().text().left(cursor.positionInBlock());
    std::size_t run = 0;
    for (qsizetype i = before.size(); i > 0 && run <= kMaxCombiningMarks;) {
        char32_t codePoint = before.at(i - 1).unicode();
        --i;
        if (QChar::isLowSurrogate(codePoint) && i > 0 && before.at(i - 1).isHighSurrogate()) {
            codePoint = QChar::surrogateToUcs4(before.at(i - 1), before.at(i));
            --i;
        }
        if (!IsCombiningMark(codePoint)) {
            break;
        }
        ++run;
    }
    return run;
}

// A character keeps at most 30 marks, also when they come in one at a time.
// The text stays UTF-16 here: half a surrogate pair has no UTF-8 form, and
// reading the box turns it into U+FFFD later.
QString TextBox::WithMarksCapped(const QString& text) const {
    std::size_t run = MarksBeforeCursor();
    QString capped;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
                ? 2
                : 1;
        const char32_t codePoint = length == 2 ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                                               : text.at(i).unicode();
        run = IsCombiningMark(codePoint) ? run + 1 : 0;
        if (run <= kMaxCombiningMarks) {
            capped.append(QStringView(text).mid(i, length));
        }
        i += length - 1;
    }
    return capped;
}

void TextBox::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    const QString text = WithMarksCapped(source->text());
    WrapAnywhereBefore(text);
    QMimeData plain;
    plain.setText(text);
    QTextEdit::insertFromMimeData(&plain);
}

// Qt's fixed column mode breaks a line at the column even inside a word, so
// the box wraps at the pixel width of 47 columns of its fixed-pitch font
// instead: words then wrap whole, and only a longer word is split.
void TextBox::FitWrapWidthToColumns() {
    const qreal columns = QFontMetricsF(font()).horizontalAdvance(QString(kColumns, u'M'));
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(static_cast<int>(std::ceil(columns)) + 2 * kMargin);
}

void TextBox::changeEvent(QEvent* event) {
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        FitWrapWidthToColumns();
    }
}

QString TextBox::Text() const { return WithCrLfBreaks(toPlainText()); }

void TextBox::SetText(const QString& text) {
    WrapAnywhereBefore(text);
    setPlainText(WithQtBreaks(text));
}

QString TextBox::DisplayedLine(int index) const {
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        // Laying out one block at a time keeps a huge paste cheap: only the
        // blocks up to the line asked for are ever wrapped.
        layout->blockBoundingRect(block);
        const QTextLayout* lines = block.layout();
        const int lineCount = std::max(lines->lineCount(), 1);
        if (index < lineCount) {
            if (lines->lineCount() == 0) {
                return {};
            }
            const QTextLine line = lines->lineAt(index);
            QString text = block.text().mid(line.textStart(), line.textLength());
            // A pasted U+2028 breaks the line inside its paragraph and ends
            // the line's text; it is the line's break, not a character of it.
            if (text.endsWith(QChar::LineSeparator)) {
                text.chop(1);
            }
            return text;
        }
        index -= lineCount;
    }
    return {};
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (!event->text().isEmpty() && WithMarksCapped(event->text()).isEmpty()) {
        event->accept();
        return;
    }
    // Shift+Enter would insert a soft line separator inside the paragraph;
    // every break here is a real one.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() != Qt::NoModifier) {
        QKeyEvent plain(event->type(), event->key(), Qt::NoModifier, event->text());
        QTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QTextEdit::keyPressEvent(event);
}

} // namespace hueloom
