#pragma once

#include "core/around.h"
#include "core/gradient.h"

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace hueloom::cli {

// Writes the gradient to `stream` while it is made, so that even the output
// of a huge block never sits in memory whole, between `around`'s start and
// end. Returns why writing failed, or an empty text.
std::string WriteOutput(const GradientRequest& request, const Around& around, std::FILE* stream);

// The same for a block streamed line by line (see WriteGradient).
std::string WriteOutput(const GradientRequest& request, const Around& around, BlockShape shape,
                        const std::function<StreamedLine(int)>& lineAt, std::FILE* stream);

} // namespace hueloom::cli
