#pragma once

#include <array>
#include <optional>
#include <string_view>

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

} // namespace hueloom
