#pragma once

#include <QSlider>

namespace hueloom {

// A horizontal 0..255 slider that tells apart what the user does from what the
// program does: every user action raises UserScrolled(), also one that leaves
// the position as it was and the end of a drag; SetPosition() raises nothing.
class Trackbar : public QSlider {
    Q_OBJECT

public:
    explicit Trackbar(QWidget* parent);

    // The position, including one that a user action is about to apply.
    int Position() const { return sliderPosition(); }
    void SetPosition(int position) { setValue(position); }

signals:
    void UserScrolled();
};

} // namespace hueloom
