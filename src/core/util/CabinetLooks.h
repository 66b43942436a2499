#pragma once

#include <optional>
#include <vector>

#include "dbaccess/entity/MasterRecords.h"

namespace lumora {

// The cabinet looks a player may show, kept in D_Setting.BackGroundDesign:
// the standard look every player has, and each look whose level of the
// shop's looks line (type BACK_GROUND_DESIGN, the look's number as its
// value) was bought. A look changes pictures only, never the odds.
class CabinetLooks {
  public:
    static constexpr int STANDARD_DESIGN = 1;

    // The standard look, then the bought looks in the line's order.
    static std::vector<int> ownedOf(const std::vector<MServiceEntity>& lookRows);
    // The same, from the database.
    static std::vector<int> owned();
    // What the cabinet shows for a stored choice: the choice when the player
    // owns it, else the standard look (a damaged or hand-edited setting).
    static int shown(int chosen, const std::vector<int>& owned);
    // The owned look after (or before) the current one; none at either end.
    static std::optional<int> step(int current, const std::vector<int>& owned, bool isUp);
};

}  // namespace lumora
