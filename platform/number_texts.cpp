#include "platform/number_texts.h"

namespace hueloom {

QLocale NumberTexts::Locale() {
    //: The locale whose digit grouping the numbers take (17,822 or 17 822).
    const QString name = tr("en_US");
    // Made again only when the language changes: the status line writes its
    // numbers on every key, and a locale found by its name is dear.
    thread_local QString madeFor;
    thread_local QLocale locale;
    if (name != madeFor) {
        locale = QLocale(name);
        madeFor = name;
    }
    return locale;
}

QString NumberTexts::Number(std::size_t value) {
    return Locale().toString(static_cast<qulonglong>(value));
}

} // namespace hueloom
