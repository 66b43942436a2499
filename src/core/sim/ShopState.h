#pragma once

#include <vector>

#include "dbaccess/access/MServiceAccess.h"
#include "sim/EconomyData.h"

namespace lumora::sim {

// What the bought levels make of a new play, over a new player's values.
struct PlayStart {
    int startMedals = 0;
    int games = 0;
    int setteiLevel = 0;
    int changeRate = 0;
    // The lowest setting of a video play.
    int videoGuarantee = 0;
};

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
    PlayStart playStart(const EconomyData& data) const;
    // Every level of every line of another type bought.
    bool allBoughtBut(Service type) const;

  private:
    const ShopLevel* nextOf(Service type) const;
    bool buyable(const ShopLevel& level) const;

    const std::vector<ShopLevel>& _levels;
    std::vector<bool> _bought;
};

}  // namespace lumora::sim
