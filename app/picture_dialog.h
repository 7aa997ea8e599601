#pragma once

#include <QDialog>
#include <QSize>

class QCheckBox;
class QRadioButton;
class QSpinBox;

namespace hueloom {

// What the user chose for a picture: its scale and background, or a size
// budget within which the program picks the largest scale.
struct PictureChoice {
    int scale = 1;
    bool transparent = false;
    bool fit = false;
    // A common cap on forum signatures.
    QSize maxPixels{500, 150};
    int maxKilobytes = 150;

    friend bool operator==(const PictureChoice&, const PictureChoice&) = default;
};

// "Save Picture As...": the scale, the background, and the optional budget.
class PictureDialog : public QDialog {
    Q_OBJECT

public:
    // Far beyond any picture of 14 lines; a spin box needs some top.
    static constexpr int kMostPixels = 100'000;
    static constexpr int kMostKilobytes = 1'000'000;

    PictureDialog(const PictureChoice& current, QWidget* parent);

    PictureChoice Choice() const;

private:
    void EnableChoices();

    QRadioButton* m_scales[3] = {};
    QCheckBox* m_transparent = nullptr;
    QCheckBox* m_fit = nullptr;
    QSpinBox* m_maxWidth = nullptr;
    QSpinBox* m_maxHeight = nullptr;
    QSpinBox* m_maxKilobytes = nullptr;
};

} // namespace hueloom
