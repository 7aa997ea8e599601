/*
 * Builds the strings that open and close a request's styles, walking kTextStyles forwards to open
 * and backwards to close, so that the innermost style closes first.
 */
#include "core/text_styles.h"

namespace hueloom {

StyleTexts StyleTextsOf(const StyleSyntax& syntax, const TextStyles& styles) {
    StyleTexts texts;
    if (syntax.place == StylePlace::None) {
        return texts;
    }
    std::string& opening =
        syntax.place == StylePlace::AfterColor ? texts.afterColor : texts.lineOpen;
    for (std::size_t i = 0; i < kTextStyles.size(); ++i) {
        if (styles.*kTextStyles[i].style) {
            opening += syntax.open[i];
        }
    }
    // The test comes before the decrement, so i runs from 3 down to 0.
    for (std::size_t i = kTextStyles.size(); i-- > 0;) {
        if (styles.*kTextStyles[i].style && syntax.place == StylePlace::AroundLine) {
            texts.lineClose += syntax.close[i];
        }
    }
    return texts;
}

} // namespace hueloom
