#pragma once

#include "core/gradient_request.h"

#include <cstddef>

namespace hueloom {

// The user's choices about the length of the output, as plain values that a
// settings store can keep; all off by default.
struct LengthOptions {
    bool merge = false;       // "Merge equal colors"
    bool plainBlanks = false; // "Blanks uncolored"
    bool keepSpaces = false;  // "Keep spaces"
    std::size_t limit = 0;    // "Length limit...", in characters; 0 for none
    bool fit = false;         // "Fit to the limit"

    friend bool operator==(const LengthOptions&, const LengthOptions&) = default;
};

// The savings and the limit as a request carries them.
Savings SavingsOf(const LengthOptions& options);

} // namespace hueloom
