#include "core/output_format.h"

#include "core/picture_grid.h"
#include "core/utf8_text.h"
#include "core/xml_text.h"

#include <string>

namespace hueloom {
char* WriteHexColor(Rgb color, bool upper, char* out) {
    const char* digits = (upper ? kUpperHexDigits : kLowerHexDigits).data();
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

namespace {

// MiniMessage reads code units, so a "<" that marks are joined to can still
// open a tag: it is escaped all the same. Rare, and kept out of the path of
// every other character. Each thread's own buffer: the writer copies the text
// before the next character.
[[gnu::noinline, gnu::cold]] std::string_view EscapedWithMarks(std::string_view character) {
    thread_local std::string escaped;
    escaped.resize(character.size() + 1);
    escaped[0] = '\\';
    std::copy(character.begin(), character.end(), escaped.begin() + 1);
    return escaped;
}

} // namespace

std::string_view MiniMessageEscaped(std::string_view character) {
    if (character == "<") {
        return "\\<";
    }
    if (character == "\\") {
        return "\\\\";
    }
    if (character.starts_with('<')) {
        return EscapedWithMarks(character);
    }
    return WithoutSectionSign(character);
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
