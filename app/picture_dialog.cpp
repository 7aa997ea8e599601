#include "app/picture_dialog.h"

#include "platform/picture.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace hueloom {
namespace {

QSpinBox* Bound(int most, int value, const QString& suffix, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setRange(1, most);
    box->setValue(value);
    box->setSuffix(suffix);
    return box;
}

} // namespace

PictureDialog::PictureDialog(const PictureChoice& current, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(tr("Save Picture As"));
    auto* layout = new QVBoxLayout(this);

    //: The group of the picture's scales: 1×, 2× and 3× as large as the preview.
    auto* scaleGroup = new QGroupBox(tr("Scale"), this);
    auto* scaleRow = new QHBoxLayout(scaleGroup);
    static_assert(std::size(kPictureScales) == std::size(decltype(m_scales){}));
    for (std::size_t i = 0; i < std::size(kPictureScales); ++i) {
        m_scales[i] = new QRadioButton(QStringLiteral("&%1×").arg(kPictureScales[i]), scaleGroup);
        //: Accessible name of a scale's button; %1 is 1, 2 or 3.
        m_scales[i]->setAccessibleName(tr("%1 times as large").arg(kPictureScales[i]));
        m_scales[i]->setChecked(kPictureScales[i] == current.scale);
        scaleRow->addWidget(m_scales[i]);
    }
    layout->addWidget(scaleGroup);

    m_transparent = new QCheckBox(tr("&Transparent background"), this);
    m_transparent->setChecked(current.transparent);
    layout->addWidget(m_transparent);

    m_fit = new QCheckBox(tr("&Fit into a size budget (the largest scale that fits)"), this);
    m_fit->setChecked(current.fit);
    layout->addWidget(m_fit);
    auto* budget = new QFormLayout;
    //: Unit after a number of pixels, with a blank before it.
    const QString pixels = tr(" px");
    m_maxWidth = Bound(kMostPixels, current.maxPixels.width(), pixels, this);
    m_maxHeight = Bound(kMostPixels, current.maxPixels.height(), pixels, this);
    //: Unit after a number of kilobytes, with a blank before it.
    m_maxKilobytes = Bound(kMostKilobytes, current.maxKilobytes, tr(" KB"), this);
    budget->addRow(tr("Most &width:"), m_maxWidth);
    budget->addRow(tr("Most &height:"), m_maxHeight);
    budget->addRow(tr("Most &kilobytes:"), m_maxKilobytes);
    //: Accessible name of the budget's field of the most pixels across.
    m_maxWidth->setAccessibleName(tr("Most width, in pixels"));
    //: Accessible name of the budget's field of the most pixels down.
    m_maxHeight->setAccessibleName(tr("Most height, in pixels"));
    //: Accessible name of the budget's field of the most kilobytes of the file.
    m_maxKilobytes->setAccessibleName(tr("Most kilobytes of the file"));
    layout->addLayout(budget);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_fit, &QCheckBox::toggled, this, &PictureDialog::EnableChoices);
    EnableChoices();
}

// With a budget the program picks the scale; without one the bounds mean nothing.
void PictureDialog::EnableChoices() {
    const bool fit = m_fit->isChecked();
    for (QRadioButton* scale : m_scales) {
        scale->setEnabled(!fit);
    }
    for (QSpinBox* bound : {m_maxWidth, m_maxHeight, m_maxKilobytes}) {
        bound->setEnabled(fit);
    }
}

PictureChoice PictureDialog::Choice() const {
    PictureChoice choice;
    for (std::size_t i = 0; i < std::size(kPictureScales); ++i) {
        if (m_scales[i]->isChecked()) {
            choice.scale = kPictureScales[i];
        }
    }
    choice.transparent = m_transparent->isChecked();
    choice.fit = m_fit->isChecked();
    choice.maxPixels = QSize(m_maxWidth->value(), m_maxHeight->value());
    choice.maxKilobytes = m_maxKilobytes->value();
    return choice;
}

} // namespace hueloom
