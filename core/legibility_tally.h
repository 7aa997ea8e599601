#pragma once

// The inked characters of a block added up by their place along the
// gradient, for the legibility check. Internal to it.

#include "core/rgb.h"

#include <array>
#include <cstddef>
#include <limits>
#include <utility>

namespace hueloom::detail {

// A block has far fewer places, and so colours, than characters, so each
// colour's contrast is worked out once for all its characters:
// `flush(color, count)` is called with the characters of one place, and
// again for the same place only where another took its slot in between.
// Places are direct-mapped, as the engine's colour table keeps them.
template <typename Flush> class ColorTally {
public:
    explicit ColorTally(Flush flush) : m_flush(std::move(flush)) {}

    // A character at place `k`, of colour `color`.
    void Add(int k, Rgb color) {
        Slot& slot = m_slots[static_cast<std::size_t>(k) % m_slots.size()];
        if (slot.k != k) {
            Empty(slot);
            slot.k = k;
            slot.color = color;
        }
        ++slot.count;
    }

    // Flushes what is left; the tally is then empty.
    void Finish() {
        for (Slot& slot : m_slots) {
            Empty(slot);
        }
    }

private:
    // Below every place, the first colour's -1 included.
    static constexpr int kNoPlace = std::numeric_limits<int>::min();

    struct Slot {
        int k = kNoPlace;
        Rgb color;
        std::size_t count = 0;
    };

    void Empty(Slot& slot) {
        if (slot.count > 0) {
            m_flush(slot.color, slot.count);
            slot.count = 0;
        }
    }

    Flush m_flush;
    std::array<Slot, 256> m_slots{};
};

} // namespace hueloom::detail
