/*
 * Runs the gradient engine on measurements of the fixed font, then paints the glyphs it placed.
 * The run settles positions and colours; drawing only shifts them, so one glyph list can go to
 * several canvases.
 */
#include "platform/glyph_drawing.h"

#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/text_advances.h"

#include <QFontMetrics>
#include <algorithm>

namespace hueloom {
namespace {

QString Utf8Text(std::string_view bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace

FixedFontRun RunInFixedFont(const GradientRequest& request) {
    const QFont font = FixedFont();
    TextAdvances advances(font);
    PreviewMetrics metrics;
    metrics.lineAdvance = QFontMetrics(font).lineSpacing();
    // Holds `advances` by reference, so `metrics` must not be used after this function returns.
    metrics.charWidth = [&advances](std::string_view character) {
        return advances.Of(Utf8Text(character));
    };
    FixedFontRun run{GenerateGradient(request, metrics)};
    for (const PreviewGlyph& glyph : run.result.glyphs) {
        // Glyph x counts from the pen origin's offset, which is taken off here; without glyphs the
        // width stays 0.
        run.width =
            std::max(run.width, glyph.x + metrics.charWidth(glyph.character) - kPreviewPenOrigin);
    }
    // Counted from the text, so lines without glyphs add height too.
    run.height = request.text.lineCount() * metrics.lineAdvance;
    return run;
}

void DrawGlyphs(Canvas& canvas, const std::vector<PreviewGlyph>& glyphs, QPoint shift,
                std::optional<COLORREF> background, const TextStyles& styles) {
    std::vector<Canvas::TextCell> cells;
    cells.reserve(glyphs.size());
    for (const PreviewGlyph& glyph : glyphs) {
        cells.push_back({glyph.x + shift.x(), glyph.y + shift.y(), Utf8Text(glyph.character),
                         ToColorRef(glyph.color)});
    }
    // Styles come in only here, after the cells were measured in the plain font, so bold moves no
    // cell.
    QFont font = FixedFont();
    font.setBold(styles.bold);
    font.setItalic(styles.italic);
    font.setUnderline(styles.underline);
    font.setStrikeOut(styles.strike);
    canvas.TextCells(cells, font, background);
}

} // namespace hueloom
