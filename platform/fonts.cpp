#include "platform/fonts.h"

#include "core/picture_grid.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <fontconfig/fontconfig.h>

namespace hueloom {
namespace {

constexpr char kFixedFamily[] = "DejaVu Sans Mono";

// A font made for web pages (WOFF, WOFF2), which FreeType decompresses whole
// before it draws a glyph from it.
bool IsWebFont(const QString& file) {
    return file.endsWith(QLatin1String(".woff"), Qt::CaseInsensitive) ||
           file.endsWith(QLatin1String(".woff2"), Qt::CaseInsensitive);
}

// Every file that fontconfig knows of the upright face of `family` at its
// regular weight: the face of every control and of unstyled text.
QStringList FilesOfRegularFace(const char* family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    QStringList files;
    for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
            files << QFile::decodeName(reinterpret_cast<const char*>(file));
        }
    }
    if (fonts != nullptr) {
        FcFontSetDestroy(fonts);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return files;
}

// Where a family's web fonts are installed beside its own files (as
// fonts-dejavu-web puts them), Qt takes whichever file fontconfig lists last,
// and a web font is decompressed at every start: a quarter of the main
// window's start-up. The regular face's own file, added as the program's,
// then comes first; it holds the same glyphs. Adding a file costs a reading
// of its whole character map, so the faces that only styled text takes are
// left as they are. Without web fonts nothing changes.
void PreferInstalledFiles(const char* family) {
    const QStringList files = FilesOfRegularFace(family);
    // Qt's list of the installed fonts is made first where it is not made
    // yet: a file added to it takes precedence, one added before it does not.
    if (!std::any_of(files.begin(), files.end(), IsWebFont) ||
        !QFontDatabase::hasFamily(QString::fromLatin1(family))) {
        return;
    }
    for (const QString& file : files) {
        if (!IsWebFont(file)) {
            QFontDatabase::addApplicationFont(file);
        }
    }
}

} // namespace

QFont DialogFont() {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}

QFont FixedFont() {
    [[maybe_unused]] static const bool preferred = (PreferInstalledFiles(kFixedFamily), true);
    QFont font(QString::fromLatin1(kFixedFamily));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(kFixedFontPixels);
    return font;
}

} // namespace hueloom
