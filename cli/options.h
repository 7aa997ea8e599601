#pragma once

#include "core/gradient.h"
#include "core/rgb.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace hueloom::cli {

struct Options {
    Rgb first{0xFF, 0x00, 0x00};
    Rgb last{0x00, 0x00, 0xFF};
    GradientDirection direction = GradientDirection::DiagonalUp;
    Savings savings;
    std::optional<std::size_t> maxLength; // fit the output into this many characters
    bool count = false;                   // print the length instead of the output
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
