#include "app/length_limit_dialog.h"

#include "app/length_texts.h"
#include "platform/number_texts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

namespace hueloom {
namespace {

// The typed limit's name for a screen reader, in the order of the units.
constexpr const char* kOtherLimitNames[] = {
    QT_TRANSLATE_NOOP("hueloom::LengthLimitDialog", "Other limit, in characters"),
    QT_TRANSLATE_NOOP("hueloom::LengthLimitDialog", "Other limit, in UTF-16 units"),
    QT_TRANSLATE_NOOP("hueloom::LengthLimitDialog", "Other limit, in bytes"),
};
static_assert(std::size(kOtherLimitNames) == std::size(kCountUnits));

} // namespace

LengthLimitDialog::LengthLimitDialog(std::optional<std::size_t> current, CountUnit unit,
                                     QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("Length limit"));
    auto* layout = new QVBoxLayout(this);
    m_none = new QRadioButton(tr("&No limit"), this);
    layout->addWidget(m_none);
    for (QRadioButton*& offered : m_offered) {
        offered = new QRadioButton(this);
        layout->addWidget(offered);
    }
    for (std::size_t i = 0; i < std::size(kLengthPlaces); ++i) {
        const LengthPlace& place = kLengthPlaces[i];
        m_places[i] =
            new QRadioButton(QStringLiteral("%1: %2").arg(
                                 tr(place.name), LengthTexts::Length(place.limit, place.unit)),
                             this);
        layout->addWidget(m_places[i]);
        connect(m_places[i], &QRadioButton::toggled, this, [this, &place](bool on) {
            if (on) {
                OnPlaceChosen(place);
            }
        });
    }
    auto* otherRow = new QHBoxLayout;
    m_other = new QRadioButton(tr("&Other:"), this);
    m_otherLimit = new QSpinBox(this);
    // 0 is a number the field takes, so that the noun after it takes the form
    // of 0 as it is typed; OK waits for a limit that can be met.
    m_otherLimit->setRange(0, kMaxLimit);
    m_otherLimit->setGroupSeparatorShown(true);
    m_otherLimit->setLocale(NumberTexts::Locale());
    otherRow->addWidget(m_other);
    otherRow->addWidget(m_otherLimit, 1);
    layout->addLayout(otherRow);

    auto* unitRow = new QHBoxLayout;
    auto* unitLabel = new QLabel(tr("Count &in:"), this);
    m_unit = new QComboBox(this);
    for (const CountUnitInfo& each : kCountUnits) {
        m_unit->addItem(LengthTexts::UnitName(each.id));
    }
    m_unit->setCurrentIndex(static_cast<int>(unit));
    unitLabel->setBuddy(m_unit);
    m_unit->setAccessibleName(tr("Count in"));
    unitRow->addWidget(unitLabel);
    unitRow->addWidget(m_unit, 1);
    layout->addLayout(unitRow);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Typing a number means that number; the noun after it takes its form.
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    const auto okForAZero = [this, ok] {
        ok->setEnabled(!m_other->isChecked() || m_otherLimit->value() > 0);
    };
    connect(m_otherLimit, &QSpinBox::valueChanged, this, [this, okForAZero] {
        m_other->setChecked(true);
        ShowUnit();
        okForAZero();
    });
    connect(m_other, &QRadioButton::toggled, this, okForAZero);
    connect(m_unit, &QComboBox::currentIndexChanged, this, &LengthLimitDialog::OnUnitChosen);

    m_otherLimit->setValue(static_cast<int>(
        std::min<std::size_t>(current.value_or(kOffered[0]), static_cast<std::size_t>(kMaxLimit))));
    QRadioButton* chosen = current ? m_other : m_none;
    for (std::size_t i = std::size(kLengthPlaces); i-- > 0;) {
        if (current == kLengthPlaces[i].limit && unit == kLengthPlaces[i].unit) {
            chosen = m_places[i];
        }
    }
    for (std::size_t i = 0; i < std::size(kOffered); ++i) {
        if (current == kOffered[i]) {
            chosen = m_offered[i];
        }
    }
    for (QRadioButton* choice : findChildren<QRadioButton*>()) {
        choice->installEventFilter(this);
    }
    ShowUnit();
    chosen->setChecked(true);
    chosen->setFocus();
}

// The lengths offered by number and the typed one are counted in the unit
// chosen; a place counts in its own, so another unit makes its number the
// user's own.
void LengthLimitDialog::OnUnitChosen() {
    for (std::size_t i = 0; i < std::size(kLengthPlaces); ++i) {
        if (m_places[i]->isChecked() && kLengthPlaces[i].unit != Unit()) {
            m_otherLimit->setValue(static_cast<int>(kLengthPlaces[i].limit));
            m_other->setChecked(true);
        }
    }
    ShowUnit();
}

// A choice's letter would check its button only when the button's animated
// click ends, a tenth of a second later, so that keys pressed before that
// (Enter, another choice's unit) would miss the choice: it is taken at once.
bool LengthLimitDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        if (auto* choice = qobject_cast<QRadioButton*>(watched)) {
            choice->setChecked(true);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void LengthLimitDialog::OnPlaceChosen(const LengthPlace& place) {
    m_unit->setCurrentIndex(static_cast<int>(place.unit));
}

void LengthLimitDialog::ShowUnit() {
    const CountUnit unit = Unit();
    for (std::size_t i = 0; i < std::size(kOffered); ++i) {
        m_offered[i]->setText(QStringLiteral("&%1").arg(LengthTexts::Length(kOffered[i], unit)));
    }
    m_otherLimit->setSuffix(
        LengthTexts::UnitAfter(static_cast<std::size_t>(m_otherLimit->value()), unit));
    m_otherLimit->setAccessibleName(tr(kOtherLimitNames[static_cast<std::size_t>(unit)]));
}

std::optional<std::size_t> LengthLimitDialog::Limit() const {
    for (std::size_t i = 0; i < std::size(kOffered); ++i) {
        if (m_offered[i]->isChecked()) {
            return kOffered[i];
        }
    }
    for (std::size_t i = 0; i < std::size(kLengthPlaces); ++i) {
        if (m_places[i]->isChecked()) {
            return kLengthPlaces[i].limit;
        }
    }
    if (m_other->isChecked()) {
        return static_cast<std::size_t>(m_otherLimit->value());
    }
    return std::nullopt;
}

CountUnit LengthLimitDialog::Unit() const {
    return kCountUnits[static_cast<std::size_t>(m_unit->currentIndex())].id;
}

} // namespace hueloom
