#pragma once

#include <string>
#include <string_view>

namespace hueloom {

// `text`, well-formed UTF-8, as an isolate of its own direction (U+2068 ...
// U+2069), for a name shown inside a message: neither a name written right to
// left nor the bidirectional controls in it can then reorder the message
// around it. What the text leaves open is closed inside the isolate, and each
// U+2069 of its own that no isolate of its own matches closes one more U+2068
// put before it, not the isolate.
std::string Isolated(std::string_view text);

} // namespace hueloom
