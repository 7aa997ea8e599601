/*
 * Loads the main window's choices from the settings store at construction and writes each one back
 * when its setter is called. Choices from a fixed list are stored by name and found again by
 * index, so the name lists must follow the order of their tables. The kept language and colours
 * stay as they were read: later calls change the store, not those two.
 */
#include "app/remembered_choices.h"

#include "app/remembered_settings.h"
#include "core/stop_gradient.h"

#include <array>
#include <span>
#include <string_view>

namespace hueloom {

namespace {

// Entry i names kColorSpaces[i], which lets ReadChoices use the index it gets back on that table.
std::array<std::string_view, kColorSpaces.size()> SpaceNames() {
    std::array<std::string_view, kColorSpaces.size()> names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = ColorSpaceName(kColorSpaces[i]);
    }
    return names;
}

std::array<std::string_view, kLanguages.size()> LanguageSettingNames() {
    std::array<std::string_view, kLanguages.size()> names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = kLanguages[i].settingName;
    }
    return names;
}

std::vector<std::string_view> DirectionNames() {
    std::vector<std::string_view> names;
    for (const DirectionInfo& row : Directions()) {
        names.push_back(row.name);
    }
    return names;
}

} // namespace

RememberedChoices::RememberedChoices(SettingsStore& settings) : m_settings(settings) {
    ReadChoices();
    ReadPicture();
    // Depends on ReadChoices having run, since that is what sets rememberColors.
    if (m_choices.rememberColors) {
        ReadKeptColors();
    }
}

void RememberedChoices::ReadChoices() {
    using namespace setting_keys;
    // The pointer goes into the kLanguages table, so nothing is owned; a name not in the table
    // leaves it null.
    if (const auto language = ReadChoice(m_settings, kLanguage, LanguageSettingNames())) {
        m_keptLanguage = &kLanguages[*language];
    }
    if (const auto space = ReadChoice(m_settings, kSpace, SpaceNames())) {
        m_choices.space = kColorSpaces[*space];
    }
    m_choices.mirror = ReadFlag(m_settings, kMirror).value_or(false);
    m_choices.rememberColors = ReadFlag(m_settings, kRememberColors).value_or(false);
    m_choices.saveFolder = ReadFolder(m_settings, kSaveFolder).value_or(QString());
}

// Each value that does not read back whole keeps its default.
void RememberedChoices::ReadPicture() {
    using namespace setting_keys;
    PictureChoice& choice = m_choices.picture;
    choice.scale = ReadNumber(m_settings, kPictureScale, 1, 3).value_or(choice.scale);
    choice.transparent = ReadFlag(m_settings, kPictureTransparent).value_or(choice.transparent);
    choice.fit = ReadFlag(m_settings, kPictureFit).value_or(choice.fit);
    // Width and height fall back separately: a bad width leaves a good height in force.
    choice.maxPixels =
        QSize(ReadNumber(m_settings, kPictureMaxWidth, 1, PictureDialog::kMostPixels)
                  .value_or(choice.maxPixels.width()),
              ReadNumber(m_settings, kPictureMaxHeight, 1, PictureDialog::kMostPixels)
                  .value_or(choice.maxPixels.height()));
    choice.maxKilobytes =
        ReadNumber(m_settings, kPictureMaxKilobytes, 1, PictureDialog::kMostKilobytes)
            .value_or(choice.maxKilobytes);
}

// Kept colours and direction replace the defaults only when all of them read
// back whole.
void RememberedChoices::ReadKeptColors() {
    using namespace setting_keys;
    const auto first = ReadColor(m_settings, kFirstColor);
    const auto last = ReadColor(m_settings, kLastColor);
    const auto background = ReadColor(m_settings, kBackgroundColor);
    const auto direction = ReadChoice(m_settings, kDirection, DirectionNames());
    // Two fewer than kMaxStops, since the first and last stops have keys of their own. An empty
    // value gives an empty list here, not a failure, so a two-colour gradient passes the test
    // below.
    const auto middle = ReadColors(m_settings, kMiddleColors, kMaxStops - 2);
    if (!first || !last || !background || !direction || !middle) {
        return;
    }
    // The stops are put together in gradient order: the first, then say two middle ones, then the
    // last, four in all.
    KeptColors kept{{*first}, *background, Directions()[*direction].direction};
    kept.stops.insert(kept.stops.end(), middle->begin(), middle->end());
    kept.stops.push_back(*last);
    m_keptColors = std::move(kept);
}

// Only the store changes; keptLanguage still gives what was read at the start.
void RememberedChoices::SetLanguage(const LanguageInfo& language) {
    WriteChoice(m_settings, setting_keys::kLanguage, language.settingName);
}

void RememberedChoices::SetSpace(ColorSpace space) {
    m_choices.space = space;
    WriteChoice(m_settings, setting_keys::kSpace, ColorSpaceName(space));
}

void RememberedChoices::SetMirror(bool on) {
    m_choices.mirror = on;
    WriteFlag(m_settings, setting_keys::kMirror, on);
}

void RememberedChoices::SetRememberColors(bool on) {
    using namespace setting_keys;
    m_choices.rememberColors = on;
    WriteFlag(m_settings, kRememberColors, on);
    // Turning it on writes the flag alone; colours are not stored until KeepColors is called.
    if (!on) {
        for (const QLatin1StringView key :
             {kFirstColor, kLastColor, kBackgroundColor, kDirection, kMiddleColors}) {
            m_settings.Remove(key);
        }
    }
}

// `stops` must hold at least the first and last colour: front and back are taken without a test,
// and the middle count is the size less two.
void RememberedChoices::KeepColors(const std::vector<Rgb>& stops, Rgb background,
                                   std::optional<GradientDirection> direction) {
    using namespace setting_keys;
    if (!m_choices.rememberColors) {
        return;
    }
    WriteColor(m_settings, kFirstColor, stops.front());
    WriteColor(m_settings, kLastColor, stops.back());
    // A two-colour gradient keeps the file as it always was.
    if (stops.size() == 2) {
        // Left in place, the middle colours of an earlier gradient would be read back between the
        // new first and last ones.
        m_settings.Remove(kMiddleColors);
    } else {
        // Four stops give subspan(1, 2), that is stops 1 and 2.
        WriteColors(m_settings, kMiddleColors, std::span(stops).subspan(1, stops.size() - 2));
    }
    WriteColor(m_settings, kBackgroundColor, background);
    if (direction) {
        // The enum's value serves as a row number, so the rows of Directions() must keep the
        // enum's order.
        WriteChoice(m_settings, kDirection,
                    Directions()[static_cast<std::size_t>(*direction)].name);
    }
}

void RememberedChoices::SetSaveFolder(const QString& folder) {
    m_choices.saveFolder = folder;
    m_settings.SetValue(setting_keys::kSaveFolder, folder);
}

void RememberedChoices::SetPicture(const PictureChoice& picture) {
    using namespace setting_keys;
    m_choices.picture = picture;
    WriteNumber(m_settings, kPictureScale, picture.scale);
    WriteFlag(m_settings, kPictureTransparent, picture.transparent);
    WriteFlag(m_settings, kPictureFit, picture.fit);
    WriteNumber(m_settings, kPictureMaxWidth, picture.maxPixels.width());
    WriteNumber(m_settings, kPictureMaxHeight, picture.maxPixels.height());
    WriteNumber(m_settings, kPictureMaxKilobytes, picture.maxKilobytes);
}

} // namespace hueloom
