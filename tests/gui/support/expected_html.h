#pragma once

#include "core/gradient.h"

#include <string>
#include <string_view>
#include <vector>

namespace hueloom::testing {

// The engine's HTML for these lines with the window's default colours, which
// is what a Start must copy for them.
inline std::string ExpectedHtml(const std::vector<std::string>& lines,
                                GradientDirection direction = GradientDirection::DiagonalUp) {
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    const PreviewMetrics metrics{16, [](std::string_view) { return 8; }};
    return GenerateGradient(TextBlock::FromLines(views), {0xFF, 0, 0}, {0, 0, 0xFF}, direction,
                            metrics)
        .html;
}

// The same in another format.
inline std::string ExpectedOutput(const std::vector<std::string>& lines, OutputFormat format,
                                  GradientDirection direction = GradientDirection::DiagonalUp) {
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    const PreviewMetrics metrics{16, [](std::string_view) { return 8; }};
    return GenerateGradient(TextBlock::FromLines(views), {0xFF, 0, 0}, {0, 0, 0xFF}, direction,
                            metrics, DescribeFormat(format))
        .html;
}

} // namespace hueloom::testing
