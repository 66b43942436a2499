/*
 * Works out which cabinet looks a player owns and which one to show or step to. ownedOf builds the
 * list, and shown and step take that list as an argument, so they need no database access of their
 * own.
 */
#include "util/CabinetLooks.h"

#include <algorithm>

#include "dbaccess/access/MServiceAccess.h"

namespace lumora {

std::vector<int> CabinetLooks::ownedOf(const std::vector<MServiceEntity>& lookRows) {
    // Seeding the list with the standard look keeps it from ever being empty and lets the
    // duplicate test below also drop a row that repeats that number.
    std::vector<int> designs{STANDARD_DESIGN};
    for (const MServiceEntity& row : lookRows) {
        // The sold-out row is never bought; a number twice is one look.
        const bool look = row.OpenFlg != 0 && row.ServicePrice >= 0;
        if (look && std::find(designs.begin(), designs.end(), row.ServiceValue) == designs.end()) {
            designs.push_back(row.ServiceValue);
        }
    }
    return designs;
}

std::vector<int> CabinetLooks::owned() {
    return ownedOf(MServiceAccess().selectData(
        MServiceAccess::M_SERVICE_SELECT_BY_SERVICE_TYPE,
        static_cast<int>(MServiceAccess::SERVICE_TYPE_ENUM::BACK_GROUND_DESIGN)));
}

int CabinetLooks::shown(int chosen, const std::vector<int>& owned) {
    return std::find(owned.begin(), owned.end(), chosen) != owned.end() ? chosen : STANDARD_DESIGN;
}

std::optional<int> CabinetLooks::step(int current, const std::vector<int>& owned, bool isUp) {
    if (owned.empty()) {
        return std::nullopt;
    }
    // An unowned current look steps from the standard one. With looks 1, 3 and 5, going up from 3
    // gives 5, and from an unowned 4 gives 3.
    const auto at = std::find(owned.begin(), owned.end(), shown(current, owned));
    if (at == owned.end()) {
        return std::nullopt;
    }
    if (isUp) {
        return at + 1 < owned.end() ? std::optional<int>(*(at + 1)) : std::nullopt;
    }
    return at > owned.begin() ? std::optional<int>(*(at - 1)) : std::nullopt;
}

}  // namespace lumora
