// Any bytes as the text of one run: text that is not UTF-8 is refused, and the
// HTML of a UTF-8 text, under the window's limits and without them, is one
// element per character that gives the text back, in colours on the gradient
// that the glyph list repeats; every other format spells the same characters
// in the same colours.
#include "cli/input.h"
#include "core/character_bound.h"
#include "core/gradient.h"
#include "core/input_rules.h"
#include "core/text_block.h"
#include "core/utf8_text.h"
#include "fuzz_check.h"
#include "model/output_model.h"
#include "tests/model/strict_utf8.h"
#include "tests/support/format_model.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fuzzer/FuzzedDataProvider.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace hueloom;

constexpr std::string_view kOpen = "<font color=";
constexpr std::string_view kClose = "</font>";
constexpr std::string_view kLineEnd = "<BR>";
// "<font color=RRGGBB>" and "</font>" around the character's bytes.
constexpr std::size_t kElementMarkup = 26;
constexpr int kPenOrigin = 10;

struct Run {
    Rgb first;
    Rgb last;
    GradientDirection direction;
    PreviewMetrics metrics;
};

GradientRequest RequestOf(const TextBlock& block, const Run& run) {
    GradientRequest request;
    request.text = block;
    request.stops = {run.first, run.last};
    request.direction = run.direction;
    return request;
}

struct Element {
    Rgb color;
    std::string_view character;
};

Rgb ConsumeColor(FuzzedDataProvider& provider) {
    return Rgb{provider.ConsumeIntegral<std::uint8_t>(), provider.ConsumeIntegral<std::uint8_t>(),
               provider.ConsumeIntegral<std::uint8_t>()};
}

// Widths that differ from character to character, so that a pen that skips or
// repeats one shows.
int CharWidth(std::string_view character) {
    return static_cast<int>(character.size()) * 3 + static_cast<unsigned char>(character[0]) % 5;
}

bool IsUpperHex(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
}

// The elements of one line of HTML, up to and including its "<BR>", or nothing
// when the line is not elements followed by "<BR>". A character is one
// grapheme cluster, so it never holds the closing tag.
// The elements of one line, which ends in `closers` (the bidi controls that
// close what it left open) and the line end.
std::optional<std::vector<Element>> ReadLine(std::string_view& html, std::string_view closers) {
    std::vector<Element> elements;
    const std::string end = std::string(closers) + std::string(kLineEnd);
    while (!html.starts_with(end)) {
        if (!html.starts_with(kOpen)) {
            return std::nullopt;
        }
        const std::string_view hex = html.substr(kOpen.size(), 6);
        html.remove_prefix(std::min(html.size(), kOpen.size() + 6));
        if (!IsUpperHex(hex) || hex.size() != 6 || !html.starts_with('>')) {
            return std::nullopt;
        }
        html.remove_prefix(1);
        const std::size_t close = html.find(kClose);
        if (close == std::string_view::npos || close == 0) {
            return std::nullopt;
        }
        elements.push_back({ParseHexColor(hex), html.substr(0, close)});
        html.remove_prefix(close + kClose.size());
    }
    html.remove_prefix(end.size());
    return elements;
}

bool Between(std::uint8_t value, std::uint8_t first, std::uint8_t last) {
    return value >= std::min(first, last) && value <= std::max(first, last);
}

bool OnGradient(Rgb color, const Run& run) {
    return Between(color.red, run.first.red, run.last.red) &&
           Between(color.green, run.first.green, run.last.green) &&
           Between(color.blue, run.first.blue, run.last.blue);
}

// The colour a character must have by the ends of its direction's gradient,
// when it sits at one of them.
std::optional<Rgb> EndColor(const Run& run, const TextBlock& block, int r, int i) {
    const int lastLine = block.lineCount() - 1;
    const int lastColumn = block.longestLine() - 1;
    const bool oneCell = lastLine == 0 && lastColumn == 0;
    switch (run.direction) {
    case GradientDirection::DiagonalUp:
        if (r == lastLine && i == 0) {
            return run.first;
        }
        return r == 0 && i == lastColumn && !oneCell ? std::optional(run.last) : std::nullopt;
    case GradientDirection::DiagonalDown:
        if (r == 0 && i == 0) {
            return run.first;
        }
        return r == lastLine && i == lastColumn ? std::optional(run.last) : std::nullopt;
    case GradientDirection::LeftToRight:
        if (i == 0) {
            return run.first;
        }
        return i == lastColumn ? std::optional(run.last) : std::nullopt;
    case GradientDirection::TopToBottom:
        if (r == 0) {
            return run.first;
        }
        return r == lastLine ? std::optional(run.last) : std::nullopt;
    }
    return std::nullopt;
}

