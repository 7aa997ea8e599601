#include "platform/picture.h"

#include "core/picture_grid.h"
#include "platform/color_ref.h"
#include "platform/colors.h"
#include "platform/glyph_drawing.h"

#include <QBuffer>
#include <QImageWriter>
#include <iterator>

namespace hueloom {
namespace {

constexpr int kPngQuality = 50;

QSize SizeOf(const FixedFontRun& run) {
    return QSize(run.width + 2 * kPictureMargin, run.height + 2 * kPictureMargin);
}

bool FitsPixels(QSize size, const PictureBudget& budget) {
    return !budget.maxPixels || (size.width() <= budget.maxPixels->width() &&
                                 size.height() <= budget.maxPixels->height());
}

} // namespace

QImage DrawPicture(const GradientRequest& request, const PictureLook& look, int scale) {
    const FixedFontRun run = RunInFixedFont(request);
    const QSize size = SizeOf(run);
    const QColor background =
        look.transparent ? QColor(Qt::transparent) : ToQColor(ToColorRef(look.background));
    Canvas canvas(size.width(), size.height(), background, scale);
    const int shift = kPictureMargin - kPreviewPenOrigin;
    DrawGlyphs(canvas, run.result.glyphs, QPoint(shift, shift),
               look.transparent ? std::nullopt : std::optional(ToColorRef(look.background)),
               request.styles);
    QImage picture = canvas.image();
    // A file knows nothing of the screen: its pixels are all there is.
    picture.setDevicePixelRatio(1);
    return picture;
}

QSize PictureSize(const GradientRequest& request) {
    return SizeOf(RunInFixedFont(request));
}

QByteArray EncodePng(const QImage& picture, const QString& text) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The image's own text, not the writer's, which would fold its lines
    // into one.
    QImage described = picture;
    described.setText(QStringLiteral("Description"), text);
    QImageWriter writer(&buffer, "png");
    // zlib's middle effort: at 2× it writes the largest block in well under
    // 30 ms, where the default took 44 ms, for a file 6 % larger (BENCHMARKS.md).
    writer.setQuality(kPngQuality);
    writer.write(described);
    return bytes;
}

FittedPicture FitPicture(const GradientRequest& request, const PictureLook& look,
                         const QString& text, const PictureBudget& budget) {
    FittedPicture fitted;
    fitted.smallestSize = PictureSize(request);
    fitted.smallestBytes = 0;
    // The largest first: the first that fits is the one to take.
    for (auto scale = std::rbegin(kPictureScales); scale != std::rend(kPictureScales); ++scale) {
        if (!FitsPixels(fitted.smallestSize * *scale, budget)) {
            continue;
        }
        QByteArray png = EncodePng(DrawPicture(request, look, *scale), text);
        if (*scale == kPictureScales[0]) {
            fitted.smallestBytes = png.size();
        }
        if (!budget.maxKilobytes || png.size() <= qsizetype{*budget.maxKilobytes} * 1024) {
            fitted.scale = *scale;
            fitted.png = std::move(png);
            return fitted;
        }
    }
    return fitted;
}

QString PlainText(const TextBlock& block) {
    QStringList lines;
    for (const std::string& line : block.lines()) {
        lines.append(QString::fromStdString(line));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace hueloom
