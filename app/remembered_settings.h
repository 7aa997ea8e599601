#pragma once

#include "core/rgb.h"
#include "platform/settings_store.h"

#include <QLatin1StringView>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace hueloom {

// The names under which the program remembers its choices.
namespace setting_keys {
inline constexpr QLatin1StringView kLanguage("language");
inline constexpr QLatin1StringView kFormat("format");
inline constexpr QLatin1StringView kSpace("space");
inline constexpr QLatin1StringView kMirror("mirror");
inline constexpr QLatin1StringView kMerge("merge");
inline constexpr QLatin1StringView kPlainBlanks("plainBlanks");
inline constexpr QLatin1StringView kKeepSpaces("keepSpaces");
inline constexpr QLatin1StringView kLimit("limit");
inline constexpr QLatin1StringView kFit("fit");
inline constexpr QLatin1StringView kCountUnit("countUnit");
inline constexpr QLatin1StringView kFormattedCopy("formattedCopy");
inline constexpr QLatin1StringView kPictureCopy("pictureCopy");
inline constexpr QLatin1StringView kPictureScale("pictureScale");
inline constexpr QLatin1StringView kPictureTransparent("pictureTransparent");
inline constexpr QLatin1StringView kPictureFit("pictureFit");
inline constexpr QLatin1StringView kPictureMaxWidth("pictureMaxWidth");
inline constexpr QLatin1StringView kPictureMaxHeight("pictureMaxHeight");
inline constexpr QLatin1StringView kPictureMaxKilobytes("pictureMaxKilobytes");
// The folder of the file Save As wrote last.
inline constexpr QLatin1StringView kSaveFolder("saveFolder");
// The colours and the direction are kept only while this is on.
inline constexpr QLatin1StringView kRememberColors("rememberColors");
inline constexpr QLatin1StringView kFirstColor("firstColor");
inline constexpr QLatin1StringView kLastColor("lastColor");
inline constexpr QLatin1StringView kBackgroundColor("backgroundColor");
// The stops between those two, in order, as "RRGGBB,RRGGBB"; empty for none.
inline constexpr QLatin1StringView kMiddleColors("middleColors");
// Settings > Readability.
inline constexpr QLatin1StringView kMinContrast("minContrast");
inline constexpr QLatin1StringView kMarkHardToRead("markHardToRead");
inline constexpr QLatin1StringView kDarken("darken");
inline constexpr QLatin1StringView kDirection("direction");
} // namespace setting_keys

// Each reader gives nothing when the key is missing or holds anything but what
// its writer writes, so that a damaged or hostile file reads as the defaults.

// "true" or "false".
std::optional<bool> ReadFlag(const SettingsStore& store, QLatin1StringView key);
void WriteFlag(SettingsStore& store, QLatin1StringView key, bool on);

// One of `names`, given as its index.
std::optional<std::size_t> ReadChoice(const SettingsStore& store, QLatin1StringView key,
                                      std::span<const std::string_view> names);
void WriteChoice(SettingsStore& store, QLatin1StringView key, std::string_view name);

// A whole number from `least` to `most`, in decimal digits.
std::optional<int> ReadNumber(const SettingsStore& store, QLatin1StringView key, int least,
                              int most);
void WriteNumber(SettingsStore& store, QLatin1StringView key, int number);

// The absolute path of a folder that exists.
std::optional<QString> ReadFolder(const SettingsStore& store, QLatin1StringView key);

// Six upper-case hex digits, as the hex fields show a colour.
std::optional<Rgb> ReadColor(const SettingsStore& store, QLatin1StringView key);
void WriteColor(SettingsStore& store, QLatin1StringView key, Rgb color);

// Up to `most` colours between commas, each as WriteColor writes one; a
// missing key is no colours.
std::optional<std::vector<Rgb>> ReadColors(const SettingsStore& store, QLatin1StringView key,
                                           std::size_t most);
void WriteColors(SettingsStore& store, QLatin1StringView key, std::span<const Rgb> colors);

} // namespace hueloom
