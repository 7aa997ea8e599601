#include "app/length_texts.h"

#include <climits>

namespace hueloom {
namespace {

// The plural form is chosen by an int; the largest counts all take the same form.
int PluralCount(std::size_t count) {
    return count > INT_MAX ? INT_MAX : static_cast<int>(count);
}

} // namespace

QLocale LengthTexts::Locale() {
    //: The locale whose digit grouping the length numbers take (17,822 or 17 822).
    return QLocale(tr("en_US"));
}

QString LengthTexts::Number(std::size_t value) {
    return Locale().toString(static_cast<qulonglong>(value));
}

QString LengthTexts::Characters(std::size_t count) {
    // English has no plural rules in a translation of its own.
    if (count == 1) {
        return tr("1 character");
    }
    //: %1 is the number, grouped as in 17,822.
    return tr("%1 characters", nullptr, PluralCount(count)).arg(Number(count));
}

QString LengthTexts::CharactersAfter(std::size_t count) {
    if (count == 1) {
        //: After the number 1, as in a field that shows "1 character".
        return tr(" character");
    }
    //: After a number, as in a field that shows "10,000 characters".
    return tr(" characters", nullptr, PluralCount(count));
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
    const QString length = Characters(plan.length);
    const std::optional<std::size_t> lengthLimit = plan.request.savings.limit;
    if (!lengthLimit) {
        return length;
    }
    const QString limit = Number(*lengthLimit);
    if (!plan.Copies()) {
        //: %1 is the limit; %2 the length with one color, as in 12,345 characters.
        return tr("Does not fit into %1: even one color for the whole text takes %2")
            .arg(limit, Characters(plan.OneColorLength()));
    }
    if (plan.length > *lengthLimit) {
        //: %1 is the length, as in 17,822 characters; %2 how many over; %3 the limit.
        return tr("%1: %2 over the limit of %3")
            .arg(length, Number(plan.length - *lengthLimit), limit);
    }
    if (plan.fitted && plan.fitting.step > 1) {
        //: %1 is the length, as in 9,874 characters; %n the step, at least 2.
        return tr("%1, fitted: one color every %n characters", nullptr, plan.fitting.step)
            .arg(length);
    }
    //: %1 is the length, as in 9,874 characters; %2 how many under; %3 the limit.
    return tr("%1, %2 under the limit of %3")
        .arg(length, Number(*lengthLimit - plan.length), limit);
}

QString LengthTexts::StatusDescription() {
    return tr("Length of what Start copies");
}

} // namespace hueloom
