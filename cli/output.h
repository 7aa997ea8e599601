#pragma once

#include "core/gradient.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hueloom::cli {

// Writes the gradient to `stream` while it is made, so that even the output
// of a huge block never sits in memory whole; with a page background, inside
// a complete HTML page. Returns why writing failed, or an empty text.
std::string WriteOutput(const GradientRequest& request, std::optional<Rgb> pageBackground,
                        std::FILE* stream);

// The same for a block streamed line by line (see WriteGradient).
std::string WriteOutput(const GradientRequest& request, std::optional<Rgb> pageBackground,
                        BlockShape shape, const std::function<StreamedLine(int)>& lineAt,
                        std::FILE* stream);

} // namespace hueloom::cli
