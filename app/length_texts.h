#pragma once

#include "core/gradient.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <cstddef>

namespace hueloom {

// What the window says about the length of its output, in the interface
// language: numbers grouped as that language groups them, nouns in the plural
// form the number takes.
class LengthTexts {
    Q_DECLARE_TR_FUNCTIONS(hueloom::LengthTexts)

public:
    // The locale of the interface language, for numbers.
    static QLocale Locale();
    static QString Number(std::size_t value);
    // "17,822 characters"
    static QString Characters(std::size_t count);
    // " characters" after a number, in the form the number takes
    static QString CharactersAfter(std::size_t count);
    // The text of the status line: the length, then how many colours the
    // gradient has when that is more than two.
    static QString StatusText(const LengthPlan& plan);
    // What the status line is about, for a screen reader.
    static QString StatusDescription();

private:
    static QString LengthStatus(const LengthPlan& plan);
};

} // namespace hueloom
