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

// Every file of `family` that fontconfig knows.
QStringList FilesOfFamily(const char* family) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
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
// window's start-up. The family's own files, added as the program's, then
// come first; they hold the same glyphs. Elsewhere nothing changes.
void PreferInstalledFiles(const char* family) {
    const QStringList files = FilesOfFamily(family);
    if (!std::any_of(files.begin(), files.end(), IsWebFont)) {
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
