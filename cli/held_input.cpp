/*
 * Keeps appended bytes in fixed blocks and plays them back as a C stream. Append fills the last
 * block before it adds another. Open resets the read position, which the streams of one object
 * share, so only one can be read at a time.
 */
#include "cli/held_input.h"

#include <algorithm>
#include <cstring>

namespace hueloom::cli {

void HeldInput::Append(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t used = m_size % kBlock;
        if (used == 0 && m_size / kBlock == m_blocks.size()) {
            m_blocks.push_back(std::make_unique<char[]>(kBlock));
        }
        const std::size_t count = std::min(bytes.size(), kBlock - used);
        std::memcpy(m_blocks[m_size / kBlock].get() + used, bytes.data(), count);
        m_size += count;
        bytes.remove_prefix(count);
    }
}

std::FILE* HeldInput::Open() {
    m_readAt = 0;
    cookie_io_functions_t functions{};
    functions.read = [](void* cookie, char* buffer, std::size_t size) -> ssize_t {
        auto& held = *static_cast<HeldInput*>(cookie);
        std::size_t copied = 0;
        while (copied < size && held.m_readAt < held.m_size) {
            const std::size_t offset = held.m_readAt % kBlock;
            // A copy stops at the block's edge, so a read across it takes two turns.
            const std::size_t count =
                std::min({size - copied, kBlock - offset, held.m_size - held.m_readAt});
            std::memcpy(buffer + copied, held.m_blocks[held.m_readAt / kBlock].get() + offset,
                        count);
            copied += count;
            held.m_readAt += count;
        }
        // Zero, once m_readAt has reached m_size, is the end of file to stdio.
        return static_cast<ssize_t>(copied);
    };
    return fopencookie(this, "rb", functions);
}

} // namespace hueloom::cli
