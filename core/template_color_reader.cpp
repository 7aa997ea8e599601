#include "core/dialect_readers.h"
#include "core/markup_scan.h"
#include "core/utf8_text.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

namespace hueloom {
namespace {

using Kind = TemplatePiece::Kind;
using Pieces = std::span<const TemplatePiece>;

// The six hex digits of a colour as far as the pieces matched so far say.
using Digits = std::array<int, 6>;

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const char lower = static_cast<char>(c | 0x20);
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

bool Agree(Digits& digits, std::size_t at, int value) {
    if (digits[at] >= 0 && digits[at] != value) {
        return false;
    }
    digits[at] = value;
    return true;
}

// Matches `pieces` (none of them the character) at the start of `text`,
// trying each length a decimal field may have; returns the bytes matched.
std::optional<std::size_t> Match(Pieces pieces, std::string_view text, Digits& digits) {
    if (pieces.empty()) {
        return 0;
    }
    const TemplatePiece& piece = pieces.front();
    const auto rest = [&](std::size_t used, Digits& tried) -> std::optional<std::size_t> {
        const std::optional<std::size_t> more = Match(pieces.subspan(1), text.substr(used), tried);
        return more ? std::optional<std::size_t>(used + *more) : std::nullopt;
    };
    switch (piece.kind) {
    case Kind::Text:
        return text.starts_with(piece.text) ? rest(piece.text.size(), digits) : std::nullopt;
    case Kind::HexUpper:
    case Kind::HexLower: {
        Digits tried = digits;
        for (std::size_t i = 0; i < 6; ++i) {
            if (i >= text.size() || HexValue(text[i]) < 0 || !Agree(tried, i, HexValue(text[i]))) {
                return std::nullopt;
            }
        }
        const std::optional<std::size_t> matched = rest(6, tried);
        if (matched) {
            digits = tried;
        }
        return matched;
    }
    case Kind::DigitUpper:
    case Kind::DigitLower: {
        Digits tried = digits;
        if (text.empty() || HexValue(text[0]) < 0 ||
            !Agree(tried, static_cast<std::size_t>(piece.digit), HexValue(text[0]))) {
            return std::nullopt;
        }
        const std::optional<std::size_t> matched = rest(1, tried);
        if (matched) {
            digits = tried;
        }
        return matched;
    }
    case Kind::Red:
    case Kind::Green:
    case Kind::Blue: {
        const std::size_t channel = piece.kind == Kind::Red ? 0 : piece.kind == Kind::Green ? 1 : 2;
        int value = 0;
        for (std::size_t length = 1; length <= 3 && length <= text.size(); ++length) {
            const char c = text[length - 1];
            if (c < '0' || c > '9' || (length > 1 && text[0] == '0')) {
                break;
            }
            value = value * 10 + (c - '0');
            Digits tried = digits;
            if (value > 255 || !Agree(tried, channel * 2, value >> 4) ||
                !Agree(tried, channel * 2 + 1, value & 0xF)) {
                continue;
            }
            if (const std::optional<std::size_t> matched = rest(length, tried)) {
                digits = tried;
                return matched;
            }
        }
        return std::nullopt;
    }
    case Kind::Character:
        return std::nullopt;
    }
    return std::nullopt;
}

// A colour where every digit is known; none where the pattern names no colour.
std::optional<Rgb> ColorOf(const Digits& digits) {
    int channels[3] = {};
    for (std::size_t i = 0; i < 6; ++i) {
        if (digits[i] < 0) {
            return std::nullopt;
        }
        channels[i / 2] = channels[i / 2] * 16 + digits[i];
    }
    return Rgb{static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
               static_cast<std::uint8_t>(channels[2])};
}

// A run of characters is looked for this far at most.
constexpr std::size_t kLongestRun = 4096;

// Where the pattern's pieces can stand in the text too, finding where a run
// ends takes tries; the tries of a whole reading are held to a few for each
// byte (what the writer writes needs at most one), and past them each element
// holds one character, so that no input makes the reading take the square of
// its length.
constexpr std::size_t kTriesPerByte = 4;

class TemplateReader {
public:
    TemplateReader(const UserTemplate& user, ColoredTextBuilder& out) : m_user(user), m_out(out) {
        const auto character =
            std::find_if(user.pieces.begin(), user.pieces.end(),
                         [](const TemplatePiece& piece) { return piece.kind == Kind::Character; });
        const auto split = static_cast<std::size_t>(character - user.pieces.begin());
        m_before = Pieces(user.pieces).subspan(0, split);
        m_after = Pieces(user.pieces).subspan(std::min(split + 1, user.pieces.size()));
    }

