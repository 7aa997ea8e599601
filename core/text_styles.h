#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace hueloom {

// Bold, italic, underline and strikethrough, each on its own; none by default,
// and then the output is as it always was.
struct TextStyles {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;

    friend bool operator==(const TextStyles&, const TextStyles&) = default;
};

// One row per style, in the order a format opens them: the name is the
// command-line option (after "--") and the remembered setting's key.
struct TextStyleInfo {
    bool TextStyles::*style;
    std::string_view name;
};

inline constexpr std::array<TextStyleInfo, 4> kTextStyles = {{
    {&TextStyles::bold, "bold"},
    {&TextStyles::italic, "italic"},
    {&TextStyles::underline, "underline"},
    {&TextStyles::strike, "strike"},
}};

// Where a format writes the styles.
enum class StylePlace {
    None,       // it has none (the user's template)
    AroundLine, // opened after each line's start and closed before its end
    AfterColor, // after every colour code: in the chat dialects a colour
                // code ends every style before it
};

// How a format spells the styles, each in the order of kTextStyles; a line's
// styles close in the reverse order, and a closing may be nothing where the
// line's end ends them anyway.
struct StyleSyntax {
    StylePlace place = StylePlace::None;
    std::array<std::string_view, 4> open{};
    std::array<std::string_view, 4> close{};
};

// What one request writes for its styles, made once from the format's syntax.
struct StyleTexts {
    std::string lineOpen;   // after each line's start, on a line with characters
    std::string lineClose;  // before that line's end
    std::string afterColor; // after each colour's opening

    bool Empty() const { return lineOpen.empty() && lineClose.empty() && afterColor.empty(); }
};

StyleTexts StyleTextsOf(const StyleSyntax& syntax, const TextStyles& styles);

inline bool AnyStyle(const TextStyles& styles) {
    return styles != TextStyles{};
}

} // namespace hueloom
