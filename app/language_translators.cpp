#include "app/language_translators.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace hueloom {

// Without Qt's own texts those buttons stay in English; without ours the
// program is broken, which it says.
LanguageTranslators::LanguageTranslators() {
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        const LanguageInfo& language = kLanguages[i];
        if (language.translation &&
            !m_translators[i].own.load(QString::fromLatin1(language.translation))) {
            qWarning("The %s translation is missing from the program.", language.menuText);
        }
        if (language.qtLocale) {
            (void)m_translators[i].qt.load(QLocale(QString::fromLatin1(language.qtLocale)),
                                           QStringLiteral("qtbase"), QStringLiteral("_"),
                                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        }
    }
}

// Every step also when the language does not change: its translations in,
// every other one out. Qt then posts a LanguageChange to every window.
void LanguageTranslators::Install(const LanguageInfo& language) {
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        for (QTranslator* translator : {&m_translators[i].own, &m_translators[i].qt}) {
            QCoreApplication::removeTranslator(translator);
            if (&kLanguages[i] == &language && kLanguages[i].translation) {
                QCoreApplication::installTranslator(translator);
            }
        }
    }
}

} // namespace hueloom
