#pragma once

// A reference for the tests, written apart from the engine: it reads an
// output back into what a reader gets from it (each character with the colour
// it shows, and which element it sits in) and says what a browser makes of
// the spaces. It parses each format from its published spelling, never
// through the program's own format descriptions, so that the two disagree
// when either is wrong.

#include "model/spelling.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom::model {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Color&, const Color&) = default;
};

// The user's template of the tests: kTestPattern with kTestLineEnd, which
// reads "{RRGGBB:c}" a character and "|" and a line feed a line.
inline constexpr std::string_view kTestPattern = "{{{RRGGBB}:{c}}}";
inline constexpr std::string_view kTestLineEnd = "|\n";

// How a format spells an element and a line: what opens an element (around
// the six digits or the three decimals of its colour), what closes it
// (nothing for formats whose colour holds until the next one) and the line end.
struct Grammar {
    std::string_view open;
    std::string_view openEnd;
    std::string_view close;
    std::string_view lineEnd;
    bool lowerHex = false;
    bool decimal = false; // "R;G;B" instead of hex digits
    bool html = false;
    std::string_view digitCode = {}; // written before each hex digit
    bool backslashEscapes = false;   // "\\<" and "\\\\" stand for "<" and "\\"
};

// Each format's published grammar; the template's is kTestPattern's. SVG has
// none: each line is an element of its own, and the tests read a picture
// with an XML parser.
Grammar GrammarOf(Spelling spelling);

// One code point of the output's text, with what colours it.
struct Unit {
    std::string text;           // its UTF-8 bytes; a kept space reads as " "
    std::optional<Color> color; // none for text outside every element
    int element = -1;           // index of its element within the line, or -1
    bool keptSpace = false;     // written as &nbsp;

    friend bool operator==(const Unit&, const Unit&) = default;
};

using Line = std::vector<Unit>;

struct Expanded {
    std::vector<Line> lines;
    std::string error; // where the output is not in its format; empty when it is

    // The number of elements of a line.
    int Elements(std::size_t line) const;
};

// Reads the output of a format back, one unit a code point, as the format's
// reader takes it: in HTML "&lt;", "&gt;" and "&amp;" are the characters they
// name. Text that the reader would act on (a tag, a comment or a character
// reference in HTML, a tag in BBCode, a colour or style code in the chat
// codes) is an error.
Expanded Expand(std::string_view output, Spelling spelling);
// The same with the grammar of another template than the tests' own.
Expanded Expand(std::string_view output, Spelling spelling, const Grammar& grammar);

// The output again with one element a code point, as the engine writes it
// without savings; a unit without colour stays bare. Only for formats whose
// elements close (font, span, bbcode), where a bare unit keeps no colour.
std::string OneElementPerUnit(const Expanded& expanded, Spelling spelling);

// What a browser shows of one line of HTML: leading and trailing spaces and
// tabs removed, every run of them shown as one space; a kept space is shown
// as a space and is never collapsed.
std::string BrowserVisible(const Line& line);

// The line's text as written, kept spaces read as spaces.
std::string Text(const Line& line);

// The colour at position k of a gradient of span d, by the integer formula
// that divides toward zero.
Color GradientColor(Color first, Color last, long long k, long long d);

// Position and span of the character in column i of line r, for a block of N
// lines whose longest has M characters, by direction (0 diagonal up,
// 1 diagonal down, 2 left to right, 3 top to bottom); nothing when the
// character takes the first colour without the formula.
struct Place {
    long long k = 0;
    long long d = 0;
};
std::optional<Place> PlaceOf(int direction, long long r, long long i, long long lineLength,
                             long long N, long long M);

// The number of Unicode code points of a UTF-8 text.
std::size_t CodePoints(std::string_view text);

} // namespace hueloom::model