void CheckBlock(const std::vector<std::string_view>& lines, const TextBlock& block,
                const BlockLimits& limits, const TextBlock::Trimmed& trimmed) {
    const std::size_t taken = std::min(lines.size(), limits.maxLines);
    const auto count = static_cast<std::size_t>(block.lineCount());
    FUZZ_CHECK(count <= taken && block.lineLengths().size() == count);
    FUZZ_CHECK(count == 0 || !block.lines().back().empty());
    std::size_t charactersLeftOut = 0;
    int longest = 0;
    for (std::size_t r = 0; r < taken; ++r) {
        const std::size_t whole = CountCharacters(lines[r]);
        charactersLeftOut += whole - std::min(whole, limits.maxCharacters);
        if (r >= count) {
            FUZZ_CHECK(lines[r].empty());
            continue;
        }
        const std::string& line = block.lines()[r];
        const auto length = static_cast<std::size_t>(block.lineLengths()[r]);
        FUZZ_CHECK(lines[r].starts_with(line));
        FUZZ_CHECK(length == CountCharacters(line) &&
                   length == std::min(whole, limits.maxCharacters));
        longest = std::max(longest, block.lineLengths()[r]);
    }
    FUZZ_CHECK(block.longestLine() == longest);
    FUZZ_CHECK(trimmed.characters == charactersLeftOut);
    FUZZ_CHECK(trimmed.lines == static_cast<std::size_t>(std::count_if(
                                    lines.begin() + static_cast<std::ptrdiff_t>(taken), lines.end(),
                                    [](std::string_view line) { return !line.empty(); })));
}

void CheckHtml(const TextBlock& block, const GradientResult& result, const Run& run) {
    std::string_view html = result.output;
    auto glyph = result.glyphs.begin();
    for (int r = 0; r < block.lineCount(); ++r) {
        const std::optional<std::vector<Element>> elements =
            ReadLine(html, BidiClosers(block.lines()[static_cast<std::size_t>(r)]));
        FUZZ_CHECK(elements.has_value());
        FUZZ_CHECK(static_cast<int>(elements->size()) ==
                   block.lineLengths()[static_cast<std::size_t>(r)]);
        std::string stripped;
        int x = kPenOrigin;
        for (int i = 0; i < static_cast<int>(elements->size()); ++i, ++glyph) {
            const Element& element = (*elements)[static_cast<std::size_t>(i)];
            stripped += element.character;
            FUZZ_CHECK(CountCharacters(element.character) == 1);
            FUZZ_CHECK(OnGradient(element.color, run));
            const std::optional<Rgb> end = EndColor(run, block, r, i);
            FUZZ_CHECK(!end || element.color == *end);
            FUZZ_CHECK(glyph != result.glyphs.end());
            FUZZ_CHECK(glyph->character == element.character && glyph->color == element.color);
            FUZZ_CHECK(glyph->x == x && glyph->y == kPenOrigin + r * run.metrics.lineAdvance);
            x += CharWidth(element.character);
        }
        FUZZ_CHECK(stripped == block.lines()[static_cast<std::size_t>(r)]);
    }
    FUZZ_CHECK(html.empty() && glyph == result.glyphs.end());
    std::size_t size = kLineEnd.size() * static_cast<std::size_t>(block.lineCount());
    for (const std::string& line : block.lines()) {
        size += BidiClosers(line).size();
    }
    for (const PreviewGlyph& each : result.glyphs) {
        size += kElementMarkup + each.character.size();
    }
    FUZZ_CHECK(result.output.size() == size);
}

// The streamed HTML of the command-line program is the same text.
void CheckStreamed(const TextBlock& block, const GradientResult& result, const Run& run) {
    std::string streamed;
    std::string pending;
    WriteGradient(RequestOf(block, run), pending, [&streamed](std::string& text) {
        streamed += text;
        text.clear();
    });
    FUZZ_CHECK(streamed + pending == result.output);
}

struct FormatUnderTest {
    OutputFormatId format;
    model::Spelling spelling;
    std::string_view pattern; // template only
    std::string_view lineEnd; // template only
};

// The template in a form that the model reads with a grammar of its own:
// "{rrggbb}" before each character and nothing after it, so that any
// character may follow.
constexpr std::string_view kReadableTemplate = "{{{rrggbb}}}{c}";
constexpr std::string_view kReadableTemplateLineEnd = "|\n";
constexpr model::Grammar kReadableTemplateGrammar{"{", "}", "", kReadableTemplateLineEnd, true};

