#pragma once

#include <cstddef>

namespace hueloom {

// How many times the character breaking rules (utf8proc's stateful grapheme
// break) have been asked since the program started: a measure of work that
// does not depend on the machine. Programs that link this count every call.
std::size_t BreakRuleQueries();

// How many times a code point's properties (utf8proc_get_property) have been
// looked up from the program's own code.
std::size_t PropertyQueries();

} // namespace hueloom
