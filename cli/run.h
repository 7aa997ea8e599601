#pragma once

#include <span>
#include <string_view>

namespace hueloom::cli {

// The whole program on the arguments after its name; returns the exit status.
int Run(std::span<const std::string_view> arguments);

} // namespace hueloom::cli
