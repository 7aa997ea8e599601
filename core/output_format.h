#pragma once

#include "core/template_pattern.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom {

// How the characters and line ends of an output are spelled; the characters,
// their colours and the lines are the same in every one.
enum class OutputFormat { Font, Span, BBCode, Codes, Ansi, Template };

struct OutputFormatInfo {
    OutputFormat format;
    std::string_view name; // on the command line
    bool html;             // can stand in an HTML page
};

inline constexpr std::array<OutputFormatInfo, 6> kOutputFormats = {{
    {OutputFormat::Font, "font", true},
    {OutputFormat::Span, "span", true},
    {OutputFormat::BBCode, "bbcode", false},
    {OutputFormat::Codes, "codes", false},
    {OutputFormat::Ansi, "ansi", false},
    {OutputFormat::Template, "template", false},
}};

const OutputFormatInfo& InfoOf(OutputFormat format);
std::optional<OutputFormat> OutputFormatNamed(std::string_view name);

// A format as the writer follows it: each character spelled by a pattern of
// the template format's pieces, filled in with its colour, and a text after
// every line. Every format, the user's template included, is one of these.
struct FormatDescription {
    std::vector<TemplatePiece> cell;
    std::string lineEnd;
    // Each control character (C0 but tab, DEL, C1) written as U+FFFD, so that
    // the text cannot drive the terminal that shows the output.
    bool controlsReplaced = false;

    friend bool operator==(const FormatDescription&, const FormatDescription&) = default;
};

// The description of a built-in format. For Template it is `pattern` (read
// by ParseTemplatePattern) and `lineEnd`; the others ignore both.
FormatDescription DescribeFormat(OutputFormat format,
                                 const std::vector<TemplatePiece>& pattern = {},
                                 std::string_view lineEnd = "\n");

} // namespace hueloom
