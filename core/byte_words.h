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

// Whether any of the eight bytes of `word` is `byte`: a byte of word ^ byte
// is zero exactly where they are equal, and the test for a zero byte is exact
// about whether there is one.
inline bool HasByte(std::uint64_t word, unsigned char byte) {
    const std::uint64_t equal = word ^ (kOnes * byte);
    return ((equal - kOnes) & ~equal & kHighBits) != 0;
}

} // namespace hueloom::byte_words
