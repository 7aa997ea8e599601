#pragma once

#include "core/gradient_request.h"
#include "core/rgb.h"

#include <span>
#include <string>
#include <string_view>

namespace hueloom::cli {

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
