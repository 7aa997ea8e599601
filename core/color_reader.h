#pragma once

#include "core/colored_text.h"
#include "core/output_format.h"
#include "core/template_pattern.h"

#include <optional>
#include <string_view>

namespace hueloom {

// The format whose markup stands first in `input`, of those Hueloom writes
// and the common spellings of other generators: HTML's <font> and <span>,
// BBCode's [color], the chat codes (&#RRGGBB, &x&…, §x§…), MiniMessage's
// <#rrggbb>, <color:…> and <gradient:…>, and 24-bit ANSI; nothing where no
// colour markup stands in it.
std::optional<OutputFormatId> DetectColorFormat(std::string_view input);

// Reads well-formed UTF-8 `input`, written in `format` (the template format by
// `user`), into its lines of coloured text. Nothing fails: what is no markup
// of the format is text. With no format, the one DetectColorFormat finds is
// read, and text without colour markup is text alone.
ColoredText ReadColoredText(std::string_view input, std::optional<OutputFormatId> format,
                            const UserTemplate& user = {});

} // namespace hueloom
