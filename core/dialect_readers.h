#pragma once

// The readers behind ReadColoredText, one for each family of markup. Each
// reads its whole input into the builder; none fails: what it does not
// understand it keeps as text.

#include "core/colored_text.h"
#include "core/template_pattern.h"

#include <string_view>

namespace hueloom {

// HTML and SVG: <font color=…>, <span style="color:…">, <tspan fill=…>,
// line ends <br> and </text>, character references; a page's head is skipped.
void ReadHtmlColors(std::string_view input, ColoredTextBuilder& out);

// [color=#RRGGBB]…[/color], one line a line of the input.
void ReadBBCodeColors(std::string_view input, ColoredTextBuilder& out);

// The game chats' codes: §x§R§R§G§G§B§B, and with `ampersands` also
// &#RRGGBB and &x&r&r&g&g&b&b, which servers turn into the first.
void ReadChatCodeColors(std::string_view input, bool ampersands, ColoredTextBuilder& out);

// MiniMessage: <#rrggbb>, <color:#…>, <gradient:#…:#…>…</gradient>, the
// escapes \< and \\, and <newline>.
void ReadMiniMessageColors(std::string_view input, ColoredTextBuilder& out);

// A terminal's 24-bit colours, ESC[38;2;R;G;Bm, reset by ESC[0m.
void ReadAnsiColors(std::string_view input, ColoredTextBuilder& out);

// The user's pattern around each character, and the user's line end.
void ReadTemplateColors(std::string_view input, const UserTemplate& user, ColoredTextBuilder& out);

} // namespace hueloom
