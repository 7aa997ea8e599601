#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom::cli {

struct Input {
    std::string text;
    std::string error; // why the input could not be read; empty when it was
};

// The whole of the named file, or of standard input when the name is empty.
Input ReadInput(const std::string& path);

// Lines end at LF or CR LF; a line break at the very end starts no new line.
std::vector<std::string_view> SplitLines(std::string_view text);

// A place in a text, both counted from 1; the column counts bytes.
struct TextPosition {
    std::size_t line = 0;
    std::size_t column = 0;

    friend bool operator==(const TextPosition&, const TextPosition&) = default;
};

// Where the text stops being well-formed UTF-8, or nothing when it is.
std::optional<TextPosition> FindInvalidUtf8Position(std::string_view text);

} // namespace hueloom::cli
