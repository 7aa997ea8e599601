#pragma once

#include <QDialog>
#include <cstddef>
#include <optional>

class QRadioButton;
class QSpinBox;

namespace hueloom {

// "Length limit...": no limit, one of the two lengths that forums and
// comment fields commonly take, or a number of the user's.
class LengthLimitDialog : public QDialog {
    Q_OBJECT

public:
    // The lengths offered by name.
    static constexpr std::size_t kOffered[] = {10'000, 20'000};
    // The largest limit a user can type: far beyond any paste field.
    static constexpr int kMaxLimit = 1'000'000'000;

    LengthLimitDialog(std::optional<std::size_t> current, QWidget* parent);

    // The limit chosen; none for no limit.
    std::optional<std::size_t> Limit() const;

private:
    QRadioButton* m_none = nullptr;
    QRadioButton* m_offered[std::size(kOffered)] = {};
    QRadioButton* m_other = nullptr;
    QSpinBox* m_otherLimit = nullptr;
};

} // namespace hueloom
