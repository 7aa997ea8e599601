#pragma once

// The walk over a block's lines and characters behind every direction,
// format and caller. Internal to the engine.

#include "core/color_table.h"
#include "core/gradient.h"
#include "core/gradient_course.h"
#include "core/gradient_request.h"
#include "core/input_rules.h"
#include "core/output_format.h"
#include "core/savings_emitter.h"
#include "core/spelling_traits.h"
#include "core/text_block.h"
#include "core/utf8_text.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

namespace hueloom::detail {

// The bytes of the UTF-8 sequence that `lead` starts.
inline std::size_t SequenceLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    return byte < 0xC0 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
}

// Calls `each` with every character of a line of `length` characters of
// well-formed UTF-8, while it returns true; returns whether it went through
// the whole line. A line with as many bytes as characters is one byte per
// character; one with as many code points as characters is one code point per
// character, each as long as its first byte says; only the rest needs
// Unicode's character boundaries.
template <typename Each> bool ForEachCharacter(std::string_view line, int length, Each&& each) {
    const char* const bytes = line.data();
    const std::size_t size = line.size();
    const auto characters = static_cast<std::size_t>(length);
    if (characters == size) {
        for (std::size_t i = 0; i < size; ++i) {
            if (!each(std::string_view(bytes + i, 1))) {
                return false;
            }
        }
        return true;
    }
    if (characters == CountCodePoints(line)) {
        for (std::size_t i = 0; i < size;) {
            const std::size_t next = std::min(i + SequenceLength(bytes[i]), size);
            if (!each(std::string_view(bytes + i, next - i))) {
                return false;
            }
            i = next;
        }
        return true;
    }
    CharacterCursor cursor(line);
    for (std::string_view character = cursor.Next(); !character.empty();
         character = cursor.Next()) {
        if (!each(character)) {
            return false;
        }
    }
    return true;
}

// What a caller's look at one character says: go on, unless it says to stop.
template <typename OnCharacter>
bool GoesOn(OnCharacter& onCharacter, std::string_view character, Rgb color) {
    if constexpr (std::is_void_v<decltype(onCharacter(character, color))>) {
        onCharacter(character, color);
        return true;
    } else {
        return onCharacter(character, color);
    }
}

// The one procedure behind every direction, format and caller: reports each
// line's start with its index and text, each character with the cached entry of its
// colour and its line's text, then each line's end with the line's text;
// stops early when a character or the line end says so. `lineAt(r)` gives
// line r and its length in characters. With a colour step n, the character
// at position k takes the colour of position n * (k / n).
template <typename Spelling, typename LineAt, typename OnLineStart, typename OnCharacter,
          typename OnLineEnd>
void WalkLines(const GradientRequest& request, const Spelling& spelling, BlockShape shape,
               LineAt&& lineAt, OnLineStart&& onLineStart, OnCharacter&& onCharacter,
               OnLineEnd&& onLineEnd) {
    const int lineCount = shape.lineCount;
    if (lineCount == 0) {
        return;
    }
    const Course course = CourseOf(request.direction, lineCount, shape.longestLine);
    ColorTable<Spelling> colors(spelling, request, course.span);
    const int step = request.colorStep;
    for (int r = 0; r < lineCount; ++r) {
        // Named, not bound: a lambda below takes the text.
        const std::pair<std::string_view, int> line = lineAt(r);
        const std::string_view text = line.first;
        const int length = line.second;
        const bool degenerate =
            course.degenerateBlock || (course.degenerateOneCharacterLine && length == 1);
        int k = course.firstK + course.kPerLine * r;
        onLineStart(r, text);
        // Inlined into each of ForEachCharacter's loops: a call a character
        // would cost more than most of what it does.
        const auto each = [&](std::string_view character) __attribute__((always_inline)) {
            const ColorEntry<Spelling>& entry =
                degenerate ? colors.First() : colors.At(step == 1 ? k : k - k % step);
            k += course.kPerCharacter;
            return onCharacter(entry, character, text);
        };
        const bool whole = ForEachCharacter(text, length, each);
        if (!whole || !onLineEnd(text)) {
            return;
        }
        if (request.progress.lineDone != nullptr) {
            request.progress.lineDone(request.progress.context, r + 1, lineCount);
        }
    }
}

