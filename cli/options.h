#pragma once

#include "core/gradient_request.h"
#include "core/rgb.h"

#include <span>
#include <string>
#include <string_view>

namespace hueloom::cli {

struct Options {
    // Everything but the text, which comes from the input.
    // Savings and --max-length go into its savings.
    GradientRequest gradient;
    bool count = false; // print the length instead of the output
    bool noLimits = false;
    bool help = false;
    std::string inputPath; // standard input when empty
};

struct ParsedOptions {
    Options options;
    std::string error; // what is wrong with the arguments; empty when they are valid
};

// Reads the arguments after the program name. Takes "--opt value" and
// "--opt=value"; stops at the first error.
ParsedOptions ParseOptions(std::span<const std::string_view> arguments);

std::string_view Usage();

} // namespace hueloom::cli
