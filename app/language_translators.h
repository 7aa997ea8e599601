#pragma once

#include "res/languages.h"

#include <QTranslator>
#include <array>

namespace hueloom {

// Each interface language's translations, loaded once: of our texts from the
// program itself, of Qt's own (such as the question's Yes and No) from the
// system where it has them. Installing one language's takes every other's out.
class LanguageTranslators {
public:
    LanguageTranslators();

    void Install(const LanguageInfo& language);

private:
    struct Translators {
        QTranslator own;
        QTranslator qt;
    };
    // By the row of kLanguages.
    std::array<Translators, kLanguages.size()> m_translators;
};

} // namespace hueloom
