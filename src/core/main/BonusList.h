#pragma once

#include <optional>
#include <vector>

#include "dbaccess/entity/PlayerRecords.h"

namespace lumora {

// One line of the data panel's bonus list.
struct BonusListRow {
    int number = 0;     // order of the bonus in the play, from 1
    int bonusType = 0;  // as stored: 1 BIG, 2 REG
    int games = 0;      // games since the bonus before
    // Medals held once the bonus was paid; unknown for a bonus the graph
    // does not mark (one won before the graph was kept).
    std::optional<int> medals;
};

// The play's bonuses, newest first. A bonus came on the game its runs add up
// to, which is where the graph marks it with the medals held.
std::vector<BonusListRow> bonusListRows(const std::vector<DBonusHistoryEntity>& history,
                                        const std::vector<DSlumpGraphEntity>& graph);

}  // namespace lumora
