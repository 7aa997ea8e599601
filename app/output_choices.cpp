/*
 * Keeps the output and length choices in step in three places: the menu's marks, this object's
 * fields and the settings store. A user's click runs a slot that updates the field and writes the
 * setting, while remembered or given choices go the other way, from the values to the marks, with
 * nothing written. That split rests on which signal an item is connected to, since a mark set by
 * code emits toggled but not triggered. The constructor connects the items before anything is read
 * back, so the readers block the signals of items that listen to toggled.
 */
#include "app/output_choices.h"

#include "app/length_limit_dialog.h"
#include "app/remembered_settings.h"
#include "platform/menu_template.h"
#include "res/control_ids.h"

#include <QAction>
#include <QMenuBar>
#include <QSignalBlocker>
#include <vector>

namespace hueloom {
namespace {

// The formats of Settings > Output, in the order of its items.
std::vector<OutputFormatId> OfferedFormats() {
    std::vector<OutputFormatId> formats;
    for (const OutputFormatInfo& format : kOutputFormats) {
        if (format.menuText != nullptr) {
            formats.push_back(format.id);
        }
    }
    return formats;
}

// The names the window's formats are remembered by, in the order of the items.
std::vector<std::string_view> OutputFormatNames() {
    std::vector<std::string_view> names;
    for (const OutputFormatId format : OfferedFormats()) {
        names.push_back(InfoOf(format).name);
    }
    return names;
}

// The names the units are remembered by, in the order of the units.
std::vector<std::string_view> CountUnitNames() {
    // Position i here must stay that of kCountUnits[i], as ReadRememberedLength uses the position
    // found in this list to index that table.
    std::vector<std::string_view> names;
    for (const CountUnitInfo& unit : kCountUnits) {
        names.push_back(unit.name);
    }
    return names;
}

// The check items of the savings, each with the option it sets and the key it
// is remembered by.
struct SavingItem {
    int command;
    bool Savings::*option;
    QLatin1StringView key;
};

// One row serves the connecting, the marking, the writing and the reading back of a saving, so a
// new check item needs just its row here.
constexpr SavingItem kSavingItems[] = {
    {kMergeEqualColorsCommand, &Savings::merge, setting_keys::kMerge},
    {kBlanksUncoloredCommand, &Savings::plainBlanks, setting_keys::kPlainBlanks},
    {kKeepSpacesCommand, &Savings::keepSpaces, setting_keys::kKeepSpaces},
    {kFitToLimitCommand, &Savings::fit, setting_keys::kFit},
};

} // namespace

// The window is the QObject parent and so deletes this object.
OutputChoices::OutputChoices(QMenuBar* menu, SettingsStore& settings, QWidget* window)
    : QObject(window), m_menu(menu), m_settings(settings), m_window(window) {
    for (const OutputFormatId format : OfferedFormats()) {
        // triggered comes from the user's click and not from setChecked, so marking the remembered
        // format does not write it again.
        connect(FindCommand(menu, OutputCommandOf(format)), &QAction::triggered, this,
                [this, format] { OnOutputFormat(format); });
    }
    // toggled also fires on setChecked, so code that marks this item or the picture item must
    // block its signals first.
    connect(FindCommand(menu, kFormattedCopyCommand), &QAction::toggled, this,
            &OutputChoices::OnFormattedCopy);
    connect(FindCommand(menu, kPictureCopyCommand), &QAction::toggled, this,
            &OutputChoices::OnPictureCopy);
    for (const SavingItem& item : kSavingItems) {
        // Capturing the row by reference is sound because kSavingItems has static storage and
        // outlives every connection.
        connect(FindCommand(menu, item.command), &QAction::triggered, this,
                [this, &item] { OnSavingToggled(item.option, item.key); });
    }
    connect(FindCommand(menu, kLengthLimitCommand), &QAction::triggered, this,
            &OutputChoices::OnLengthLimit);
}

// The menu's group keeps the mark on the chosen item.
void OutputChoices::OnOutputFormat(OutputFormatId format) {
    m_format = format;
    WriteChoice(m_settings, setting_keys::kFormat, InfoOf(format).name);
    OfferHtmlItems();
    emit changed();
}

void OutputChoices::OnFormattedCopy(bool on) {
    m_formattedCopy = on;
    WriteFlag(m_settings, setting_keys::kFormattedCopy, on);
    emit changed();
}

void OutputChoices::OnPictureCopy(bool on) {
    m_pictureCopy = on;
    WriteFlag(m_settings, setting_keys::kPictureCopy, on);
}

// Takes over the marks of all the savings but writes only the one clicked, so savings set through
// SetSavings stay unwritten until the user toggles them. The limit and its unit are left as they
// are.
void OutputChoices::OnSavingToggled(bool Savings::*option, QLatin1StringView key) {
    for (const SavingItem& item : kSavingItems) {
        m_savings.*item.option = FindCommand(m_menu, item.command)->isChecked();
    }
    WriteFlag(m_settings, key, m_savings.*option);
    emit changed();
}

void OutputChoices::OnLengthLimit() {
    // The box opens with the current limit and unit; leaving it without accepting changes and
    // writes nothing.
    LengthLimitDialog dialog(m_savings.limit, m_savings.countUnit, m_window);
    if (dialog.exec() == QDialog::Accepted) {
        m_savings.limit = dialog.Limit();
        m_savings.countUnit = dialog.Unit();
        // No limit is remembered as 0.
        WriteNumber(m_settings, setting_keys::kLimit,
                    static_cast<int>(m_savings.limit.value_or(0)));
        WriteChoice(m_settings, setting_keys::kCountUnit, InfoOf(m_savings.countUnit).name);
        emit changed();
    }
}

// Keep spaces and the formatted copy act on the HTML formats alone, so they
// are offered for them alone.
void OutputChoices::OfferHtmlItems() {
    const bool html = InfoOf(m_format).html;
    // Disabling an item keeps its mark and its field, so the choice is back when an HTML format is
    // chosen again. formattedCopy() can therefore be true while the format is not HTML.
    FindCommand(m_menu, kKeepSpacesCommand)->setEnabled(html);
    FindCommand(m_menu, kFormattedCopyCommand)->setEnabled(html);
}

// Replaces the savings as a whole, limit and unit included. setChecked does not emit triggered, so
// OnSavingToggled stays out of it: nothing is written, and one changed() covers all the items.
void OutputChoices::SetSavings(const Savings& savings) {
    m_savings = savings;
    for (const SavingItem& item : kSavingItems) {
        FindCommand(m_menu, item.command)->setChecked(savings.*item.option);
    }
    emit changed();
}

// Choices that do not read back keep their defaults, and no changed() is sent from here.
void OutputChoices::ReadRememberedOutput() {
    if (const auto format = ReadChoice(m_settings, setting_keys::kFormat, OutputFormatNames())) {
        // The position counts offered formats only, so it must index OfferedFormats() and not
        // kOutputFormats: if the table's second format had no menu text, position 1 would be its
        // third.
        m_format = OfferedFormats()[*format];
        FindCommand(m_menu, OutputCommandOf(m_format))->setChecked(true);
        OfferHtmlItems();
    }
    if (ReadFlag(m_settings, setting_keys::kFormattedCopy).value_or(false)) {
        QAction* item = FindCommand(m_menu, kFormattedCopyCommand);
        // Unblocked, setChecked would run OnFormattedCopy, which writes the setting back and emits
        // changed(). As the slot is kept from running, the field is set by hand below.
        const QSignalBlocker quiet(item);
        item->setChecked(true);
        m_formattedCopy = true;
    }
    if (ReadFlag(m_settings, setting_keys::kPictureCopy).value_or(false)) {
        QAction* item = FindCommand(m_menu, kPictureCopyCommand);
        const QSignalBlocker quiet(item);
        item->setChecked(true);
        m_pictureCopy = true;
    }
}

// Each saving that does not read back whole stays off.
void OutputChoices::ReadRememberedLength() {
    Savings savings;
    for (const SavingItem& item : kSavingItems) {
        savings.*item.option = ReadFlag(m_settings, item.key).value_or(false);
    }
    // A stored 0, a missing number and one outside 0 to kMaxLimit all end as 0 here, which leaves
    // the limit empty.
    if (const int limit =
            ReadNumber(m_settings, setting_keys::kLimit, 0, LengthLimitDialog::kMaxLimit)
                .value_or(0);
        limit > 0) {
        savings.limit = static_cast<std::size_t>(limit);
    }
    if (const auto unit = ReadChoice(m_settings, setting_keys::kCountUnit, CountUnitNames())) {
        savings.countUnit = kCountUnits[*unit].id;
    }
    SetSavings(savings);
}

} // namespace hueloom
