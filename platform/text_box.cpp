#include "platform/text_box.h"

#include "core/character_bound.h"
#include "core/dropped_repeats.h"
#include "core/line_breaker.h"
#include "platform/column_layout.h"
#include "platform/line_breaks.h"
#include "platform/utf16_code_points.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>
#include <vector>

namespace hueloom {

TextBox::TextBox(QWidget* parent) : QTextEdit(parent) {
    document()->setDocumentLayout(new ColumnLayout(document()));
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(kMargin);
    FitWrapWidthToColumns();
    connect(document(), &QTextDocument::contentsChange, this, &TextBox::NoteEdit);
    connect(this, &QTextEdit::textChanged, this, &TextBox::BoundEditedCharacters);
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

namespace {

// Below U+0300 no code point joins another, but LF a CR.
bool MayJoin(QStringView text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x300; });
}

// The start of `text`, at most `most` UTF-16 units long, cut between code
// points.
QStringView UpTo(QStringView text, qsizetype most) {
    if (text.size() <= most) {
        return text;
    }
    const bool inPair =
        most > 0 && text.at(most - 1).isHighSurrogate() && text.at(most).isLowSurrogate();
    return text.left(inPair ? most - 1 : most);
}

// What `bound` keeps of `text`, up to `most` UTF-16 units. The text stays
// UTF-16: half a surrogate pair has no UTF-8 form. After a code point that
// is dropped, its copies that follow are passed over at once.
QString KeptBy(CharacterBound& bound, QStringView text, qsizetype most) {
    QString kept;
    const std::u16string_view units(text.utf16(), static_cast<std::size_t>(text.size()));
    for (qsizetype from = 0; from < text.size();) {
        qsizetype next = text.size();
        ForEachUtf16CodePoint(text.sliced(from), [&](char32_t codePoint, qsizetype at,
                                                     qsizetype size) {
            if (kept.size() + size > most) {
                return false;
            }
            if (bound.Keep(codePoint)) {
                kept.append(text.mid(from + at, size));
                return true;
            }
            // A lone surrogate may pair with what follows its copy.
            next = from + at + size;
            if (!QChar::isSurrogate(text.at(from + at).unicode()) || size == 2) {
                next += static_cast<qsizetype>(DroppedRepeats(units, static_cast<std::size_t>(next),
                                                              static_cast<std::size_t>(size)));
            }
            return false;
        });
        from = next;
    }
    return kept;
}

} // namespace

// The bound as it stands at the start of the selection (or the cursor), where
// what is typed or pasted goes.
CharacterBound TextBox::BoundAtCursor() const {
    const QTextCursor cursor = textCursor();
    const QTextBlock block = document()->findBlock(cursor.selectionStart());
    const QString before = block.text().left(cursor.selectionStart() - block.position());
    CharacterBound bound;
    ForEachUtf16CodePoint(before, [&bound](char32_t codePoint, qsizetype, qsizetype) {
        bound.Keep(codePoint);
        return true;
    });
    return bound;
}

// What of `text`, put in at the cursor, a character keeps, up to `most` UTF-16
// units; also when it comes in one code point at a time.
QString TextBox::BoundAtCursor(QStringView text, qsizetype most) const {
    const QStringView start = UpTo(text, most);
    if (!MayJoin(start)) {
        // Nothing before the cursor can join anything in it, and all of the
        // start is kept: nothing past it is looked at, however long the text.
        return start.toString();
    }
    // What the bound leaves out takes no room, so the text is read on past it.
    CharacterBound bound = BoundAtCursor();
    return KeptBy(bound, text, most);
}

void TextBox::NoteEdit(int position, int /*removed*/, int added) {
    m_editedFrom = std::min(m_editedFrom, position);
    m_editedTo = std::max(m_editedTo, position + added);
}

