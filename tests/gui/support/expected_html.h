#pragma once

#include "core/gradient.h"

#include <string>
#include <string_view>
#include <vector>

namespace hueloom::testing {

// The engine's output for these lines with the default colours, which is
// what a Start must copy for them in that format.
inline std::string ExpectedOutput(const std::vector<std::string>& lines, OutputFormatId format,
                                  GradientDirection direction = GradientDirection::DiagonalUp) {
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    const PreviewMetrics metrics{16, [](std::string_view) { return 8; }};
    GradientRequest request;
    request.text = TextBlock::FromLines(views);
    request.direction = direction;
    request.format = format;
    return GenerateGradient(request, metrics).output;
}

// The same in the default format, HTML of <font> elements.
inline std::string ExpectedHtml(const std::vector<std::string>& lines,
                                GradientDirection direction = GradientDirection::DiagonalUp) {
    return ExpectedOutput(lines, OutputFormatId::Font, direction);
}

} // namespace hueloom::testing
