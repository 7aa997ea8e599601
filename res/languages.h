#pragma once

#include "res/templates.h"

#include <array>
#include <string_view>

namespace hueloom {

// One row per interface language, from which everything that names a
// language is derived: its item of Settings > Language, the value of the main
// window's language record, the name it is remembered by, its translations,
// its help file and its About box. The first is the language of the code's
// own texts, which needs no translation.
struct LanguageInfo {
    const char* tag;              // the language record: "ENGLISH", "RUSSIA"
    std::string_view settingName; // what the settings file holds
    int command;
    const char* menuText;              // menu texts stay English
    const char* translation = nullptr; // the embedded translation of our texts
    const char* qtLocale = nullptr;    // the locale of Qt's own texts (Yes, No), where installed
    const char* helpFile = nullptr;    // in the program's help folder
    const DialogTemplate* about = nullptr;
};

inline constexpr std::array<LanguageInfo, 2> kLanguages = {{
    {"ENGLISH", "english", kEnglishCommand, "English", nullptr, nullptr, "Hueloom_Eng.HLP",
     &kAboutEnglishTemplate},
    {"RUSSIA", "russian", kRussianCommand, "Russian", ":/i18n/hueloom_ru.qm", "ru",
     "Hueloom_Rus.HLP", &kAboutRussianTemplate},
}};

// The row whose record is `tag`; the first for any other text.
const LanguageInfo& LanguageTagged(std::string_view tag);

} // namespace hueloom
