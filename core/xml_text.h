#pragma once

#include <string>
#include <string_view>

namespace hueloom {

// Whether a text of well-formed UTF-8 must change to stand as XML character
// data: it holds '<', '&' or '>', or a code point that XML 1.0 does not allow
// or that could drive a terminal (C0 but tab and line feed, DEL, C1, U+FFFE,
// U+FFFF).
bool NeedsXmlEscape(std::string_view text);

// Appends `text` as XML character data: '<', '&' and '>' as entities, every
// code point that NeedsXmlEscape names as U+FFFD; so no typed text can ever
// become markup or make the document unreadable.
void AppendXmlText(std::string& out, std::string_view text);

} // namespace hueloom
