#pragma once

// The inked characters of a block added up by their place along the
// gradient, for the legibility check. Internal to it.

#include "core/rgb.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace hueloom::detail {

// A block has far fewer places, and so colours, than characters, so each
// colour's contrast is worked out once for all its characters:
// `flush(k, color, count)` is called with the characters of place `k`, and
// again for the same place only where another took its slot in between or
// the tally was finished in between.
// Places are direct-mapped, as the engine's colour table keeps them.
template <typename Flush> class ColorTally {
public:
    explicit ColorTally(Flush flush) : m_flush(std::move(flush)) {}

    // A character at place `k`, of colour `color`.
    void Add(int k, Rgb color) {
        const std::size_t index = static_cast<std::size_t>(k) % m_slots.size();
        Slot& slot = m_slots[index];
        if (slot.count == 0) {
            m_used[m_usedCount++] = static_cast<std::uint8_t>(index);
            slot.k = k;
            slot.color = color;
        } else if (slot.k != k) {
            Empty(slot);
            slot.k = k;
            slot.color = color;
        }
        ++slot.count;
    }

    // Flushes what is left; the tally is then empty. Only the slots in use
    // are visited: a line of the window fills a few dozen of them.
    void Finish() {
        for (std::size_t i = 0; i < m_usedCount; ++i) {
            Empty(m_slots[m_used[i]]);
        }
        m_usedCount = 0;
    }

private:
    struct Slot {
        int k = 0;
        Rgb color;
        std::size_t count = 0;
    };

    void Empty(Slot& slot) {
        if (slot.count > 0) {
            m_flush(slot.k, slot.color, slot.count);
            slot.count = 0;
        }
    }

    Flush m_flush;
    std::array<Slot, 256> m_slots{};
    // The slots that hold a count, each once, in the order they were taken.
    std::array<std::uint8_t, 256> m_used{};
    std::size_t m_usedCount = 0;
};

} // namespace hueloom::detail
