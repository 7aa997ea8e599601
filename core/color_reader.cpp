/*
 * Finds which colour markup a text uses and sends the text to the reader of that dialect.
 * Detection goes from left to right over the bytes that can start markup and stops at the first
 * place that matches. Reading takes the caller's format or, without one, the detected one, and the
 * readers share one builder whose result is returned. Where no format is found, the text is split
 * into lines without colours.
 */
#include "core/color_reader.h"

#include "core/dialect_readers.h"
#include "core/markup_scan.h"

namespace hueloom {
namespace {

// The format of the markup that starts at `rest`, if any.
std::optional<OutputFormatId> MarkupAt(std::string_view rest) {
    using Id = OutputFormatId;
    // `rest` must not be empty: DetectColorFormat starts it at a byte it has just found.
    switch (rest.front()) {
    case '<':
        // Both names with their bracket are five bytes long, so index 5 is the byte after the
        // name: "<span " is taken and "<fonts" is not.
        if ((StartsWithNoCase(rest, "<font") || StartsWithNoCase(rest, "<span")) &&
            rest.size() > 5 && (rest[5] == ' ' || rest[5] == '\t' || rest[5] == '\n')) {
            return Id::Font;
        }
        // "<#rrggbb>" is nine bytes, the digits at 2 to 7 and the bracket at 8; the size is tested
        // before that bracket is read.
        if ((rest.starts_with("<#") && rest.size() >= 9 && rest[8] == '>' &&
             SixHexDigits(rest.substr(2, 6))) ||
            StartsWithNoCase(rest, "<color:") || StartsWithNoCase(rest, "<colour:") ||
            StartsWithNoCase(rest, "<c:#") || StartsWithNoCase(rest, "<gradient:")) {
            return Id::MiniMessage;
        }
        return std::nullopt;
    case '[':
        return StartsWithNoCase(rest, "[color=") ? std::optional(Id::BBCode) : std::nullopt;
    case '&':
        // "&#128512;" is HTML's reference to a character, not a colour code.
        if (rest.starts_with("&#") && SixHexDigits(rest.substr(2, 6)) &&
            !(rest.size() > 8 && rest[8] == ';')) {
            return Id::Codes;
        }
        // This looks at the first three bytes alone; PerDigitCode checks the digits when the text
        // is read.
        return rest.starts_with("&x&") || rest.starts_with("&X&") ? std::optional(Id::Codes)
                                                                  : std::nullopt;
    case '\xC2':
        return rest.starts_with("\u00A7x\u00A7") || rest.starts_with("\u00A7X\u00A7")
                   ? std::optional(Id::Section)
                   : std::nullopt;
    case '\x1b':
        return rest.starts_with("\x1b[38;2;") ? std::optional(Id::Ansi) : std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<OutputFormatId> DetectColorFormat(std::string_view input) {
    // After a start that is no markup the search goes on one byte later, so in "<<#ff0000>" the
    // second bracket is still tried.
    for (std::size_t i = input.find_first_of("<[&\xC2\x1b"); i != std::string_view::npos;
         i = input.find_first_of("<[&\xC2\x1b", i + 1)) {
        if (const std::optional<OutputFormatId> format = MarkupAt(input.substr(i))) {
            return format;
        }
    }
    return std::nullopt;
}

ColoredText ReadColoredText(std::string_view input, std::optional<OutputFormatId> format,
                            const UserTemplate& user) {
    ColoredTextBuilder out;
    if (!format) {
        format = DetectColorFormat(input);
    }
    if (!format) {
        // No markup of colour: every line is text, as in a file.
        for (std::size_t i = 0; i < input.size();) {
            const std::size_t stop = input.find_first_of("\r\n", i);
            // Without a further break `stop` is npos and the count is huge, which substr cuts to
            // the end of the input.
            out.Text(input.substr(i, stop - i), std::nullopt);
            if (stop == std::string_view::npos) {
                break;
            }
            // No run here has a colour, so either value of the flag would do the same.
            out.LineEnd(false);
            i = stop + LineBreakAt(input.substr(stop));
        }
        return out.Finish();
    }
    // There is no default case: a format without a case would reach Finish with nothing read and
    // give an empty text.
    switch (*format) {
    case OutputFormatId::Font:
    case OutputFormatId::Span:
    case OutputFormatId::Svg:
        ReadHtmlColors(input, out);
        break;
    case OutputFormatId::BBCode:
        ReadBBCodeColors(input, out);
        break;
    case OutputFormatId::Codes:
    case OutputFormatId::Ampersand:
        ReadChatCodeColors(input, true, out);
        break;
    case OutputFormatId::Section:
        // The game's client reads no "&": a typed one is text.
        ReadChatCodeColors(input, false, out);
        break;
    case OutputFormatId::MiniMessage:
    case OutputFormatId::MiniMessageGradient:
        ReadMiniMessageColors(input, out);
        break;
    case OutputFormatId::Ansi:
        ReadAnsiColors(input, out);
        break;
    case OutputFormatId::Template:
        ReadTemplateColors(input, user, out);
        break;
    }
    return out.Finish();
}

} // namespace hueloom
