#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <cstddef>

namespace hueloom {

// Numbers as the interface language writes them: the window's lengths and
// limits, the view's caption and the contrast figures all group their digits
// the same way (17,822 or 17 822).
class NumberTexts {
    Q_DECLARE_TR_FUNCTIONS(hueloom::NumberTexts)

public:
    // The locale of the interface language, for numbers.
    static QLocale Locale();
    static QString Number(std::size_t value);
};

} // namespace hueloom
