#pragma once

#include "core/gradient.h"
#include "core/output_format.h"
#include "core/rgb.h"
#include "core/template_pattern.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom::cli {

struct Options {
    Rgb first{0xFF, 0x00, 0x00};
    Rgb last{0x00, 0x00, 0xFF};
    GradientDirection direction = GradientDirection::DiagonalUp;
    bool noLimits = false;
    bool help = false;
    std::string inputPath; // standard input when empty
    OutputFormat format = OutputFormat::Font;
    std::vector<TemplatePiece> templatePieces; // the template format's pattern
    std::string lineEnd = "\n";                // the template format's line end
    bool page = false;                         // an HTML format as a complete page
    Rgb background{0xFF, 0xCC, 0x00};          // the page's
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