// Every format; the template twice: once in a form that its reader takes
// apart, once with every placeholder and the most text it may have after {c}.
constexpr FormatUnderTest kFormatsUnderTest[] = {
    {OutputFormatId::Font, model::Spelling::Font, "", ""},
    {OutputFormatId::Span, model::Spelling::Span, "", ""},
    {OutputFormatId::BBCode, model::Spelling::BBCode, "", ""},
    {OutputFormatId::Codes, model::Spelling::Codes, "", ""},
    {OutputFormatId::Ansi, model::Spelling::Ansi, "", ""},
    {OutputFormatId::Template, model::Spelling::Template, kReadableTemplate,
     kReadableTemplateLineEnd},
    {OutputFormatId::Template, model::Spelling::Template,
     "{{{c}|{RRGGBB}|{rrggbb}|{r};{g};{b}}} and text to fill the room after it", ""},
};

// What a character reads back as: a terminal sees no control characters.
std::string Shown(const FormatUnderTest& format, std::string_view character) {
    if (format.spelling == model::Spelling::Ansi && model::IsControl(character)) {
        return "\xEF\xBF\xBD";
    }
    return std::string(character);
}

// The characters of each line as the model reads them back: the code points of
// each element together. The closers of a line, which stand after its last
// element or at the end of it, are the line's last code points.
std::optional<std::vector<model::CellLine>>
CharactersRead(const model::Expanded& read, const std::vector<std::string>& closers) {
    if (!read.error.empty() || read.lines.size() != closers.size()) {
        return std::nullopt;
    }
    std::vector<model::CellLine> lines;
    for (std::size_t r = 0; r < read.lines.size(); ++r) {
        std::vector<model::Unit> units = read.lines[r];
        const std::size_t closing = model::CodePoints(closers[r]);
        std::string tail;
        for (std::size_t u = units.size() - std::min(closing, units.size()); u < units.size();
             ++u) {
            tail += units[u].text;
        }
        if (tail != closers[r]) {
            return std::nullopt;
        }
        units.resize(units.size() - closing);
        model::CellLine& line = lines.emplace_back();
        int element = -1;
        for (const model::Unit& unit : units) {
            if (!unit.color || unit.element < 0) {
                return std::nullopt;
            }
            if (unit.element != element) {
                line.push_back({{}, {unit.color->red, unit.color->green, unit.color->blue}});
                element = unit.element;
            }
            line.back().character += unit.text;
        }
    }
    return lines;
}

// In every format, the streamed output is the model's spelling of the
// glyphs' characters and colours (which CheckHtml holds to the gradient), and
// taking the syntax away gives each line's text back with each character in
// its colour.
void CheckFormats(const TextBlock& block, const GradientResult& result, const Run& run) {
    std::vector<model::CellLine> cells;
    std::vector<std::string> closers;
    for (const std::string& line : block.lines()) {
        closers.push_back(BidiClosers(line));
    }
    auto glyph = result.glyphs.begin();
    for (const int length : block.lineLengths()) {
        model::CellLine& line = cells.emplace_back();
        for (int i = 0; i < length; ++i, ++glyph) {
            line.push_back({std::string(glyph->character), glyph->color});
        }
    }
    for (const FormatUnderTest& format : kFormatsUnderTest) {
        GradientRequest request = RequestOf(block, run);
        request.format = format.format;
        if (format.format == OutputFormatId::Template) {
            const TemplatePattern pattern = ParseTemplatePattern(format.pattern);
            FUZZ_CHECK(pattern.error.empty());
            request.userTemplate = {pattern.pieces, std::string(format.lineEnd)};
        }
        std::string written;
        std::string pending;
        WriteGradient(request, pending, [&written](std::string& text) {
            written += text;
            text.clear();
        });
        written += pending;
        const model::Format spelled{
            format.spelling, std::string(format.pattern), std::string(format.lineEnd), {}};
        FUZZ_CHECK(written == model::Spell(spelled, cells, closers));
        const bool readable = format.pattern == kReadableTemplate;
        if (format.spelling == model::Spelling::Template && !readable) {
            continue;
        }
        const std::optional<std::vector<model::CellLine>> read = CharactersRead(
            readable ? model::Expand(written, format.spelling, kReadableTemplateGrammar)
                     : model::Expand(written, format.spelling),
            closers);
        FUZZ_CHECK(read && read->size() == cells.size());
        for (std::size_t r = 0; r < cells.size(); ++r) {
            FUZZ_CHECK((*read)[r].size() == cells[r].size());
            for (std::size_t i = 0; i < cells[r].size(); ++i) {
                FUZZ_CHECK((*read)[r][i].character == Shown(format, cells[r][i].character));
                FUZZ_CHECK((*read)[r][i].color == cells[r][i].color);
            }
        }
    }
}

