// Any UTF-8 text, full of colour markup of every dialect, read as coloured
// text: the reading is text with a line in each line, and where it has a
// colour, every format writes it so that the tests' own model of the format
// reads each character back in the colour it was given, no text of it being
// markup, and the program's reader of that format gives the same reading.
#include "core/color_reader.h"
#include "core/colored_text_writer.h"
#include "core/utf8_text.h"
#include "fuzz_check.h"
#include "markup_pieces.h"
#include "model/output_model.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using namespace hueloom;

// Pieces of markup that bytes which UTF-8 never uses stand for, so that
// random text holds the readers' tags and codes often, whole or cut.
constexpr std::array<std::string_view, 11> kMarkupPieces = {
    "<font color=#ff0000>",
    "</font>",
    "[color=#00FF00]",
    "[/color]",
    "&#0000FF",
    "\u00A7x\u00A71\u00A72\u00A73\u00A74\u00A75\u00A76",
    "<gradient:#000000:#ffffff>",
    "\x1b[38;2;1;2;3m",
    "<#ff00ff>",
    "<span style=\"color:#abc\">",
    "&x&f&e&d&c&b&a",
};

// The formats a reading is written in, with the model's spelling of each.
struct Format {
    OutputFormatId id;
    model::Spelling spelling;
};

constexpr std::array<Format, 8> kFormats = {{
    {OutputFormatId::Font, model::Spelling::Font},
    {OutputFormatId::Span, model::Spelling::Span},
    {OutputFormatId::BBCode, model::Spelling::BBCode},
    {OutputFormatId::Codes, model::Spelling::Codes},
    {OutputFormatId::Ansi, model::Spelling::Ansi},
    {OutputFormatId::Section, model::Spelling::Section},
    {OutputFormatId::Ampersand, model::Spelling::Ampersand},
    {OutputFormatId::MiniMessage, model::Spelling::MiniMessage},
}};

// What the reader is told the input is: each format it reads, or auto.
constexpr std::array<std::optional<OutputFormatId>, 9> kReadings = {
    std::nullopt,          OutputFormatId::Font,     OutputFormatId::BBCode,
    OutputFormatId::Codes, OutputFormatId::Section,  OutputFormatId::MiniMessage,
    OutputFormatId::Ansi,  OutputFormatId::Template, OutputFormatId::Svg,
};

struct Colored {
    std::string character;
    Rgb color;
};

// Each line's characters in the colours a writer gives them: a character
// without one takes the colour before it on its line, at the line's start
// the first after it, and in a line with none the last line's (before
// the first colour of all, that colour).
std::vector<std::vector<Colored>> Placed(const ColoredText& text) {
    std::optional<Rgb> carried;
    for (auto line = text.lines.rbegin(); line != text.lines.rend(); ++line) {
        for (auto run = line->rbegin(); run != line->rend(); ++run) {
            carried = run->color ? run->color : carried;
        }
    }
    std::vector<std::vector<Colored>> lines;
    for (const ColoredLine& line : text.lines) {
        std::optional<Rgb> color;
        for (const ColoredRun& run : line) {
            color = color ? color : run.color;
        }
        color = color ? color : carried;
        lines.emplace_back();
        for (const ColoredRun& run : line) {
            color = run.color ? run.color : color;
            CharacterCursor cursor(run.text);
            for (std::string_view c = cursor.Next(); !c.empty(); c = cursor.Next()) {
                lines.back().push_back({std::string(c), *color});
            }
        }
        carried = color;
    }
    return lines;
}

bool IsGameDialect(OutputFormatId format) {
    return format == OutputFormatId::Section || format == OutputFormatId::Ampersand ||
           format == OutputFormatId::MiniMessage;
}

// What a format shows of a character: the game dialects cannot show a
// section sign, a terminal gets no control character; both read U+FFFD.
std::string Shown(OutputFormatId format, std::string_view character) {
    if ((IsGameDialect(format) && character == "\u00A7") ||
        (format == OutputFormatId::Ansi && IsControlCharacter(character))) {
        return "\uFFFD";
    }
    return std::string(character);
}

// The same character can be the text's own or the line's closing of its
// bidirectional controls where codes carry their colour on to bare text; a
// line that ends in a closer is no sure reading there.
bool EndsInCloser(const std::vector<Colored>& line) {
    return !line.empty() &&
           (line.back().character.ends_with("\u202C") || line.back().character.ends_with("\u2069"));
}

