/*
 * Scans the language table by tag text; the returned row has static lifetime.
 */
#include "res/languages.h"

namespace hueloom {

const LanguageInfo& LanguageTagged(std::string_view tag) {
    for (const LanguageInfo& language : kLanguages) {
        if (tag == language.tag) {
            return language;
        }
    }
    return kLanguages.front();
}

} // namespace hueloom
