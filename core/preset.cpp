/*
 * Keeps a fixed table of gradients and finds one by its name. FindPreset walks that table through
 * BuiltInPresets and then the caller's own presets, comparing names with SamePresetName, which
 * folds ASCII letters only. The table is shared and read-only, while a search hands out a copy.
 */
#include "core/preset.h"

#include <algorithm>

// The names are found by Qt's lupdate through this marker; core/ itself never
// includes Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace hueloom {

namespace {

// Each in the space that suits it: the rainbow goes round the hues, the
// others mix evenly in lightness.
const std::vector<Preset>& Table() {
    // Built on the first call and kept until the program ends, so the spans that BuiltInPresets
    // gives out stay valid.
    static const std::vector<Preset> table = {
        {QT_TRANSLATE_NOOP("hueloom::Preset", "Rainbow"),
         {{0xFF, 0x00, 0x00},
          {0xFF, 0xFF, 0x00},
          {0x00, 0xFF, 0x00},
          {0x00, 0xFF, 0xFF},
          {0x00, 0x00, 0xFF},
          {0xFF, 0x00, 0xFF}},
         ColorSpace::Hsv,
         false},
        {QT_TRANSLATE_NOOP("hueloom::Preset", "Sunset"),
         {{0x83, 0x3A, 0xB4}, {0xFD, 0x1D, 0x1D}, {0xFC, 0xB0, 0x45}},
         ColorSpace::Oklch,
         false},
        {QT_TRANSLATE_NOOP("hueloom::Preset", "Ocean"),
         {{0x21, 0x93, 0xB0}, {0x6D, 0xD5, 0xED}},
         ColorSpace::Oklab,
         false},
        {QT_TRANSLATE_NOOP("hueloom::Preset", "Fire"),
         {{0xF1, 0x27, 0x11}, {0xF5, 0xAF, 0x19}},
         ColorSpace::Rgb,
         false},
        {QT_TRANSLATE_NOOP("hueloom::Preset", "Forest"),
         {{0x13, 0x4E, 0x5E}, {0x71, 0xB2, 0x80}},
         ColorSpace::Oklab,
         false},
        {QT_TRANSLATE_NOOP("hueloom::Preset", "Candy"),
         {{0xFC, 0x5C, 0x7D}, {0x6A, 0x82, 0xFB}},
         ColorSpace::Oklch,
         false},
        {QT_TRANSLATE_NOOP("hueloom::Preset", "Neon"),
         {{0x00, 0xF2, 0x60}, {0x05, 0x75, 0xE6}, {0xF0, 0x0F, 0xE6}},
         ColorSpace::Oklch,
         true},
    };
    return table;
}

// Bytes outside A to Z pass unchanged, so other letters must match byte for byte; 'R' (82) becomes
// 82 - 65 + 97 = 114, which is 'r'.
char Folded(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::span<const Preset> BuiltInPresets() {
    return Table();
}

bool SamePresetName(std::string_view a, std::string_view b) {
    // With both ends given, names of unequal length differ; without the end of b, a longer a would
    // read past it.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return Folded(x) == Folded(y); });
}

std::optional<Preset> FindPreset(std::string_view name, std::span<const Preset> users) {
    for (const std::span<const Preset> presets : {BuiltInPresets(), users}) {
        const auto found = std::find_if(presets.begin(), presets.end(), [name](const Preset& each) {
            return SamePresetName(each.name, name);
        });
        if (found != presets.end()) {
            // A copy, so the result does not depend on how long the caller's list lives.
            return *found;
        }
    }
    return std::nullopt;
}

} // namespace hueloom
