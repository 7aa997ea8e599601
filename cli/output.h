#pragma once

#include "core/gradient.h"

#include <cstdio>
#include <functional>
#include <string>

namespace hueloom::cli {

// Writes the block's HTML to `stream` while it is made, so that even the HTML
// of a huge block never sits in memory whole. Returns why writing failed, or
// an empty text.
std::string WriteHtml(const TextBlock& block, Rgb first, Rgb last, GradientDirection direction,
                      std::FILE* stream);

// The same for a block streamed line by line (see WriteGradientHtml).
std::string WriteHtml(BlockShape shape, const std::function<StreamedLine(int)>& lineAt, Rgb first,
                      Rgb last, GradientDirection direction, std::FILE* stream);

} // namespace hueloom::cli
