#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace hueloom::cli {

// The window's block read from a stream: the first 14 lines as the text box
// wraps them, NULs replaced, and how many characters fell after them.
struct WindowBlock {
    std::vector<std::string> lines;
    std::size_t leftOut = 0;
    std::string error; // why the input could not be read; empty when it could
};

// Keeps only the paragraphs that can reach those lines; the rest is counted
// and looked at for a word that changes how the box wraps. `name` names the
// input in the error.
WindowBlock ReadWindowBlock(std::FILE* input, const std::string& name);

} // namespace hueloom::cli
