#include "core/output_format.h"

#include <algorithm>

namespace hueloom {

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

} // namespace hueloom
