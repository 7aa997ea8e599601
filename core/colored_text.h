#pragma once

#include "core/rgb.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom {

// A piece of a line in one colour, or in none where the markup gave it none
// (text outside every element).
struct ColoredRun {
    std::string text;
    std::optional<Rgb> color;

    friend bool operator==(const ColoredRun&, const ColoredRun&) = default;
};

using ColoredLine = std::vector<ColoredRun>;

// A line's text without its colours.
std::string LineText(const ColoredLine& line);

// Markup that a reader did not understand and kept as text: the first piece
// of it, where it stands, and how many pieces there were.
struct UnknownMarkup {
    std::string first;
    std::size_t line = 0; // from 1
    std::size_t count = 0;

    friend bool operator==(const UnknownMarkup&, const UnknownMarkup&) = default;
};

// The colours of the first and the last character of a text that have one.
struct ColorEnds {
    Rgb first;
    Rgb last;
};

// Text read back from coloured markup: its lines, each a list of runs, with
// neighbours of one colour joined.
struct ColoredText {
    std::vector<ColoredLine> lines;
    UnknownMarkup unknown;

    bool HasColor() const;
    // Every line's text without its colours, each followed by a line feed.
    std::string PlainText() const;
    // The characters of every line, their breaks not counted.
    std::size_t Characters() const;
    // The ends of the first `characters` characters (a character is in the
    // colour of the run it starts in); nothing where none has a colour.
    std::optional<ColorEnds> EndsOfFirst(std::size_t characters) const;

    friend bool operator==(const ColoredText&, const ColoredText&) = default;
};

// Gathers a reading: text arrives in pieces, each with the colour in force.
class ColoredTextBuilder {
public:
    void Text(std::string_view text, std::optional<Rgb> color);
    // Ends the current line. Where the writer closed the line's open
    // bidirectional controls just before its end, those closers are its own,
    // not the text's, and are taken away; `closersMayBeColored` says whether
    // the dialect gives such bare text a colour (codes carry on to it).
    void LineEnd(bool closersMayBeColored);
    // Keeps `markup` as text and remembers it.
    void Unknown(std::string_view markup, std::optional<Rgb> color);
    // Whether the current line has no text yet.
    bool LineEmpty() const { return m_line.empty(); }
    // The reading; a last line without its line end counts as a line.
    ColoredText Finish();

private:
    void DropWritersClosers(bool closersMayBeColored);

    ColoredText m_text;
    ColoredLine m_line;
};

} // namespace hueloom
