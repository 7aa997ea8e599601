#include "platform/hex_field.h"

#include "platform/line_breaks.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

namespace hueloom {
namespace {

// A line break is stored as one character but counts, and reads, as CR LF.
int WindowsLength(const QString& plain) {
    return plain.size() + plain.count(QLatin1Char('\n'));
}

} // namespace

HexField::HexField(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(1);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &HexField::ShowFirstLine);
}

// The field is one line high and, like a Windows field without vertical
// scrolling, always shows its first line: following the cursor onto the line
// after a break would leave the digits out of sight. Qt moves the scroll
// position also without telling, so every edit ends here too.
void HexField::ShowFirstLine() {
    if (verticalScrollBar()->value() != 0) {
        verticalScrollBar()->setValue(0);
    }
}

QString HexField::Text() const {
    return WithCrLfBreaks(toPlainText());
}

void HexField::SetText(const QString& text) {
    setPlainText(WithQtBreaks(text));
    ShowFirstLine();
}

Rgb HexField::Color() const {
    const QByteArray text = Text().left(kMaxLength).toLatin1();
    return ParseHexColor(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

void HexField::InsertWithinLimit(const QString& text) {
    QTextCursor cursor = textCursor();
    int room = kMaxLength - WindowsLength(toPlainText()) +
               WindowsLength(cursor.selectedText().replace(QChar::ParagraphSeparator, u'\n'));
    QString accepted;
    for (int i = 0; i < text.size(); ++i) {
        QChar c = text.at(i);
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            continue; // the LF that follows stands for the pair
        }
        if (c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator ||
            c == QChar::LineSeparator) {
            c = u'\n';
        }
        // A character beyond 16 bits goes in whole or not at all: half of
        // its surrogate pair would be a broken character, and one that comes
        // broken shows as U+FFFD.
        const bool pair =
            c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        if (c.isSurrogate() && !pair) {
            c = QChar::ReplacementCharacter;
        }
        const int cost = (c == u'\n' || pair) ? 2 : 1;
        if (cost > room) {
            break;
        }
        room -= cost;
        accepted += c.toUpper();
        if (pair) {
            accepted += text.at(++i);
        }
    }
    if (!accepted.isEmpty() || cursor.hasSelection()) {
        cursor.insertText(accepted);
        setTextCursor(cursor);
    }
    ShowFirstLine();
}

void HexField::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter stays in the field, also when there is no room for a break.
        InsertWithinLimit(QStringLiteral("\n"));
        event->accept();
        return;
    }
    // Any text a key types goes through the limit, also characters that are
    // not printable by Qt's measure (a format mark, one beyond 16 bits), which
    // the base class would insert past it; control keys are left to it.
    const QString text = event->text();
    const bool typed = !text.isEmpty() && text.at(0).category() != QChar::Other_Control &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (typed) {
        InsertWithinLimit(text);
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
    ShowFirstLine();
}

void HexField::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    // Qt hands the focus back when a pop-up menu closes and when the menu
    // bar leaves keyboard mode; on Windows menus never take it, so the field
    // keeps its typed text and selection, and a context-menu paste lands in it.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::MenuBarFocusReason) {
        emit FocusReceived();
    }
}

void HexField::insertFromMimeData(const QMimeData* source) {
    if (source->hasText()) {
        InsertWithinLimit(source->text());
    }
}

void HexField::inputMethodEvent(QInputMethodEvent* event) {
    // Composed text goes through the same limit as typed text.
    if (!event->commitString().isEmpty()) {
        InsertWithinLimit(event->commitString());
    }
    event->accept();
}

} // namespace hueloom