// An edit anywhere in a block can join characters there: a character put in
// before marks, or one taken out between a Prepend character and the next.
// What the joined character cannot keep goes, in the same undo step.
void TextBox::BoundEditedCharacters() {
    if (m_editedFrom > m_editedTo) {
        return;
    }
    QTextBlock block = document()->findBlock(m_editedFrom);
    const QTextBlock last = document()->findBlock(m_editedTo);
    m_editedFrom = INT_MAX;
    m_editedTo = -1;
    std::vector<std::pair<int, int>> dropped; // from, to
    for (; block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (MayJoin(text)) {
            CharacterBound bound;
            ForEachUtf16CodePoint(text, [&](char32_t codePoint, qsizetype at, qsizetype units) {
                if (bound.Keep(codePoint)) {
                    return true;
                }
                const int from = block.position() + static_cast<int>(at);
                if (!dropped.empty() && dropped.back().second == from) {
                    dropped.back().second += static_cast<int>(units);
                } else {
                    dropped.emplace_back(from, from + static_cast<int>(units));
                }
                return true;
            });
        }
        if (block == last) {
            break;
        }
    }
    if (dropped.empty()) {
        return;
    }
    QTextCursor cursor(document());
    cursor.joinPreviousEditBlock();
    for (auto range = dropped.rbegin(); range != dropped.rend(); ++range) {
        cursor.setPosition(range->first);
        cursor.setPosition(range->second, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.endEditBlock();
}

// A paste goes in as far as it fits the box's lines: its part that would need
// a line past the last one is cut off, at a character boundary.
void TextBox::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    PasteWithinLines(source->text());
}

void TextBox::PasteOverAll(const QString& text) {
    selectAll();
    PasteWithinLines(text);
}

void TextBox::PasteWithinLines(const QString& pasted) {
    // No more than this fits the box, even of the longest characters;
    // cutting there first keeps a huge paste cheap.
    constexpr qsizetype kMostThatFits =
        qsizetype{kLines} * kColumns * 2 * static_cast<qsizetype>(kMostCodePointsInCharacter);
    QString text = BoundAtCursor(pasted, kMostThatFits);
    // Nothing from the last line's break on can fit either. CR LF is one
    // break, as Qt inserts it.
    for (qsizetype at = 0, breaks = 0; at < text.size(); ++at) {
        const QChar c = text.at(at);
        const bool lineBreak =
            c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
        if (lineBreak && ++breaks == kLines) {
            text.truncate(at);
            break;
        }
        if (c == u'\r' && at + 1 < text.size() && text.at(at + 1) == u'\n') {
            ++at;
        }
    }
    WrapAnywhereBefore(text);
    InsertWithinLines(text);
}

// The box's displayed lines, counted up to one past the last it shows.
int TextBox::DisplayedLineCount() const {
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    int count = 0;
    for (QTextBlock block = document()->begin(); block.isValid() && count <= kLines;
         block = block.next()) {
        layout->blockBoundingRect(block);
        count += std::max(block.layout()->lineCount(), 1);
    }
    return count;
}

// The document position where the first line past the last shown one starts;
// the end of the text when there is none.
int TextBox::StartOfLinePastTheLast() const {
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    int index = kLines;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        layout->blockBoundingRect(block);
        const int lines = std::max(block.layout()->lineCount(), 1);
        if (index < lines && block.layout()->lineCount() > 0) {
            return block.position() + block.layout()->lineAt(index).textStart();
        }
        index -= lines;
    }
    return document()->characterCount() - 1;
}

// Runs `edit` as one undo step and takes it back when it leaves more lines
// than the box shows (and more than there were, for a text that the program
// set). True when the edit stays.
bool TextBox::KeepWithinLines(const std::function<void()>& edit) {
    const int before = DisplayedLineCount();
    const int steps = document()->availableUndoSteps();
    QTextCursor group(document());
    group.beginEditBlock();
    edit();
    // Closing the group puts the box's cursor where the group's is; it stays
    // where the edit left it.
    const QTextCursor edited = textCursor();
    group.endEditBlock();
    setTextCursor(edited);
    const int after = DisplayedLineCount();
    if (after <= kLines || after <= before) {
        return true;
    }
    if (document()->availableUndoSteps() > steps) {
        TakeBackLastEdit();
    }
    return false;
}

