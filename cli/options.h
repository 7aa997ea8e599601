#pragma once

#include "core/gradient_request.h"
#include "core/output_format.h"
#include "core/rgb.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace hueloom::cli {

// Which of the options that change what --preset sets were given.
struct PresetOverrides {
    bool first = false;
    bool last = false;
    bool stops = false;
    bool space = false;

    friend bool operator==(const PresetOverrides&, const PresetOverrides&) = default;
};

struct Options {
    // Everything but the text, which comes from the input; the savings and
    // --max-length included.
    GradientRequest gradient;
    bool count = false; // print the length instead of the output
    bool noLimits = false;
    bool help = false;
    bool version = false;
    std::string inputPath;                    // standard input when empty or "-"
    bool page = false;                        // an HTML format as a complete page
    Rgb background = kDefaultBackgroundColor; // the page's or picture's, as in the window
    bool transparent = false;                 // a picture without a background
    // --contrast: the legibility of each character against the background
    // (and, with --contrast-dark, against a dark mode's) instead of the output.
    bool contrast = false;
    bool contrastDark = false;
    // --min-contrast: the run fails, status 4, when a character is below it.
    std::optional<double> minContrast;
    // --read: the text and its colours are read from coloured input, written
    // in `readFormat` (none: whichever the input's markup shows), and then
    // written again in --format, or as text alone (`plainText`).
    bool read = false;
    std::optional<OutputFormatId> readFormat;
    bool plainText = false;
    // --preset: a preset's stops, space and mirror, under the options given
    // beside it (ApplyPreset); --list-presets: the names instead of the output.
    std::string preset;
    PresetOverrides overrides;
    bool listPresets = false;
};

struct ParsedOptions {
    Options options;
    std::string error; // what is wrong with the arguments; empty when they are valid
};

// Reads the arguments after the program name. Takes "--opt value" and
// "--opt=value", "-h" for "--help", "-" for standard input and "--" before a
// file name that starts with '-'; stops at the first error.
ParsedOptions ParseOptions(std::span<const std::string_view> arguments);

std::string_view Usage();

} // namespace hueloom::cli