bool OnlyClosers(std::string_view text) {
    while (text.starts_with("\u202C") || text.starts_with("\u2069")) {
        text.remove_prefix(3);
    }
    return text.empty();
}

void CheckReading(const ColoredText& text) {
    const std::string plain = text.PlainText();
    FUZZ_CHECK(!FindInvalidUtf8(plain));
    for (const ColoredLine& line : text.lines) {
        for (const ColoredRun& run : line) {
            FUZZ_CHECK(!run.text.empty());
            FUZZ_CHECK(run.text.find_first_of("\r\n") == std::string::npos);
        }
    }
    FUZZ_CHECK((text.unknown.count == 0) == text.unknown.first.empty());
}

// The text of a line's characters as `shown` shows each, with the colour of
// every code point.
template <typename Shown>
std::pair<std::string, std::vector<Rgb>> CodePointsOf(const std::vector<Colored>& line,
                                                      Shown&& shown) {
    std::pair<std::string, std::vector<Rgb>> points;
    for (const Colored& c : line) {
        const std::string text = shown(c.character);
        points.first += text;
        points.second.insert(points.second.end(), model::CodePoints(text), c.color);
    }
    return points;
}

void CheckWriting(const ColoredText& text, const Format& format) {
    std::string output;
    WriteColoredText(text, format.id, {}, {}, output);
    const auto placed = Placed(text);
    const model::Expanded modelled = model::Expand(output, format.spelling);
    FUZZ_CHECK(modelled.error.empty());
    FUZZ_CHECK(modelled.lines.size() == placed.size());
    const ColoredText again = ReadColoredText(output, format.id);
    FUZZ_CHECK(again.unknown.count == 0);
    const auto reread = Placed(again);
    FUZZ_CHECK(reread.size() == placed.size());
    const bool codesCarry = format.id != OutputFormatId::Font &&
                            format.id != OutputFormatId::Span &&
                            format.id != OutputFormatId::BBCode;
    for (std::size_t r = 0; r < placed.size(); ++r) {
        std::string modelText;
        for (const model::Unit& unit : modelled.lines[r]) {
            modelText += unit.text;
        }
        std::string expectedText;
        for (const Colored& c : placed[r]) {
            expectedText += Shown(format.id, c.character);
        }
        // After the characters, only the closers of the line's open
        // bidirectional controls.
        FUZZ_CHECK(modelText.starts_with(expectedText));
        FUZZ_CHECK(OnlyClosers(std::string_view(modelText).substr(expectedText.size())));
        // Every code point stands in its character's colour.
        std::size_t unit = 0;
        for (const Colored& c : placed[r]) {
            const std::string shown = Shown(format.id, c.character);
            for (std::size_t points = model::CodePoints(shown); points > 0; --points, ++unit) {
                const std::optional<model::Color> color = modelled.lines[r][unit].color;
                FUZZ_CHECK(color && color->red == c.color.red && color->green == c.color.green &&
                           color->blue == c.color.blue);
            }
        }
        if (codesCarry && EndsInCloser(placed[r])) {
            continue;
        }
        // Compared code point by code point: where a control shown as U+FFFD
        // had a mark after it, the two read as one character.
        FUZZ_CHECK(
            CodePointsOf(reread[r], [](std::string_view c) { return std::string(c); }) ==
            CodePointsOf(placed[r], [&format](std::string_view c) { return Shown(format.id, c); }));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    const std::optional<OutputFormatId> reading =
        kReadings[provider.ConsumeIntegralInRange<std::size_t>(0, kReadings.size() - 1)];
    const std::string input =
        WithMarkupPieces(provider.ConsumeRemainingBytesAsString(), kMarkupPieces);
    if (FindInvalidUtf8(input) || input.find('\0') != std::string::npos) {
        return 0;
    }
    const UserTemplate user{ParseTemplatePattern("<{rrggbb}|{r},{g}>{c}</>").pieces,
                            std::string(1, '\n')};
    const ColoredText text = ReadColoredText(input, reading, user);
    CheckReading(text);
    if (!text.HasColor()) {
        return 0;
    }
    for (const Format& format : kFormats) {
        CheckWriting(text, format);
    }
    return 0;
}
