#include "platform/number_texts.h"

namespace hueloom {

QLocale NumberTexts::Locale() {
    //: The locale whose digit grouping the numbers take (17,822 or 17 822).
    return QLocale(tr("en_US"));
}

QString NumberTexts::Number(std::size_t value) {
    return Locale().toString(static_cast<qulonglong>(value));
}

} // namespace hueloom
