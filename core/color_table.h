#pragma once

// The colour and opening of each place along the gradient, each made once.
// Internal to the engine.

#include "core/gradient_request.h"
#include "core/legibility.h"
#include "core/rgb.h"
#include "core/spelling_traits.h"
#include "core/stop_gradient.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace hueloom::detail {

// The most colours kept formatted at once; only streamed blocks of huge span reach it.
inline constexpr std::size_t kMaxCachedColors = 4096;

// The length of a text that varies; nothing, and no room, for a fixed one.
template <bool Varies> struct TextLength { std::uint8_t size = 0; };
template <> struct TextLength<false> {};

template <typename Spelling> struct ColorEntry {
    int k = -1;
    Rgb color;
    std::array<char, Spelling::kOpeningSize> prefix;
    [[no_unique_address]] TextLength<kOpeningVaries<Spelling>> prefixLength;
    std::array<char, kClosingVaries<Spelling> ? ClosingRoom<Spelling>() : 0> suffix;
    [[no_unique_address]] TextLength<kClosingVaries<Spelling>> suffixLength;
};

// A block has at most d + 1 colours but many more characters. Direct-mapped
// on k, so that streamed blocks of huge span stay within a fixed size.
template <typename Spelling> class ColorTable {
    using Entry = ColorEntry<Spelling>;

public:
    // The stops' colours between them are worked out (in any space but rgb,
    // converted) once per place, when a character first needs them.
    ColorTable(const Spelling& spelling, const GradientRequest& request, int span)
        : m_spelling(spelling), m_gradient(request.stops, request.colorSpace, request.mirror, span),
          m_entries(std::bit_ceil(std::min(static_cast<std::size_t>(span) + 1, kMaxCachedColors))),
          m_mask(m_entries.size() - 1), m_readable(request.readable) {
        Fill(m_firstEntry, request.first());
    }

    // Degenerate characters take the first colour without the division.
    const Entry& First() const { return m_firstEntry; }

    // Inlined into the walk; a place is worked out once, out of line.
    [[gnu::always_inline]] const Entry& At(int k) {
        Entry& entry = m_entries[static_cast<std::size_t>(k) & m_mask];
        if (entry.k != k) [[unlikely]] {
            Refill(entry, k);
        }
        return entry;
    }

private:
    [[gnu::noinline]] void Refill(Entry& entry, int k) {
        entry.k = k;
        Fill(entry, m_gradient.At(k));
    }

    void Fill(Entry& entry, Rgb color) const {
        if (m_readable) {
            color = ReadableColor(color, m_readable->background, m_readable->minContrast);
        }
        entry.color = color;
        if constexpr (kOpeningVaries<Spelling>) {
            entry.prefixLength.size =
                static_cast<std::uint8_t>(m_spelling.Opening(color, entry.prefix));
        } else {
            m_spelling.Opening(color, entry.prefix);
        }
        if constexpr (kClosingVaries<Spelling>) {
            entry.suffixLength.size =
                static_cast<std::uint8_t>(m_spelling.Closing(color, entry.suffix));
        }
    }

    const Spelling& m_spelling;
    StopGradient m_gradient;
    Entry m_firstEntry;
    std::vector<Entry> m_entries;
    std::size_t m_mask;
    std::optional<Readability> m_readable;
};

} // namespace hueloom::detail
