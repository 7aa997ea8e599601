#include "app/length_limit_dialog.h"

#include "app/length_texts.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace hueloom {

LengthLimitDialog::LengthLimitDialog(std::optional<std::size_t> current, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("Length limit"));
    auto* layout = new QVBoxLayout(this);
    m_none = new QRadioButton(tr("&No limit"), this);
    layout->addWidget(m_none);
    for (std::size_t i = 0; i < std::size(kOffered); ++i) {
        m_offered[i] =
            new QRadioButton(QStringLiteral("&%1").arg(LengthTexts::Characters(kOffered[i])), this);
        layout->addWidget(m_offered[i]);
    }
    auto* otherRow = new QHBoxLayout;
    m_other = new QRadioButton(tr("&Other:"), this);
    m_otherLimit = new QSpinBox(this);
    // 0 is a number the field takes, so that the noun after it takes the form
    // of 0 as it is typed; OK waits for a limit that can be met.
    m_otherLimit->setRange(0, kMaxLimit);
    m_otherLimit->setGroupSeparatorShown(true);
    m_otherLimit->setLocale(LengthTexts::Locale());
    m_otherLimit->setAccessibleName(tr("Other limit, in characters"));
    otherRow->addWidget(m_other);
    otherRow->addWidget(m_otherLimit, 1);
    layout->addLayout(otherRow);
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
    connect(m_otherLimit, &QSpinBox::valueChanged, this, [this, okForAZero](int value) {
        m_other->setChecked(true);
        m_otherLimit->setSuffix(LengthTexts::CharactersAfter(static_cast<std::size_t>(value)));
        okForAZero();
    });
    connect(m_other, &QRadioButton::toggled, this, okForAZero);

    m_otherLimit->setValue(static_cast<int>(
        std::min<std::size_t>(current.value_or(kOffered[0]), static_cast<std::size_t>(kMaxLimit))));
    QRadioButton* chosen = current ? m_other : m_none;
    for (std::size_t i = 0; i < std::size(kOffered); ++i) {
        if (current == kOffered[i]) {
            chosen = m_offered[i];
        }
    }
    m_otherLimit->setSuffix(
        LengthTexts::CharactersAfter(static_cast<std::size_t>(m_otherLimit->value())));
    chosen->setChecked(true);
    chosen->setFocus();
}

std::optional<std::size_t> LengthLimitDialog::Limit() const {
    for (std::size_t i = 0; i < std::size(kOffered); ++i) {
        if (m_offered[i]->isChecked()) {
            return kOffered[i];
        }
    }
    if (m_other->isChecked()) {
        return static_cast<std::size_t>(m_otherLimit->value());
    }
    return std::nullopt;
}

} // namespace hueloom
