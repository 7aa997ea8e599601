#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom {

// How the text box wraps: at word boundaries (inside a word only when it is
// longer than a line), or at any character while the text holds a word too
// long for word wrap to stay quick.
enum class WrapMode { WordsOrAnywhere, Anywhere };

// A word of more than this many UTF-16 code units switches the box to wrapping
// anywhere: Qt's word wrap takes time that grows with the square of a word.
inline constexpr std::size_t kLongWord = 4096;

// Whether a paragraph of well-formed UTF-8 holds a run of more than kLongWord
// UTF-16 code units without a blank (a blank as Qt's QChar::isSpace has it).
bool HasLongWord(std::string_view paragraph);
// The same for a paragraph handed over in pieces cut between code points:
// `run` holds the length of the run before `piece` and is updated.
bool HasLongWord(std::string_view piece, std::size_t& run);

// Lays out one paragraph of well-formed UTF-8 (without LF or CR) exactly as
// the text box shows it in its 47 columns of DejaVu Sans Mono: Unicode's line
// breaking rules give the places where a line may end, blanks at a line's end
// hang past the edge and stay on that line, a word longer than a line is split
// between characters, and U+2028 ends a line (the line's text leaves it out).
// Every character counts one column, except characters that show nothing
// (marks, format controls) and tabs, which go to Qt's tab stops. Returns at
// most `maxLines` lines, as views into `paragraph`; an empty paragraph is one
// empty line.
std::vector<std::string_view> BreakParagraph(std::string_view paragraph, WrapMode mode,
                                             std::size_t maxLines = SIZE_MAX);

// How many columns of the box one character (a grapheme cluster) takes:
// one for each code point that shows something, none for marks and format
// controls; -1 for a tab, whose room depends on where it stands, and for the line and
// paragraph breaks.
int ColumnsOf(std::string_view character);

// Where the first paragraph of a text ends, as the text box splits pasted
// text: at LF, CR LF, a lone CR or U+2029. `breakLength` is 0 when the
// paragraph runs to the end of the text.
struct ParagraphBreak {
    std::size_t length = 0;
    std::size_t breakLength = 0;
};
ParagraphBreak FindParagraphBreak(std::string_view text);

// Paragraphs laid out one after another as the box shows them, all in
// `mode` (wrapping anywhere when any paragraph of the text has a long word):
// at most `maxLines` lines, as views into the paragraphs.
std::vector<std::string_view> LayOutParagraphs(std::span<const std::string> paragraphs,
                                               WrapMode mode, std::size_t maxLines = SIZE_MAX);

} // namespace hueloom