// Undone without a redo step, so that Redo (also in the context menu) cannot
// bring back an edit that was refused or tried.
void TextBox::TakeBackLastEdit() {
    document()->undo();
    document()->clearUndoRedoStacks(QTextDocument::RedoStack);
}

void TextBox::InsertWithinLines(const QString& text) {
    // Every try replaces what was selected, as the paste does.
    // Positions, not a cursor, which would follow the edits that are undone.
    const int anchor = textCursor().anchor();
    const int position = textCursor().position();
    const auto insert = [this, anchor, position](const QString& piece) {
        QTextCursor cursor(document());
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        cursor.insertText(piece);
        return cursor;
    };
    int overflowAt = 0;
    if (KeepWithinLines([&] {
            setTextCursor(insert(text));
            overflowAt = StartOfLinePastTheLast();
        })) {
        return;
    }
    // The longest start of the text that fits. What reached past the last
    // line in the whole insertion cannot fit, but for one word that a shorter
    // start leaves on the last line.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    const auto boundaryAtOrBefore = [&characters](qsizetype length) {
        characters.setPosition(length);
        return characters.isAtBoundary() ? length : characters.toPreviousBoundary();
    };
    const int start = std::min(anchor, position);
    qsizetype fits = 0;
    qsizetype tooLong = std::min<qsizetype>(text.size(), overflowAt - start + 4 * kColumns + 1);
    while (true) {
        const qsizetype middle = boundaryAtOrBefore((fits + tooLong) / 2);
        if (middle <= fits) {
            break;
        }
        if (KeepWithinLines([&] { insert(text.left(middle)); })) {
            TakeBackLastEdit();
            fits = middle;
        } else {
            tooLong = middle;
        }
    }
    if (fits > 0) {
        setTextCursor(insert(text.left(fits)));
    }
}

// The lines break where the column layout puts them; the document is as wide
// as 47 columns of the fixed-pitch font, which a selection fills.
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

QString TextBox::Text() const {
    return WithCrLfBreaks(toPlainText());
}

void TextBox::SetText(const QString& text) {
    CharacterBound bound;
    const QString kept = KeptBy(bound, text, INT_MAX);
    WrapAnywhereBefore(kept);
    setPlainText(WithQtBreaks(kept));
}

QStringList TextBox::DisplayedLines(int count) const {
    QStringList lines;
    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    for (QTextBlock block = document()->begin(); block.isValid() && lines.size() < count;
         block = block.next()) {
        // Laying out one block at a time keeps a huge paste cheap: only the
        // blocks up to the last line asked for are ever wrapped.
        layout->blockBoundingRect(block);
        const QTextLayout* blockLines = block.layout();
        if (blockLines->lineCount() == 0) {
            lines.append(QString());
            continue;
        }
        const QString text = block.text();
        for (int index = 0; index < blockLines->lineCount() && lines.size() < count; ++index) {
            const QTextLine line = blockLines->lineAt(index);
            QString shown = text.mid(line.textStart(), line.textLength());
            // A pasted U+2028 breaks the line inside its paragraph and ends
            // the line's text; it is the line's break, not a character of it.
            if (shown.endsWith(QChar::LineSeparator)) {
                shown.chop(1);
            }
            lines.append(shown);
        }
    }
    return lines;
}

QString TextBox::DisplayedLine(int index) const {
    return DisplayedLines(index + 1).value(index);
}

// A key whose edit would need a line past the last one is refused; a paste
// is cut to fit by the paste itself.
void TextBox::keyPressEvent(QKeyEvent* event) {
    if (!event->text().isEmpty() && BoundAtCursor(event->text(), INT_MAX).isEmpty()) {
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        KeyPress(event);
    } else if (!KeepWithinLines([this, event] { KeyPress(event); })) {
        event->accept();
    }
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
    KeepWithinLines([this, event] { QTextEdit::inputMethodEvent(event); });
}

void TextBox::KeyPress(QKeyEvent* event) {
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
