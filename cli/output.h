#pragma once

#include "core/gradient.h"

#include <cstdio>
#include <string>

namespace hueloom::cli {

// Writes the block's HTML to `stream` while it is made, so that even the HTML
// of a huge block never sits in memory whole. Returns why writing failed, or
// an empty text.
std::string WriteHtml(const TextBlock& block, Rgb first, Rgb last, GradientDirection direction,
                      const Savings& savings, std::FILE* stream);

// Writes `text` whole and flushes; returns why that failed, or an empty text.
std::string WriteText(std::string_view text, std::FILE* stream);

} // namespace hueloom::cli
