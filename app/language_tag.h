#pragma once

#include <QString>

namespace hueloom {

// The values of the main window's language record.
inline constexpr const char* kEnglishTag = "ENGLISH";
inline constexpr const char* kRussianTag = "RUSSIA";

inline bool IsRussian(const QString& language) {
    return language == QLatin1String(kRussianTag);
}

} // namespace hueloom
