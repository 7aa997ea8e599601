#pragma once

namespace hueloom::model {

// The output formats, as the tests' own writer (format_model.h) spells them
// and their own reader (output_model.h) reads them back.
enum class Spelling {
    Font,
    Span,
    BBCode,
    Codes,
    Ansi,
    Template,
    Section,
    Ampersand,
    MiniMessage,
    Svg
};

} // namespace hueloom::model
