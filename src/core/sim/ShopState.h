#pragma once

#include <vector>

#include "dbaccess/access/MServiceAccess.h"
#include "sim/EconomyData.h"

namespace lumora::sim {

// One player's purchases in a simulation. Levels of a line are bought in
// order; the ads line opens once the setting-level line is complete, as in
// the shop.
class ShopState {
  public:
    using Service = MServiceAccess::SERVICE_TYPE_ENUM;

    explicit ShopState(const std::vector<ShopLevel>& levels);

    void buy(const ShopLevel& level);

    // The cheapest level that can be bought next, or null when all are.
    const ShopLevel* cheapestNext() const;
    // The next step of the recommended path (then the cheapest left).
    const ShopLevel* recommendedNext() const;

    int valueSum(Service type) const;
    // 0 when no level of the type is bought.
    int highestValue(Service type) const;
    int lowestValue(Service type) const;
    bool lineComplete(Service type) const;
    bool allBought() const;

  private:
    const ShopLevel* nextOf(Service type) const;
    bool buyable(const ShopLevel& level) const;

    const std::vector<ShopLevel>& _levels;
    std::vector<bool> _bought;
};

}  // namespace lumora::sim
