#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

namespace hueloom::cli {

// Input that cannot be read twice (a pipe), held for a second pass. The bytes
// lie in blocks of 1 MiB, so that holding them never needs room for a second
// copy, as a growing string does whenever it moves.
class HeldInput {
public:
    void Append(std::string_view bytes);

    // A stream that reads the bytes held, from the first; it must be closed
    // before the HeldInput goes.
    std::FILE* Open();

private:
    static constexpr std::size_t kBlock = std::size_t{1} << 20;

    std::vector<std::unique_ptr<char[]>> m_blocks;
    std::size_t m_size = 0;
    std::size_t m_readAt = 0;
};

} // namespace hueloom::cli
