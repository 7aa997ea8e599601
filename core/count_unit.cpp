/*
 * Finds rows of kCountUnits, by id through the row's position or by name through an exact,
 * case-sensitive comparison.
 */
#include "core/count_unit.h"

namespace hueloom {

const CountUnitInfo& InfoOf(CountUnit unit) {
    return kCountUnits[static_cast<std::size_t>(unit)];
}

std::optional<CountUnit> CountUnitNamed(std::string_view name) {
    for (const CountUnitInfo& unit : kCountUnits) {
        if (unit.name == name) {
            return unit.id;
        }
    }
    return std::nullopt;
}

} // namespace hueloom
