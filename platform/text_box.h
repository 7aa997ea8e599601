#pragma once

#include "core/character_bound.h"
#include "core/text_block.h"

#include <QStringList>
#include <QTextEdit>
#include <climits>
#include <functional>

namespace hueloom {

// The user's text: plain text in the fixed font, wrapped at 47 columns (at
// word boundaries, or inside a word longer than a line) by the core's line
// breaker, whatever fonts are installed, without scroll bars. Lines are
// counted as the box displays them, so what the user sees in the first lines
// is what gets read. While the text holds a word of thousands of characters,
// every line wraps at its last column instead, as hueloom-html does (the rule
// once kept Qt's own word wrap, whose time grows with the square of a word's
// length, from freezing the window). A character keeps at most 31 code
// points, as in hueloom-html.
class TextBox : public QTextEdit {
    Q_OBJECT

public:
    static constexpr int kColumns = static_cast<int>(BlockLimits{}.maxCharacters);
    // The lines the box shows; input that would need one more is refused or
    // cut, so that what the box shows is all there is to read.
    static constexpr int kLines = static_cast<int>(BlockLimits{}.maxLines);
    static constexpr int kMargin = 2;

    explicit TextBox(QWidget* parent);

    // The whole text, with CR LF between lines.
    QString Text() const;
    void SetText(const QString& text);
    // Replaces the whole text as a paste over it would: what does not fit the
    // lines is left out, and the edit can be undone.
    void PasteOverAll(const QString& text);

    // Displayed line `index` (0 at the top), without its line break; empty for
    // a line past the end.
    QString DisplayedLine(int index) const;
    // The first `count` displayed lines, as DisplayedLine gives them, read in
    // one walk over the text; fewer where the text has fewer.
    QStringList DisplayedLines(int count) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void changeEvent(QEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    int DisplayedLineCount() const;
    int StartOfLinePastTheLast() const;
    bool KeepWithinLines(const std::function<void()>& edit);
    void TakeBackLastEdit();
    void InsertWithinLines(const QString& text);
    void PasteWithinLines(const QString& pasted);
    void KeyPress(QKeyEvent* event);
    CharacterBound BoundAtCursor() const;
    QString BoundAtCursor(QStringView text, qsizetype most) const;
    void NoteEdit(int position, int removed, int added);
    void BoundEditedCharacters();
    void FitWrapWidthToColumns();
    void FollowLongWords();
    void WrapAnywhereBefore(const QString& text);

    // The document positions that edits since the last bounding touched.
    int m_editedFrom = INT_MAX;
    int m_editedTo = -1;
};

} // namespace hueloom
