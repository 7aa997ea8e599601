#pragma once

#include "cli/options.h"
#include "core/text_block.h"

#include <cstdio>
#include <string>

namespace hueloom::cli {

// Writes the block's output in the options' format (inside a page when they
// ask for one) to `stream` while it is made, so that even the output of a
// huge block never sits in memory whole. Returns why writing failed, or an
// empty text.
std::string WriteOutput(const TextBlock& block, const Options& options, std::FILE* stream);

} // namespace hueloom::cli
