#include "core/output_format.h"

#include "core/picture_grid.h"
#include "core/utf8_text.h"
#include "core/xml_text.h"

#include <string>

namespace hueloom {
namespace {

constexpr char kUpperDigits[] = "0123456789ABCDEF";
constexpr char kLowerDigits[] = "0123456789abcdef";
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

using Kind = TemplatePiece::Kind;

char* Fill(const TemplatePiece& piece, Rgb color, char* out) {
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
        std::array<char, 6> hex;
        WriteHexColor(color, piece.kind == Kind::DigitUpper, hex.data());
        *out = hex[static_cast<std::size_t>(piece.digit)];
        return out + 1;
    }
    case Kind::Character:
        return out;
    }
    return out;
}

// The pieces before {c} (or after it) filled in for `color`; the parser has
// held each side to kTemplateSideRoom bytes.
template <typename Pieces>
std::size_t FillSide(const Pieces& pieces, bool afterCharacter, Rgb color, char* out) {
    char* end = out;
    bool after = false;
    for (const TemplatePiece& piece : pieces) {
        if (piece.kind == Kind::Character) {
            after = true;
        } else if (after == afterCharacter) {
            end = Fill(piece, color, end);
        }
    }
    return static_cast<std::size_t>(end - out);
}

} // namespace

char* WriteHexColor(Rgb color, bool upper, char* out) {
    const char* digits = upper ? kUpperDigits : kLowerDigits;
    for (const std::uint8_t channel : {color.red, color.green, color.blue}) {
        *out++ = digits[channel >> 4];
        *out++ = digits[channel & 0xF];
    }
    return out;
}

char* WriteDecimal(std::uint8_t value, char* out) {
    if (value >= 100) {
        *out++ = static_cast<char>('0' + value / 100);
    }
    if (value >= 10) {
        *out++ = static_cast<char>('0' + value / 10 % 10);
    }
    *out++ = static_cast<char>('0' + value % 10);
    return out;
}

std::size_t AnsiSpelling::Opening(Rgb color, std::array<char, kOpeningSize>& out) {
    char* end = std::copy(kOpen.begin(), kOpen.end(), out.data());
    end = WriteDecimal(color.red, end);
    *end++ = ';';
    end = WriteDecimal(color.green, end);
    *end++ = ';';
    end = WriteDecimal(color.blue, end);
    *end++ = 'm';
    return static_cast<std::size_t>(end - out.data());
}

std::string_view AnsiSpelling::ShownChecked(std::string_view character) {
    return IsControlCharacter(character) ? kReplacementCharacter : character;
}

std::string_view WithoutSectionSign(std::string_view character) {
    return character == kSectionSign ? kReplacementCharacter : character;
}

std::string_view MiniMessageShown(std::string_view character) {
    if (character == "\\") {
        return "\\\\";
    }
    if (!character.starts_with('<')) {
        return WithoutSectionSign(character);
    }
    if (character.size() == 1) {
        return "\\<";
    }
    // MiniMessage reads code units, so a "<" that marks are joined to can
    // still open a tag: it is escaped all the same. Each thread's own buffer:
    // the writer copies the text before the next character.
    thread_local std::string escaped;
    escaped.resize(character.size() + 1);
    escaped[0] = '\\';
    std::copy(character.begin(), character.end(), escaped.begin() + 1);
    return escaped;
}

std::size_t SvgSpelling::LineStart(int line, std::array<char, kLineStartSize>& out) {
    constexpr std::string_view kBefore = "<text x=\"";
    constexpr std::string_view kBetween = "\" y=\"";
    // Chromium keeps the blanks of a text only where the text itself says so.
    constexpr std::string_view kAfter = "\" xml:space=\"preserve\">";
    const long long y = kPictureMargin + kBaseline + static_cast<long long>(line) * kLineAdvance;
    const std::string x = std::to_string(kPictureMargin);
    const std::string baseline = std::to_string(y);
    char* end = std::copy(kBefore.begin(), kBefore.end(), out.data());
    end = std::copy(x.begin(), x.end(), end);
    end = std::copy(kBetween.begin(), kBetween.end(), end);
    end = std::copy(baseline.begin(), baseline.end(), end);
    end = std::copy(kAfter.begin(), kAfter.end(), end);
    return static_cast<std::size_t>(end - out.data());
}

std::string_view SvgSpelling::Shown(std::string_view character) {
    if (!NeedsXmlEscape(character)) {
        return character;
    }
    // Each thread's own: the writer copies the text before the next character.
    thread_local std::string escaped;
    escaped.clear();
    AppendXmlText(escaped, character);
    return escaped;
}

std::size_t TemplateSpelling::Opening(Rgb color, std::array<char, kOpeningSize>& out) const {
    return FillSide(m_user.pieces, false, color, out.data());
}

std::size_t TemplateSpelling::Closing(Rgb color, std::array<char, kClosingSize>& out) const {
    return FillSide(m_user.pieces, true, color, out.data());
}

std::optional<OutputFormatId> FormatNamed(std::string_view name) {
    for (const OutputFormatInfo& format : kOutputFormats) {
        if (format.name == name) {
            return format.id;
        }
    }
    return std::nullopt;
}

const OutputFormatInfo& InfoOf(OutputFormatId id) {
    return kOutputFormats[static_cast<std::size_t>(id)];
}

const StyleSyntax& StylesOf(OutputFormatId id) {
    return WithSpelling(
        id, UserTemplate{},
        []<typename Spelling>(const Spelling&) -> const StyleSyntax& { return Spelling::kStyles; });
}

} // namespace hueloom
