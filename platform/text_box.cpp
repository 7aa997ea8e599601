#include "platform/text_box.h"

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

// Word wrap of a word this long takes a few milliseconds; longer ones grow
// quickly from there.
constexpr int kLongWord = 4096;

bool HasLongWord(QStringView text) {
    int run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongWord) {
            return true;
        }
    }
    return false;
}

bool DocumentHasLongWord(const QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.length() > kLongWord && HasLongWord(block.text())) {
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
               block.length() > kLongWord && HasLongWord(block.text())) {
        setWordWrapMode(QTextOption::WrapAnywhere);
    }
}

void TextBox::insertFromMimeData(const QMimeData* source) {
    if (source->hasText()) {
        WrapAnywhereBefore(source->text());
    }
    QTextEdit::insertFromMimeData(source);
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
