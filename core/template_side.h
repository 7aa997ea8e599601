#pragma once

#include "core/rgb.h"
#include "core/template_pattern.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace hueloom {

// One side of a user's pattern, the pieces before {c} or those after it, made
// ready once for a request. Where every piece of the side takes a fixed number
// of bytes (text, a hex colour, a hex digit), its text is laid out once and a
// colour only puts its digits in their places; a decimal placeholder, whose
// size follows the colour, has the side filled in piece by piece.
class TemplateSide {
public:
    TemplateSide(const std::vector<TemplatePiece>& pieces, bool afterCharacter);

    // The side filled in for `color`; returns its size.
    std::size_t Fill(Rgb color, std::array<char, kTemplateSideRoom>& out) const;

private:
    // A byte of the side that one hex digit of the colour takes: the digit
    // `shift` bits up in 0xRRGGBB, in upper or lower case.
    struct Digit {
        std::uint8_t at;
        std::uint8_t shift;
        bool lower;
    };

    const std::vector<TemplatePiece>& m_pieces;
    bool m_afterCharacter;
    bool m_laidOut = true;
    std::array<char, kTemplateSideRoom> m_text{};
    std::size_t m_size = 0;
    std::vector<Digit> m_digits;
};

} // namespace hueloom
