#pragma once

#include "cli/options.h"
#include "core/preset.h"

#include <span>
#include <string>
#include <vector>

namespace hueloom::cli {

// The user's presets file, read only for --preset and --list-presets: a
// missing file holds no presets, and every fault in it is a warning.
struct UserPresets {
    std::vector<Preset> presets;
    std::vector<std::string> warnings;
};
UserPresets ReadUserPresets();

// --list-presets: a line for each preset, the built-in ones first, with its
// name, stops, space and, when it has it, mirror, between tabs.
std::string PresetList(std::span<const Preset> users);

// Sets the stops, space and mirror of the preset that --preset names, and
// then what --first, --last, --stops, --space and --mirror give, wherever they
// stand. Returns the error when no preset has that name.
std::string ApplyPreset(Options& options, std::span<const Preset> users);

} // namespace hueloom::cli
