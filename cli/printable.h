#pragma once

#include <string>
#include <string_view>

namespace hueloom::cli {

// `text` as it may go into a message on a terminal: control characters (C0,
// DEL, C1 and the bidirectional controls) and bytes that are not UTF-8 become
// \xNN, a backslash becomes \\, so that no argument or file name can move the
// cursor, change colours, retitle the terminal or reorder the message.
std::string Printable(std::string_view text);

// `text` as Printable gives it, between single quotes, as messages name an
// argument or a file.
std::string Quoted(std::string_view text);

} // namespace hueloom::cli
