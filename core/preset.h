#pragma once

#include "core/color_space.h"
#include "core/rgb.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom {

// A named gradient: its stops (2 to 16), its colour space and mirror.
// Choosing one sets those three and nothing else.
struct Preset {
    std::string name;
    std::vector<Rgb> stops;
    ColorSpace space = ColorSpace::Rgb;
    bool mirror = false;

    friend bool operator==(const Preset&, const Preset&) = default;
};

// The presets that come with the program, in the order the menu lists them.
// Their names are English here and on the command line; the window shows them
// translated in the context "hueloom::Preset".
std::span<const Preset> BuiltInPresets();

// Whether two names are one: the same text with ASCII letters in any case.
bool SamePresetName(std::string_view a, std::string_view b);

// The built-in preset called `name`, else the user's; nothing when neither has it.
std::optional<Preset> FindPreset(std::string_view name, std::span<const Preset> users);

} // namespace hueloom