    void Read(std::string_view input) {
        m_tries = kTriesPerByte * input.size() + kLongestRun;
        std::size_t i = 0;
        while (i < input.size()) {
            const std::string_view rest = input.substr(i);
            if (!m_user.lineEnd.empty() && rest.starts_with(m_user.lineEnd)) {
                m_out.LineEnd(false);
                i += m_user.lineEnd.size();
            } else if (const std::size_t lineBreak = LineBreakAt(rest)) {
                // The writer's line end is the pattern's; a break of the
                // file's own after it (or at the start) is no line.
                if (!m_out.LineEmpty()) {
                    m_out.LineEnd(false);
                }
                i += lineBreak;
            } else if (const std::size_t element = Element(rest)) {
                i += element;
            } else {
                const std::size_t size = CodePointAt(rest);
                m_out.Text(rest.substr(0, size), std::nullopt);
                i += size;
            }
        }
    }

private:
    // Whether what follows a character's element starts the next one, a line
    // end, or nothing.
    bool NextStartsAt(std::string_view rest) const {
        // Blanks may stand bare between elements, and the closers of a line's
        // bidirectional controls before its end.
        while (rest.starts_with(' ') || rest.starts_with("\u202C") || rest.starts_with("\u2069")) {
            rest.remove_prefix(rest.starts_with(' ') ? 1 : 3);
        }
        Digits digits;
        digits.fill(-1);
        return rest.empty() || (!m_user.lineEnd.empty() && rest.starts_with(m_user.lineEnd)) ||
               Match(m_before, rest, digits).has_value();
    }

    // One element at the start of `rest`: the bytes it takes, or 0.
    std::size_t Element(std::string_view rest) {
        Digits digits;
        digits.fill(-1);
        const std::optional<std::size_t> before = Match(m_before, rest, digits);
        if (!before) {
            return 0;
        }
        const std::string_view text = rest.substr(*before);
        CharacterCursor cursor(text);
        std::size_t end = 0;
        // Where the pattern first closed, though no element or line end
        // followed: what the element is taken as where none closes better.
        struct Closed {
            std::size_t end = 0;
            std::size_t after = 0;
            Digits digits;
        };
        std::optional<Closed> firstClosed;
        const std::size_t longest = m_tries > 0 ? kLongestRun : 1;
        for (std::size_t run = 0; run < longest; ++run) {
            // A run holds no line break, nor the line's end.
            const std::string_view ahead = text.substr(end);
            if (LineBreakAt(ahead) > 0 ||
                (!m_user.lineEnd.empty() && ahead.starts_with(m_user.lineEnd))) {
                break;
            }
            const std::string_view character = cursor.Next();
            if (character.empty()) {
                break;
            }
            m_tries -= m_tries > 0 ? 1 : 0;
            end += character.size();
            Digits closing = digits;
            const std::optional<std::size_t> after = Match(m_after, text.substr(end), closing);
            if (!after) {
                continue;
            }
            if (NextStartsAt(text.substr(end + *after))) {
                m_out.Text(text.substr(0, end), ColorOf(closing));
                return *before + end + *after;
            }
            if (!firstClosed) {
                firstClosed = Closed{end, *after, closing};
            }
        }
        // An element that never closes is no element: its markup is text.
        if (!firstClosed) {
            return 0;
        }
        m_out.Text(text.substr(0, firstClosed->end), ColorOf(firstClosed->digits));
        return *before + firstClosed->end + firstClosed->after;
    }

    const UserTemplate& m_user;
    ColoredTextBuilder& m_out;
    Pieces m_before;
    Pieces m_after;
    std::size_t m_tries = 0;
};

} // namespace

void ReadTemplateColors(std::string_view input, const UserTemplate& user, ColoredTextBuilder& out) {
    TemplateReader(user, out).Read(input);
}

} // namespace hueloom
