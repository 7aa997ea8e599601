#pragma once

#include <QDialog>

class QDoubleSpinBox;

namespace hueloom {

// "Contrast...": the contrast ratio below which a character counts as hard to
// read on the background, 1:1 to 21:1.
class ContrastDialog : public QDialog {
    Q_OBJECT

public:
    ContrastDialog(double current, QWidget* parent);

    double Threshold() const;

private:
    QDoubleSpinBox* m_ratio = nullptr;
};

} // namespace hueloom
