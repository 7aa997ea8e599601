#pragma once

#include "core/preset.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom {

// The user's presets as text, the same in the presets file, an import and an
// export:
//
//   # a comment
//   [Name]
//   stops = FF0000, 00FF00, 0000FF
//   space = oklch
//   mirror = yes
//
// An entry starts at its name in brackets; stops is needed, space (rgb) and
// mirror (no) may be left out.

// Larger files are not read: a presets file of ours takes a few kilobytes.
inline constexpr std::size_t kLargestPresetsFile = 256 * 1024;
// A name has 1 to this many characters, none of them a control character.
inline constexpr std::size_t kLongestPresetName = 100;

// Whether `name` can name a preset: 1 to kLongestPresetName characters, valid
// UTF-8, no control characters or tabs.
bool IsGoodPresetName(std::string_view name);

// What can be wrong with a line.
enum class PresetsProblem {
    NotText,         // not UTF-8
    NotASetting,     // neither [name], a setting, a comment nor blank
    OutsideEntry,    // a setting before the first [name]
    BadName,         // empty, too long or with control characters
    TakenName,       // a built-in preset's or an earlier one's name
    UnknownSetting,  // not stops, space or mirror
    RepeatedSetting, // the same setting twice in one entry
    BadStops,        // not 2 to 16 colours between commas
    BadSpace,        // not a colour space's name
    BadMirror,       // not yes or no
    NoStops,         // an entry without stops
};

// The first fault of an entry leaves the whole entry out; `entry` is its
// name, `detail` the text at fault, cut short.
struct PresetsError {
    std::size_t line = 0; // from 1
    PresetsProblem problem = PresetsProblem::NotText;
    std::string detail;
    bool inEntry = false; // false for a line before the first entry
    std::string entry;

    friend bool operator==(const PresetsError&, const PresetsError&) = default;
};

struct ParsedPresets {
    std::vector<Preset> presets;
    std::vector<PresetsError> errors;
    // The lines that were left out, as they stood, so that writing the
    // presets back loses none of them.
    std::string leftOut;
};

ParsedPresets ParsePresets(std::string_view text);

// The presets in the form ParsePresets reads, then `leftOut` as it is.
std::string WritePresets(std::span<const Preset> presets, std::string_view leftOut = {});

// The error as a line of text: "line 4: unknown setting 'colour'; the preset
// 'Foo' is left out". Every piece is English and goes through `localize`
// (the window's translation, in the context "hueloom::PresetsFile"); each text
// taken from the file goes through `quote`.
std::string PresetsErrorMessage(const PresetsError& error,
                                const std::function<std::string(const char*)>& localize,
                                const std::function<std::string(std::string_view)>& quote);

// $XDG_CONFIG_HOME/Hueloom/presets, or ~/.config/Hueloom/presets when that
// variable is unset or not an absolute path; empty when there is no home either.
std::string PresetsFilePath(std::string_view configHome, std::string_view home);

} // namespace hueloom
