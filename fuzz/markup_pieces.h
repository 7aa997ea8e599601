#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The bytes from this one on never stand in UTF-8; a fuzz target makes each
// stand for one of its pieces of markup, so that random text holds them often.
inline constexpr unsigned char kFirstPieceByte = 0xF5;

template <std::size_t N>
std::string WithMarkupPieces(std::string_view bytes,
                             const std::array<std::string_view, N>& pieces) {
    static_assert(kFirstPieceByte + N - 1 <= 0xFF);
    std::string text;
    for (const char c : bytes) {
        const auto piece =
            static_cast<std::size_t>(static_cast<unsigned char>(c)) - std::size_t{kFirstPieceByte};
        if (piece < pieces.size()) {
            text += pieces[piece];
        } else {
            text += c;
        }
    }
    return text;
}
