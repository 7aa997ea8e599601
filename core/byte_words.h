#pragma once

#include <cstdint>
#include <cstring>

// Tests on eight bytes of text at once, for the walks that most bytes take:
// plain ASCII and long lines.
namespace hueloom::byte_words {

inline constexpr std::uint64_t kOnes = 0x0101010101010101;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080;

// The eight bytes from `bytes` on, which the caller has.
inline std::uint64_t WordAt(const char* bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

inline bool IsAscii(std::uint64_t word) {
    return (word & kHighBits) == 0;
}

// Whether the eight bytes of `word`, in the order they stand, are four
// two-byte sequences: each a lead 110xxxxx and then a trail 10xxxxxx.
inline bool IsFourPairs(std::uint64_t word) {
    return (word & 0xC0E0C0E0C0E0C0E0) == 0x80C080C080C080C0;
}

// Whether none of the four leads of such a word is C0 or C1, which only
// begin overlong forms: each lead's bits 1 to 4 are not all nought.
inline bool HasNoOverlongPair(std::uint64_t word) {
    constexpr std::uint64_t kLanes = 0x8000800080008000;
    return (((word & 0x001E001E001E001E) + 0x7FFF7FFF7FFF7FFF) & kLanes) == kLanes;
}

// The lead byte of pair `pair` (0 to 3) of such a word.
inline unsigned PairLead(std::uint64_t word, unsigned pair) {
    return static_cast<unsigned>(word >> (16 * pair)) & 0xFF;
}

// Whether any of the eight bytes of `word` is `byte`: a byte of word ^ byte
// is zero exactly where they are equal, and the test for a zero byte is exact
// about whether there is one.
inline bool HasByte(std::uint64_t word, unsigned char byte) {
    const std::uint64_t equal = word ^ (kOnes * byte);
    return ((equal - kOnes) & ~equal & kHighBits) != 0;
}

} // namespace hueloom::byte_words
