/*
 * Fills in one side of a pattern for a colour, in one of two ways that the constructor chooses. It
 * lays the pieces out in m_text with black's digits and notes in m_digits where each hex digit
 * goes; Fill then copies the text and overwrites those bytes. A decimal piece on the side rules
 * this out, and Fill writes piece by piece instead. Both ways rely on the side fitting in
 * kTemplateSideRoom bytes, since neither checks the room.
 */
#include "core/template_side.h"

#include "core/output_format.h"

#include <algorithm>

namespace hueloom {
namespace {

using Kind = TemplatePiece::Kind;

constexpr std::size_t kHexDigits = 6;

// Where hex digit `digit` (0 to 5, as in "RRGGBB") stands in 0xRRGGBB.
std::uint8_t ShiftOf(std::size_t digit) {
    // Four bits per digit, the first one highest: digit 0 gives 20, digit 5 gives 0.
    return static_cast<std::uint8_t>(4 * (kHexDigits - 1 - digit));
}

char* FillPiece(const TemplatePiece& piece, Rgb color, char* out) {
    switch (piece.kind) {
    case Kind::Text:
        return std::copy(piece.text.begin(), piece.text.end(), out);
    case Kind::HexUpper:
    case Kind::HexLower:
        return WriteHexColor(color, piece.kind == Kind::HexUpper, out);
    case Kind::Red:
        return WriteDecimal(color.red, out);
    case Kind::Green:
        return WriteDecimal(color.green, out);
    case Kind::Blue:
        return WriteDecimal(color.blue, out);
    case Kind::DigitUpper:
    case Kind::DigitLower: {
        // All six digits are written and one is picked, so the digit's case and order match the
        // full hex colour.
        std::array<char, kHexDigits> hex;
        WriteHexColor(color, piece.kind == Kind::DigitUpper, hex.data());
        *out = hex[static_cast<std::size_t>(piece.digit)];
        return out + 1;
    }
    case Kind::Character:
        return out;
    }
    return out;
}

// Calls `use` with each piece of the side; the parser has held each side to
// kTemplateSideRoom bytes.
template <typename Use>
void ForEachPieceOfSide(const std::vector<TemplatePiece>& pieces, bool afterCharacter, Use&& use) {
    bool after = false;
    for (const TemplatePiece& piece : pieces) {
        if (piece.kind == Kind::Character) {
            after = true;
        } else if (after == afterCharacter) {
            use(piece);
        }
    }
}

bool VariesInSize(const TemplatePiece& piece) {
    return piece.kind == Kind::Red || piece.kind == Kind::Green || piece.kind == Kind::Blue;
}

} // namespace

// Keeps a reference to `pieces`, not a copy, so the vector must outlive this object.
TemplateSide::TemplateSide(const std::vector<TemplatePiece>& pieces, bool afterCharacter)
    : m_pieces(pieces), m_afterCharacter(afterCharacter) {
    ForEachPieceOfSide(pieces, afterCharacter, [this](const TemplatePiece& piece) {
        if (VariesInSize(piece)) {
            m_laidOut = false;
        }
        // One decimal piece settles it for the whole side; what was laid out before it goes
        // unused.
        if (!m_laidOut) {
            return;
        }
        const auto at = static_cast<std::uint8_t>(m_size);
        const bool lower = piece.kind == Kind::HexLower || piece.kind == Kind::DigitLower;
        if (piece.kind == Kind::HexUpper || piece.kind == Kind::HexLower) {
            for (std::size_t digit = 0; digit < kHexDigits; ++digit) {
                m_digits.push_back({static_cast<std::uint8_t>(at + digit), ShiftOf(digit), lower});
            }
        } else if (piece.kind == Kind::DigitUpper || piece.kind == Kind::DigitLower) {
            m_digits.push_back({at, ShiftOf(static_cast<std::size_t>(piece.digit)), lower});
        }
        // Black's digits hold the places that Fill gives each colour's own.
        m_size = static_cast<std::size_t>(FillPiece(piece, Rgb{}, m_text.data() + m_size) -
                                          m_text.data());
    });
}

std::size_t TemplateSide::Fill(Rgb color, std::array<char, kTemplateSideRoom>& out) const {
    if (!m_laidOut) {
        char* end = out.data();
        ForEachPieceOfSide(m_pieces, m_afterCharacter, [&end, color](const TemplatePiece& piece) {
            end = FillPiece(piece, color, end);
        });
        return static_cast<std::size_t>(end - out.data());
    }
    // Copies the whole array; only the first m_size bytes belong to the side.
    out = m_text;
    const std::uint32_t rgb = std::uint32_t{color.red} << 16 | std::uint32_t{color.green} << 8 |
                              std::uint32_t{color.blue};
    for (const Digit digit : m_digits) {
        // For 0x1A2B3C, shift 20 gives 1 and shift 0 gives C (12).
        out[digit.at] =
            (digit.lower ? kLowerHexDigits : kUpperHexDigits)[(rgb >> digit.shift) & 0xF];
    }
    return m_size;
}

} // namespace hueloom
