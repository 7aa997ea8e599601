/*
 * Holds the contrast threshold and the mark and darken switches, and keeps them in step with the
 * menu and the settings store. Remembered values are read once, in the constructor; from then on a
 * command's handler updates its field, writes the setting and emits Changed. The const getters
 * turn the fields into optional values, where an empty one means that the feature is off.
 */
#include "app/readability_choices.h"

#include "app/contrast_dialog.h"
#include "app/remembered_settings.h"
#include "platform/colors.h"
#include "platform/menu_template.h"
#include "platform/number_texts.h"
#include "res/control_ids.h"

#include <QMenuBar>
#include <QRegularExpression>

namespace hueloom {
namespace {

// A ratio as the file keeps it: "4.5", whatever the interface language.
std::optional<double> ReadRatio(const SettingsStore& store, QLatin1StringView key) {
    // One or two digits, then at most one decimal: "4.5" and "3" match, "4,5" and "4.55" do not.
    static const QRegularExpression kRatio(QStringLiteral("^[0-9]{1,2}(\\.[0-9])?$"));
    const QString value = store.Value(key);
    if (!kRatio.match(value).hasMatch()) {
        return std::nullopt;
    }
    const double ratio = value.toDouble();
    // The pattern admits anything from 0 to 99.9, so the limits need a test of their own.
    if (ratio < kLowestContrast || ratio > kHighestContrast) {
        return std::nullopt;
    }
    return ratio;
}

QString RatioText(double ratio) {
    //: A contrast ratio; %1 is the number with one decimal, as in 4.5.
    return ReadabilityChoices::tr("%1:1").arg(
        NumberTexts::Locale().toString(CutToOneDecimal(ratio), 'f', 1));
}

} // namespace

ReadabilityChoices::ReadabilityChoices(QMenuBar* menu, SettingsStore& settings, QWidget* window)
    : QObject(window), m_menu(menu), m_settings(settings), m_window(window) {
    FindCommand(m_menu, kMarkHardToReadCommand)->setCheckable(true);
    FindCommand(m_menu, kDarkenCommand)->setCheckable(true);
    ReadRemembered();
    connect(FindCommand(m_menu, kContrastCommand), &QAction::triggered, this,
            &ReadabilityChoices::OnContrast);
    connect(FindCommand(m_menu, kMarkHardToReadCommand), &QAction::triggered, this,
            &ReadabilityChoices::OnMark);
    connect(FindCommand(m_menu, kDarkenCommand), &QAction::triggered, this,
            &ReadabilityChoices::OnDarken);
}

void ReadabilityChoices::ReadRemembered() {
    m_threshold = ReadRatio(m_settings, setting_keys::kMinContrast).value_or(kDefaultMinContrast);
    m_mark = ReadFlag(m_settings, setting_keys::kMarkHardToRead).value_or(false);
    m_darken = ReadFlag(m_settings, setting_keys::kDarken).value_or(false);
    // setChecked does not emit triggered, so restoring the ticks neither writes the settings nor
    // emits Changed.
    FindCommand(m_menu, kMarkHardToReadCommand)->setChecked(m_mark);
    FindCommand(m_menu, kDarkenCommand)->setChecked(m_darken);
}

std::optional<double> ReadabilityChoices::MarkBelow() const {
    return m_mark ? std::optional(m_threshold) : std::nullopt;
}

std::optional<Readability> ReadabilityChoices::ReadableOn(Rgb background) const {
    return m_darken ? std::optional(Readability{background, m_threshold}) : std::nullopt;
}

// A count of zero adds no piece, so the separator shows only when both counts are above zero.
QString ReadabilityChoices::StatusNote(const Legibility& legibility, Rgb background) const {
    QStringList pieces;
    if (legibility.darkened > 0) {
        //: In the status line; %1 is how many characters Darken to be readable changed.
        pieces << tr("%1 darkened").arg(NumberTexts::Number(legibility.darkened));
    }
    if (legibility.below > 0) {
        //: In the status line; %1 is how many characters, %2 the background's hex,
        //: %3 the lowest contrast ratio, as in 1.6:1.
        pieces << tr("%1 hard to read on %2 (lowest %3)")
                      .arg(NumberTexts::Number(legibility.below), HexText(background),
                           RatioText(legibility.lowest));
    }
    return pieces.join(QStringLiteral(" · "));
}

QString ReadabilityChoices::StatusNoteDescription() {
    return tr("Characters hard to read on the background");
}

void ReadabilityChoices::OnContrast() {
    ContrastDialog dialog(m_threshold, m_window);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    m_threshold = dialog.Threshold();
    // QString::number writes a point in any locale and 'f', 1 gives one decimal, so 3 is stored as
    // "3.0", a form ReadRatio matches.
    m_settings.SetValue(setting_keys::kMinContrast, QString::number(m_threshold, 'f', 1));
    emit Changed();
}

void ReadabilityChoices::OnMark() {
    // Qt flips the tick before it emits triggered, so isChecked already gives the new state. The
    // field is set before Changed, so that a listener asking MarkBelow gets the new answer.
    m_mark = FindCommand(m_menu, kMarkHardToReadCommand)->isChecked();
    WriteFlag(m_settings, setting_keys::kMarkHardToRead, m_mark);
    emit Changed();
}

void ReadabilityChoices::OnDarken() {
    m_darken = FindCommand(m_menu, kDarkenCommand)->isChecked();
    WriteFlag(m_settings, setting_keys::kDarken, m_darken);
    emit Changed();
}

} // namespace hueloom
