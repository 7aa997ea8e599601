#pragma once

#include "core/gradient_direction.h"

namespace hueloom {

// How a direction places a character along the gradient:
// k = firstK + kPerLine * r + kPerCharacter * i, over a span d.
struct Course {
    int span;
    int firstK;
    int kPerLine;
    int kPerCharacter;
    bool degenerateBlock;            // the degenerate test holds for every character
    bool degenerateOneCharacterLine; // it holds for the characters of one-character lines
};

// The course of a block of `lineCount` lines, the longest `longestLine` characters.
Course CourseOf(GradientDirection direction, int lineCount, int longestLine);

} // namespace hueloom
