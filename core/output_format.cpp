#include "core/output_format.h"

#include <algorithm>

namespace hueloom {
namespace {

struct BuiltIn {
    OutputFormat format;
    std::string_view cell;
    std::string_view lineEnd;
    bool controlsReplaced;
};

// Every format's spelling, as the template format's patterns.
constexpr std::array<BuiltIn, 5> kBuiltIns = {{
    {OutputFormat::Font, "<font color={RRGGBB}>{c}</font>", "<BR>", false},
    {OutputFormat::Span, "<span style=\"color:#{rrggbb}\">{c}</span>", "<br>", false},
    {OutputFormat::BBCode, "[color=#{RRGGBB}]{c}[/color]", "\n", false},
    {OutputFormat::Codes, "&#{RRGGBB}{c}", "\n", false},
    {OutputFormat::Ansi, "\x1b[38;2;{r};{g};{b}m{c}", "\x1b[0m\n", true},
}};

} // namespace

const OutputFormatInfo& InfoOf(OutputFormat format) {
    return *std::find_if(kOutputFormats.begin(), kOutputFormats.end(),
                         [format](const OutputFormatInfo& info) { return info.format == format; });
}

std::optional<OutputFormat> OutputFormatNamed(std::string_view name) {
    const auto info =
        std::find_if(kOutputFormats.begin(), kOutputFormats.end(),
                     [name](const OutputFormatInfo& each) { return each.name == name; });
    if (info == kOutputFormats.end()) {
        return std::nullopt;
    }
    return info->format;
}

FormatDescription DescribeFormat(OutputFormat format, const std::vector<TemplatePiece>& pattern,
                                 std::string_view lineEnd) {
    const auto builtIn =
        std::find_if(kBuiltIns.begin(), kBuiltIns.end(),
                     [format](const BuiltIn& each) { return each.format == format; });
    if (builtIn == kBuiltIns.end()) {
        return FormatDescription{pattern, std::string(lineEnd), false};
    }
    return FormatDescription{ParseTemplatePattern(builtIn->cell).pieces,
                             std::string(builtIn->lineEnd), builtIn->controlsReplaced};
}

} // namespace hueloom
