#include "platform/hex_field.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>

namespace hueloom {
namespace {

// A line break is stored as one character but counts, and reads, as CR LF.
int WindowsLength(const QString& plain) { return plain.size() + plain.count(QLatin1Char('\n')); }

} // namespace

HexField::HexField(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(1);
}

QString HexField::Text() const {
    QString text = toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void HexField::SetText(const QString& text) {
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(plain);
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
        const int cost = c == u'\n' ? 2 : 1;
        if (cost > room) {
            break;
        }
        room -= cost;
        accepted += c.toUpper();
    }
    if (!accepted.isEmpty() || cursor.hasSelection()) {
        cursor.insertText(accepted);
        setTextCursor(cursor);
    }
}

void HexField::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter stays in the field, also when there is no room for a break.
        InsertWithinLimit(QStringLiteral("\n"));
        event->accept();
        return;
    }
    const QString text = event->text();
    const bool printable = !text.isEmpty() && text.at(0).isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (printable) {
        InsertWithinLimit(text);
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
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
