#pragma once

#include "app/length_places.h"
#include "core/count_unit.h"

#include <QDialog>
#include <cstddef>
#include <optional>

class QComboBox;
class QRadioButton;
class QSpinBox;

namespace hueloom {

// "Length limit...": no limit, one of the two lengths that forums and
// comment fields commonly take, a place with its own limit and unit, or a
// number of the user's; and the unit the lengths are counted in.
class LengthLimitDialog : public QDialog {
    Q_OBJECT

public:
    // The lengths offered by number alone, in the unit chosen.
    static constexpr std::size_t kOffered[] = {10'000, 20'000};
    // The largest limit a user can type: far beyond any paste field.
    static constexpr int kMaxLimit = 1'000'000'000;

    LengthLimitDialog(std::optional<std::size_t> current, CountUnit unit, QWidget* parent);

    // The limit chosen; none for no limit.
    std::optional<std::size_t> Limit() const;
    CountUnit Unit() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnUnitChosen();
    void OnPlaceChosen(const LengthPlace& place);
    void ShowUnit();

    QRadioButton* m_none = nullptr;
    QRadioButton* m_offered[std::size(kOffered)] = {};
    QRadioButton* m_places[std::size(kLengthPlaces)] = {};
    QRadioButton* m_other = nullptr;
    QSpinBox* m_otherLimit = nullptr;
    QComboBox* m_unit = nullptr;
};

} // namespace hueloom
