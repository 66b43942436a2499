/*
 * Builds the bonus list by matching running game totals against the graph's marked points.
 */
#include "main/BonusList.h"

#include <map>

namespace lumora {

std::vector<BonusListRow> bonusListRows(const std::vector<DBonusHistoryEntity>& history,
                                        const std::vector<DSlumpGraphEntity>& graph) {
    std::map<int, int> medalsAtBonus;
    for (const DSlumpGraphEntity& point : graph) {
        if (point.BonusType != 0) {
            medalsAtBonus[point.GameCount] = point.CurrentMedal;
        }
    }
    std::vector<BonusListRow> rows;
    rows.reserve(history.size());
    int game = 0;
    for (const DBonusHistoryEntity& bonus : history) {
        // The history must run oldest first for this sum to hold: runs of 10 and 5 put the bonuses
        // on games 10 and 15, and the reversed result lists game 15 first.
        game += bonus.GameCount;
        BonusListRow row{bonus.HistoryNum, bonus.BonusType, bonus.GameCount, std::nullopt};
        if (const auto found = medalsAtBonus.find(game); found != medalsAtBonus.end()) {
            row.medals = found->second;
        }
        rows.push_back(row);
    }
    return {rows.rbegin(), rows.rend()};
}

}  // namespace lumora
