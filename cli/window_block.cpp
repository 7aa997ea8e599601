#include "cli/window_block.h"

#include "cli/input.h"
#include "core/input_rules.h"
#include "core/line_breaker.h"
#include "core/text_block.h"
#include "core/utf8_text.h"

#include <numeric>
#include <string_view>

namespace hueloom::cli {

namespace {

// Of each paragraph this much is kept: far more than 14 lines of 47
// characters need, however many marks and blanks they hold.
constexpr std::size_t kKeptParagraphBytes = 256 * 1024;

// The lines of the text box: the kept paragraphs wrapped, the first 14 of them.
std::vector<std::string> WrappedLines(const std::vector<std::string>& paragraphs, WrapMode mode,
                                      std::size_t maxLines) {
    std::vector<std::string> lines;
    for (const std::string_view line : LayOutParagraphs(paragraphs, mode, maxLines)) {
        lines.emplace_back(line);
        ReplaceNuls(lines.back());
    }
    return lines;
}

} // namespace

WindowBlock ReadWindowBlock(std::FILE* input, const std::string& name) {
    const BlockLimits limits;
    ParagraphReader reader(input, name);
    reader.FindLongWords();
    std::vector<std::string> kept;
    std::size_t linesByWords = 0;
    std::size_t linesAnywhere = 0;
    std::size_t characters = 0;
    bool longWord = false;
    Paragraph paragraph;
    while (reader.Next(paragraph, kKeptParagraphBytes)) {
        characters += paragraph.characters;
        longWord = longWord || paragraph.longWord;
        if (linesByWords < limits.maxLines || linesAnywhere < limits.maxLines) {
            linesByWords +=
                BreakParagraph(paragraph.text, WrapMode::WordsOrAnywhere, limits.maxLines).size();
            linesAnywhere +=
                BreakParagraph(paragraph.text, WrapMode::Anywhere, limits.maxLines).size();
            kept.push_back(std::move(paragraph.text));
        }
    }
    WindowBlock block;
    block.error = reader.error();
    if (!block.error.empty()) {
        return block;
    }
    block.lines = WrappedLines(kept, longWord ? WrapMode::Anywhere : WrapMode::WordsOrAnywhere,
                               limits.maxLines);
    // Blanks that hang past a line's end count as shown: the box shows them
    // as nothing too.
    const std::size_t shown = std::accumulate(
        block.lines.begin(), block.lines.end(), std::size_t{0},
        [](std::size_t sum, const std::string& line) { return sum + CountCharacters(line); });
    block.leftOut = characters > shown ? characters - shown : 0;
    return block;
}

} // namespace hueloom::cli
