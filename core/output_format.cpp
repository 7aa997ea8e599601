#include "core/output_format.h"

namespace hueloom {

std::optional<OutputFormatId> FormatNamed(std::string_view name) {
    for (const OutputFormatInfo& format : kOutputFormats) {
        if (format.name == name) {
            return format.id;
        }
    }
    return std::nullopt;
}

} // namespace hueloom
