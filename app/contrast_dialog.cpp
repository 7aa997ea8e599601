/*
 * Builds a modal-style form around one spin box and hands back its number. The constructor sets up
 * the field, a wrapped hint and the buttons, which only close the dialog with accepted or
 * rejected; the caller reads Threshold() afterwards.
 */
#include "app/contrast_dialog.h"

#include "core/legibility.h"
#include "platform/number_texts.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace hueloom {

ContrastDialog::ContrastDialog(double current, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("Contrast"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_ratio = new QDoubleSpinBox(this);
    m_ratio->setRange(kLowestContrast, kHighestContrast);
    m_ratio->setDecimals(1);
    m_ratio->setSingleStep(0.5);
    m_ratio->setLocale(NumberTexts::Locale());
    m_ratio->setSuffix(QStringLiteral(":1"));
    // Set after the range and the decimals, so the value is held within the range and rounded to
    // one decimal: 4.54 shows, and is returned, as 4.5.
    m_ratio->setValue(current);
    //: Beside the ratio, as in 3.0:1.
    form->addRow(tr("&Hard to read below:"), m_ratio);
    layout->addLayout(form);
    //: The guidance under the ratio's field.
    auto* hint = new QLabel(
        tr("WCAG 2 asks for 4.5:1 for ordinary text and 3:1 for large or bold text."), this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_ratio->selectAll();
    m_ratio->setFocus();
}

// Reads the field as it stands, also after Cancel, so the caller must look at the dialog's result
// first.
double ContrastDialog::Threshold() const {
    return m_ratio->value();
}

} // namespace hueloom
