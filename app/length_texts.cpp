#include "app/length_texts.h"

#include "platform/number_texts.h"

#include <climits>
#include <iterator>

namespace hueloom {
namespace {

// The plural form is chosen by an int; the largest counts all take the same form.
int PluralCount(std::size_t count) {
    return count > INT_MAX ? INT_MAX : static_cast<int>(count);
}

// What the window calls each unit, in the order of the units.
struct UnitTexts {
    const char* one;       // the length 1
    const char* many;      // any other length; %1 is the number, grouped as in 17,822
    const char* oneAfter;  // after the number 1, in a field that shows the number
    const char* manyAfter; // after any other number
    const char* name;      // the unit as a choice
};

constexpr UnitTexts kUnitTexts[] = {
    {QT_TRANSLATE_NOOP("hueloom::LengthTexts", "1 character"),
     //: %1 is the number, grouped as in 17,822.
     QT_TRANSLATE_N_NOOP("hueloom::LengthTexts", "%1 characters"),
     //: After the number 1, as in a field that shows "1 character".
     QT_TRANSLATE_NOOP("hueloom::LengthTexts", " character"),
     //: After a number, as in a field that shows "10,000 characters".
     QT_TRANSLATE_N_NOOP("hueloom::LengthTexts", " characters"),
     //: The unit as a choice in the Length limit dialog's list.
     QT_TRANSLATE_NOOP("hueloom::LengthTexts", "characters")},
    {QT_TRANSLATE_NOOP("hueloom::LengthTexts", "1 UTF-16 unit"),
     //: %1 is the number, grouped as in 17,822; a UTF-16 unit is what web forms count.
     QT_TRANSLATE_N_NOOP("hueloom::LengthTexts", "%1 UTF-16 units"),
     //: After the number 1, as in a field that shows "1 UTF-16 unit".
     QT_TRANSLATE_NOOP("hueloom::LengthTexts", " UTF-16 unit"),
     //: After a number, as in a field that shows "256 UTF-16 units".
     QT_TRANSLATE_N_NOOP("hueloom::LengthTexts", " UTF-16 units"),
     //: The unit as a choice in the Length limit dialog's list.
     QT_TRANSLATE_NOOP("hueloom::LengthTexts", "UTF-16 units")},
    {QT_TRANSLATE_NOOP("hueloom::LengthTexts", "1 byte"),
     //: %1 is the number, grouped as in 17,822.
     QT_TRANSLATE_N_NOOP("hueloom::LengthTexts", "%1 bytes"),
     //: After the number 1, as in a field that shows "1 byte".
     QT_TRANSLATE_NOOP("hueloom::LengthTexts", " byte"),
     //: After a number, as in a field that shows "512 bytes".
     QT_TRANSLATE_N_NOOP("hueloom::LengthTexts", " bytes"),
     //: The unit as a choice in the Length limit dialog's list.
     QT_TRANSLATE_NOOP("hueloom::LengthTexts", "bytes (UTF-8)")},
};
static_assert(std::size(kUnitTexts) == std::size(kCountUnits));

const UnitTexts& TextsOf(CountUnit unit) {
    return kUnitTexts[static_cast<std::size_t>(unit)];
}

} // namespace

QString LengthTexts::Length(std::size_t count, CountUnit unit) {
    const UnitTexts& texts = TextsOf(unit);
    // English has no plural rules in a translation of its own.
    if (count == 1) {
        return tr(texts.one);
    }
    return tr(texts.many, nullptr, PluralCount(count)).arg(NumberTexts::Number(count));
}

QString LengthTexts::UnitAfter(std::size_t count, CountUnit unit) {
    const UnitTexts& texts = TextsOf(unit);
    if (count == 1) {
        return tr(texts.oneAfter);
    }
    return tr(texts.manyAfter, nullptr, PluralCount(count));
}

QString LengthTexts::UnitName(CountUnit unit) {
    return tr(TextsOf(unit).name);
}

QString LengthTexts::StatusText(const LengthPlan& plan) {
    const std::size_t colors = plan.request.stops.size();
    if (colors <= 2) {
        return LengthStatus(plan);
    }
    //: %1 is the length part of the status line; %n the number of colours, 3 to 16.
    return tr("%1 · %n colors", nullptr, PluralCount(colors)).arg(LengthStatus(plan));
}

QString LengthTexts::LengthStatus(const LengthPlan& plan) {
    const QString length = Length(plan.length, plan.request.savings.countUnit);
    const std::optional<std::size_t> lengthLimit = plan.request.savings.limit;
    if (!lengthLimit) {
        return length;
    }
    const QString limit = NumberTexts::Number(*lengthLimit);
    if (!plan.Copies()) {
        //: %1 is the limit; %2 the length with one color, as in 12,345 characters.
        return tr("Does not fit into %1: even one color for the whole text takes %2")
            .arg(limit, Length(plan.OneColorLength(), plan.request.savings.countUnit));
    }
    if (plan.length > *lengthLimit) {
        //: %1 is the length, as in 17,822 characters; %2 how many over; %3 the limit.
        return tr("%1: %2 over the limit of %3")
            .arg(length, NumberTexts::Number(plan.length - *lengthLimit), limit);
    }
    if (plan.fitted && plan.fitting.step > 1) {
        //: %1 is the length, as in 9,874 characters; %n the step, at least 2.
        return tr("%1, fitted: one color every %n characters", nullptr, plan.fitting.step)
            .arg(length);
    }
    //: %1 is the length, as in 9,874 characters; %2 how many under; %3 the limit.
    return tr("%1, %2 under the limit of %3")
        .arg(length, NumberTexts::Number(*lengthLimit - plan.length), limit);
}

QString LengthTexts::StatusDescription() {
    return tr("Length of what Start copies");
}

} // namespace hueloom
