#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "dbaccess/access/MAchievementAccess.h"
#include "sim/EconomyData.h"

namespace lumora::sim {

// One player's missions in a simulation: which completed, which wait to be
// collected. Completes them by the same rules as the game's checker: exact
// types at their value, threshold types at the first open row reached (one
// per check), the lamp mission within its games after a bonus.
class MissionBook {
  public:
    using Type = MAchievementAccess::ACHIEVE_TYPE;

    explicit MissionBook(const std::vector<MissionRow>& rows);

    // A check the play asks for, dispatched by type as the game's checker
    // does: the exact types at their value, the combo from 3 on, the
    // threshold types (the medals in whole hundreds), the lamp mission.
    void check(Type type, int value);

    void exact(Type type, int value);
    void threshold(Type type, int value);
    // Every open row reached, as the title does for the lifetime medals.
    void thresholdAll(Type type, int value);
    void lampAfterBonus(int gamesSinceBonus);
    // Gold of the completions not collected yet; they count as collected.
    int collect();
    // The numbers of the missions completed so far, by number.
    std::vector<int> completedNumbers() const;

  private:
    static constexpr std::size_t kTypes = 16;

    const std::vector<std::size_t>& rowsOf(Type type) const;
    void complete(std::size_t row);

    const std::vector<MissionRow>& _rows;
    std::array<std::vector<std::size_t>, kTypes> _byType;
    // Per threshold type, the first row that is still open.
    std::array<std::size_t, kTypes> _nextOpen{};
    std::vector<bool> _completed;
    std::vector<std::size_t> _waiting;
};

}  // namespace lumora::sim
