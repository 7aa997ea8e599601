#pragma once

// ICU's line rules hand a run of complex-context characters (Thai, Lao,
// Khmer, Burmese) to a dictionary of the run's script. The module is built
// without those dictionaries, which are large, and takes them in at run time
// (each one an ICU data package) when a text first needs them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace hueloom::web {

// The dictionaries, by ICU's names ("thaidict"), that the line rules would
// open for `text` (UTF-8; invalid bytes are skipped) and that ICU cannot
// find; in the order the text first needs them.
std::vector<std::string> MissingDictionaries(std::string_view text);

// Hands ICU the package at `data`, which must stay in memory from then on.
// Returns whether ICU took it.
bool AddDictionaryPackage(const void* data);

} // namespace hueloom::web
