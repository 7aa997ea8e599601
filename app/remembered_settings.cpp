/*
 * Turns typed values into the strings a settings store holds, and back. Flags go through the
 * choice functions, and colour lists use the same six-digit test as single colours. The readers
 * test the stored text before they give a value and return nullopt when it fails, so the caller
 * picks the default; the writers store what they are given without a check.
 */
#include "app/remembered_settings.h"

#include "platform/colors.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <array>

namespace hueloom {

namespace {

// The length is passed along because a string_view need not end in a null.
QString Text(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// Passes "FFA500" but neither "ffa500" nor "#FFA500".
bool IsUpperHexColor(const QString& text) {
    static const QRegularExpression kSixDigits(QStringLiteral("^[0-9A-F]{6}$"));
    return kSixDigits.match(text).hasMatch();
}

} // namespace

std::optional<bool> ReadFlag(const SettingsStore& store, QLatin1StringView key) {
    // The order matters: index 1 has to be "true" for the comparison below.
    constexpr std::array<std::string_view, 2> kFlags = {"false", "true"};
    const std::optional<std::size_t> flag = ReadChoice(store, key, kFlags);
    if (!flag) {
        return std::nullopt;
    }
    return *flag == 1;
}

void WriteFlag(SettingsStore& store, QLatin1StringView key, bool on) {
    WriteChoice(store, key, on ? "true" : "false");
}

std::optional<std::size_t> ReadChoice(const SettingsStore& store, QLatin1StringView key,
                                      std::span<const std::string_view> names) {
    const QString value = store.Value(key);
    for (std::size_t index = 0; index < names.size(); ++index) {
        // Compared exactly, case included, so "True" does not match "true".
        if (value == Text(names[index])) {
            return index;
        }
    }
    return std::nullopt;
}

void WriteChoice(SettingsStore& store, QLatin1StringView key, std::string_view name) {
    store.SetValue(key, Text(name));
}

std::optional<int> ReadNumber(const SettingsStore& store, QLatin1StringView key, int least,
                              int most) {
    // Ten digits hold every int; read as 64 bits so that none of them overflows.
    static const QRegularExpression kDigits(QStringLiteral("^[0-9]{1,10}$"));
    const QString value = store.Value(key);
    if (!kDigits.match(value).hasMatch()) {
        return std::nullopt;
    }
    const qlonglong number = value.toLongLong();
    // Tested before the cast: "4294967297" would wrap to 1 in a 32-bit int, but as 64 bits it is
    // above any `most`.
    if (number < least || number > most) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

void WriteNumber(SettingsStore& store, QLatin1StringView key, int number) {
    store.SetValue(key, QString::number(number));
}

std::optional<QString> ReadFolder(const SettingsStore& store, QLatin1StringView key) {
    const QString path = store.Value(key);
    // The disk is asked at each read, so a folder deleted since it was stored gives nothing.
    if (path.isEmpty() || !QDir::isAbsolutePath(path) || !QFileInfo(path).isDir()) {
        return std::nullopt;
    }
    return path;
}

std::optional<Rgb> ReadColor(const SettingsStore& store, QLatin1StringView key) {
    const QString value = store.Value(key);
    if (!IsUpperHexColor(value)) {
        return std::nullopt;
    }
    return ParseHexColor(value.toStdString());
}

void WriteColor(SettingsStore& store, QLatin1StringView key, Rgb color) {
    store.SetValue(key, HexText(color));
}

std::optional<std::vector<Rgb>> ReadColors(const SettingsStore& store, QLatin1StringView key,
                                           std::size_t most) {
    const QString value = store.Value(key);
    std::vector<Rgb> colors;
    // Splitting an empty string gives one empty item, which would fail the hex test, so this case
    // is handled first.
    if (value.isEmpty()) {
        return colors;
    }
    const QStringList items = value.split(QLatin1Char(','));
    if (static_cast<std::size_t>(items.size()) > most) {
        return std::nullopt;
    }
    for (const QString& item : items) {
        // One bad item refuses the whole list: "FF0000,,00FF00" splits into three, and the empty
        // one fails.
        if (!IsUpperHexColor(item)) {
            return std::nullopt;
        }
        colors.push_back(ParseHexColor(item.toStdString()));
    }
    return colors;
}

// An empty span stores an empty string, which ReadColors gives back as an empty list.
void WriteColors(SettingsStore& store, QLatin1StringView key, std::span<const Rgb> colors) {
    QStringList items;
    for (const Rgb color : colors) {
        items.push_back(HexText(color));
    }
    store.SetValue(key, items.join(QLatin1Char(',')));
}

} // namespace hueloom
