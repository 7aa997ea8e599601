#pragma once

#include "core/gradient.h"

#include <cstdio>
#include <string>

namespace hueloom::cli {

// Writes the gradient to `stream` while it is made, so that even the output
// of a huge block never sits in memory whole. Returns why writing failed, or
// an empty text.
std::string WriteOutput(const GradientRequest& request, std::FILE* stream);

} // namespace hueloom::cli
