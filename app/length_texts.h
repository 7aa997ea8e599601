#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <cstddef>
#include <optional>

namespace hueloom {

// What the window says about the length of its output, in the interface
// language: numbers grouped as that language groups them, nouns in the plural
// form the number takes.
class LengthTexts {
    Q_DECLARE_TR_FUNCTIONS(LengthTexts)

public:
    // Where the output stands against its limit.
    struct Status {
        std::size_t length = 0;           // in characters (code points)
        std::optional<std::size_t> limit; // none when no limit is set
        bool fitted = false;              // fitting was asked for and a limit is set
        int step = 1;                     // the fitted step: one colour every `step` characters
        bool fits = true;                 // false when even one colour is over the limit
        std::size_t oneColorLength = 0;   // the length with one colour, when it does not fit
    };

    // The locale of the interface language, for numbers.
    static QLocale Locale();
    static QString Number(std::size_t value);
    // "17,822 characters"
    static QString Characters(std::size_t count);
    // The text of the status line.
    static QString StatusText(const Status& status);
    // What the status line is about, for a screen reader.
    static QString StatusDescription();
};

} // namespace hueloom
