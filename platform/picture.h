#pragma once

#include "core/gradient_request.h"
#include "core/svg_picture.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace hueloom {

// The scales a picture is offered at; each multiplies every pixel of it.
inline constexpr int kPictureScales[] = {1, 2, 3};

// The request's text as the preview draws it (same font, cells and colours)
// with kPictureMargin pixels of background around it, `scale` times as large,
// over the background or, when the look is transparent, over nothing.
QImage DrawPicture(const GradientRequest& request, const PictureLook& look, int scale);

// The size of DrawPicture's picture at a scale of 1.
QSize PictureSize(const GradientRequest& request);

// A picture as a PNG file that carries `text` for those who cannot see it,
// as its Description: a tEXt chunk, or the UTF-8 iTXt chunk where the text
// is not Latin-1.
QByteArray EncodePng(const QImage& picture, const QString& text);

// The most a picture may be: pixels across and down, and kilobytes (of 1,024
// bytes) of PNG.
struct PictureBudget {
    std::optional<QSize> maxPixels;
    std::optional<int> maxKilobytes;
};

// What fitting into a budget gives: the largest offered scale that fits,
// with its PNG; or no scale, with what the smallest took.
struct FittedPicture {
    int scale = 0; // 0 when nothing fits
    QByteArray png;
    QSize smallestSize;      // at scale 1
    qsizetype smallestBytes; // at scale 1, where its pixels fit
};

FittedPicture FitPicture(const GradientRequest& request, const PictureLook& look,
                         const QString& text, const PictureBudget& budget);

// The plain text of a block, one line a line, for a picture's description.
QString PlainText(const TextBlock& block);

} // namespace hueloom
