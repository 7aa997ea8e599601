#pragma once

#include <QStringList>
#include <initializer_list>

namespace hueloom::testing {

// Texts written as UTF-8 literals.
inline QStringList Texts(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts) {
        list << QString::fromUtf8(text);
    }
    return list;
}

} // namespace hueloom::testing
