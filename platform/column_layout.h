#pragma once

#include <QAbstractTextDocumentLayout>

class QTextLayout;

namespace hueloom {

// Lays out a plain-text document with the line breaks of the core's line
// breaker, which counts columns, instead of Qt's, which measures the advances
// of whatever fonts are installed: a CJK fallback font would otherwise make
// the text box wrap elsewhere than hueloom-html does. Every line is as high as
// a line of the document's font, and Qt's own text lines still draw, select
// and move the cursor. A character wider than a column in the font at hand
// runs on past the right edge rather than moving the break.
class ColumnLayout : public QAbstractTextDocumentLayout {
    Q_OBJECT

public:
    explicit ColumnLayout(QTextDocument* document);

    void draw(QPainter* painter, const PaintContext& context) override;
    int hitTest(const QPointF& point, Qt::HitTestAccuracy accuracy) const override;
    int pageCount() const override;
    QSizeF documentSize() const override;
    QRectF frameBoundingRect(QTextFrame* frame) const override;
    QRectF blockBoundingRect(const QTextBlock& block) const override;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    qreal LayOutBlock(const QTextBlock& block, qreal top) const;
    // A laid-out block's height: its lines, at least one.
    qreal BlockHeight(const QTextLayout& layout) const;
    qreal MeasureLineHeight() const;
    qreal LineHeight() const;

    QSizeF m_size;
    qreal m_lineHeight;
};

} // namespace hueloom