// The paragraphs of `text` as hueloom-html reads them; returns the error.
std::string ReadParagraphs(std::string text, std::vector<std::string>& paragraphs) {
    if (text.empty()) {
        return {};
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(
        fmemopen(text.data(), text.size(), "rb"), &std::fclose);
    cli::ParagraphReader reader(stream.get(), "input");
    cli::Paragraph paragraph;
    while (reader.Next(paragraph)) {
        paragraphs.push_back(std::move(paragraph.text));
    }
    return reader.error();
}

// No character read holds more code points than a character keeps, and what
// was read keeps all of it when it is bounded again.
void CheckCharactersBounded(const std::vector<std::string>& paragraphs) {
    for (const std::string& paragraph : paragraphs) {
        CharacterCursor cursor(paragraph);
        for (std::string_view character = cursor.Next(); !character.empty();
             character = cursor.Next()) {
            std::size_t codePoints = 0;
            ForEachCodePoint(character,
                             [&codePoints](char32_t, std::string_view) { ++codePoints; });
            FUZZ_CHECK(codePoints <= kMostCodePointsInCharacter);
        }
        CharacterBound bound;
        std::string again;
        bound.Append(paragraph, again);
        FUZZ_CHECK(again == paragraph);
    }
}

// The line a byte stands on, counted byte by byte: LF, CR LF, a lone CR and
// U+2029 each end one.
std::size_t LinesBefore(std::string_view before) {
    std::size_t line = 1;
    for (std::size_t at = 0; at < before.size(); ++at) {
        const bool crLf = before[at] == '\r' && at + 1 < before.size() && before[at + 1] == '\n';
        line += (before[at] == '\n' || before[at] == '\r') && !crLf;
        line += before.substr(at).starts_with("\xE2\x80\xA9");
    }
    return line;
}

void CheckRefused(std::string_view text, std::size_t offset) {
    FUZZ_CHECK(offset < text.size() && !FindInvalidUtf8(text.substr(0, offset)));
    const std::size_t line = LinesBefore(text.substr(0, offset));
    std::vector<std::string> paragraphs;
    const std::string error = ReadParagraphs(std::string(text), paragraphs);
    FUZZ_CHECK(error.starts_with("input is not valid UTF-8: line " + std::to_string(line) + ","));
    // Even bad bytes are walked to the end, one piece at a time.
    CharacterCursor cursor(text);
    std::size_t walked = 0;
    for (std::string_view piece = cursor.Next(); !piece.empty(); piece = cursor.Next()) {
        FUZZ_CHECK(piece.data() == text.data() + walked);
        walked += piece.size();
    }
    FUZZ_CHECK(walked == text.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    Run run{ConsumeColor(provider),
            ConsumeColor(provider),
            static_cast<GradientDirection>(provider.ConsumeIntegralInRange(0, 3)),
            {provider.ConsumeIntegralInRange(0, 40), CharWidth}};
    const std::string text = provider.ConsumeRemainingBytesAsString();

    const std::optional<std::size_t> invalid = FindInvalidUtf8(text);
    FUZZ_CHECK(invalid == model::FirstIllFormedSequence(text));
    if (invalid) {
        CheckRefused(text, *invalid);
        return 0;
    }
    std::vector<std::string> paragraphs;
    FUZZ_CHECK(ReadParagraphs(text, paragraphs).empty());
    CheckCharactersBounded(paragraphs);
    const std::vector<std::string_view> lines(paragraphs.begin(), paragraphs.end());
    for (const BlockLimits& limits : {BlockLimits{}, BlockLimits::Unlimited()}) {
        TextBlock::Trimmed trimmed;
        const TextBlock block = TextBlock::FromLines(lines, limits, &trimmed);
        CheckBlock(lines, block, limits, trimmed);
        const GradientRequest request = RequestOf(block, run);
        const GradientResult result = GenerateGradient(request, run.metrics);
        CheckHtml(request.text, result, run);
        CheckStreamed(block, result, run);
        CheckFormats(block, result, run);
    }
    return 0;
}
