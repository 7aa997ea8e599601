#pragma once

#include "core/count_unit.h"
#include "core/gradient.h"

#include <QCoreApplication>
#include <QString>
#include <cstddef>

namespace hueloom {

// What the window says about the length of its output, in the interface
// language: numbers grouped as that language groups them, nouns in the plural
// form the number takes.
class LengthTexts {
    Q_DECLARE_TR_FUNCTIONS(hueloom::LengthTexts)

public:
    // "17,822 characters", "17,822 UTF-16 units", "17,822 bytes"
    static QString Length(std::size_t count, CountUnit unit = CountUnit::Characters);
    // " characters" after a number, in the form the number takes
    static QString UnitAfter(std::size_t count, CountUnit unit);
    // The unit as a choice of its own: "characters", "UTF-16 units", "bytes (UTF-8)"
    static QString UnitName(CountUnit unit);
    // The text of the status line: the length, then how many colours the
    // gradient has when that is more than two.
    static QString StatusText(const LengthPlan& plan);
    // What the status line is about, for a screen reader.
    static QString StatusDescription();

private:
    static QString LengthStatus(const LengthPlan& plan);
};

} // namespace hueloom