inline bool AnySaving(const Savings& savings) {
    return savings.merge || savings.plainBlanks || savings.keepSpaces;
}

inline SavingsChoice ChoiceOf(const GradientRequest& request) {
    const Savings& savings = request.savings;
    return {savings.merge, savings.plainBlanks, savings.keepSpaces && InfoOf(request.format).html};
}

// Walks the lines into `writer`: one element a character, or through the
// savings; `onCharacter` and `onLineEnd` see each character and line end after
// it is written, and the line end (or a character, where it returns a bool)
// says whether to go on.
template <typename Spelling, typename Writer, typename LineAt, typename OnCharacter,
          typename OnLineEnd>
void WriteLines(const GradientRequest& request, const Spelling& spelling, BlockShape shape,
                LineAt&& lineAt, Writer& writer, OnCharacter&& onCharacter, OnLineEnd&& onLineEnd) {
    if constexpr (kWholeLine<Spelling>) {
        if (shape.lineCount > 0) {
            writer.Follow(request,
                          CourseOf(request.direction, shape.lineCount, shape.longestLine).span);
        }
    }
    const auto onLineStart = [&writer](int r, std::string_view text) { writer.LineStart(r, text); };
    const auto oneByOne = [&] {
        WalkLines(
            request, spelling, shape, lineAt, onLineStart,
            [&](const ColorEntry<Spelling>& entry, std::string_view character, std::string_view) {
                writer.Element(entry, character);
                return GoesOn(onCharacter, character, entry.color);
            },
            [&](std::string_view text) {
                writer.LineEnd(BidiClosers(text));
                return onLineEnd();
            });
    };
    // A spelling of whole lines has nothing to save: a line is one element.
    if constexpr (kWholeLine<Spelling>) {
        oneByOne();
    } else if (!AnySaving(request.savings)) {
        oneByOne();
    } else {
        SavingsEmitter<Writer, ColorEntry<Spelling>> emitter(writer, ChoiceOf(request),
                                                             Spelling::kInRun);
        WalkLines(
            request, spelling, shape, lineAt, onLineStart,
            [&](const ColorEntry<Spelling>& entry, std::string_view character,
                std::string_view line) {
                emitter.Character(entry, ShownAs<Spelling>(character),
                                  character.end() == line.end());
                return GoesOn(onCharacter, character, entry.color);
            },
            [&](std::string_view text) {
                emitter.LineEnd(BidiClosers(text));
                return onLineEnd();
            });
    }
}

inline BlockShape ShapeOf(const TextBlock& block) {
    return {block.lineCount(), block.longestLine()};
}

// Line r of a block held whole, and its length in characters.
inline auto LinesOf(const TextBlock& block) {
    return [&block](int r) {
        const auto line = static_cast<std::size_t>(r);
        return std::pair<std::string_view, int>(block.lines()[line], block.lineLengths()[line]);
    };
}

template <typename Spelling, typename Writer, typename OnCharacter, typename OnLineEnd>
void WriteBlock(const GradientRequest& request, const Spelling& spelling, Writer& writer,
                OnCharacter&& onCharacter, OnLineEnd&& onLineEnd) {
    const TextBlock& block = request.text;
    WriteLines(request, spelling, ShapeOf(block), LinesOf(block), writer, onCharacter, onLineEnd);
}

inline std::size_t CharacterCount(const TextBlock& block) {
    std::size_t count = 0;
    for (int length : block.lineLengths()) {
        count += static_cast<std::size_t>(length);
    }
    return count;
}

// What the output takes, bidirectional closers aside: exactly, for spellings
// of fixed texts (font among them); at most, for the others.
template <typename Spelling>
std::size_t OutputSize(const TextBlock& block, const Spelling& spelling, const StyleTexts& styles) {
    const std::size_t growth = kShowsOtherwise<Spelling> ? kLargestGrowth : 0;
    std::size_t size =
        CharacterCount(block) * (kElementMarkup<Spelling> + growth + styles.afterColor.size());
    for (const std::string& line : block.lines()) {
        size += LineStartRoom<Spelling>() + line.size() + LineEndOf(spelling).size();
        if (!line.empty()) {
            size += styles.lineOpen.size() + styles.lineClose.size();
        }
    }
    return size;
}

} // namespace hueloom::detail
