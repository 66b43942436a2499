#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "dbaccess/access/MAchievementAccess.h"
#include "dbaccess/entity/PlayerRecords.h"

namespace lumora {

// How far an open mission is: the player's lifetime figure of its type, as
// the checks read it from D_History, and the unit the type counts in.
struct MissionProgress {
    int figure = 0;
    const char* unit = "";
};

// Nothing for a type whose figure is not kept between plays (medals held in
// one play, the lamp in the first game, the shop's lines): no honest figure
// can be shown for those.
inline std::optional<MissionProgress> missionProgress(MAchievementAccess::ACHIEVE_TYPE type,
                                                      const DHistoryEntity& history) {
    using T = MAchievementAccess::ACHIEVE_TYPE;
    switch (type) {
        case T::GAME_START:
            return MissionProgress{history.PlayGameCount, "回"};
        case T::BONUS_TOTAL_COUNT:
            return MissionProgress{history.TotalBigBonus + history.TotalRegBonus, "回"};
        case T::GAME_COUNT_GRAND_TOTAL:
            return MissionProgress{history.TotalGameCount, "G"};
        case T::GET_MEDAL_GRAND_TOTAL:
            return MissionProgress{history.TotalGetMedalCount, "枚"};
        case T::HAMARI:
            return MissionProgress{history.MaxNoBonusGameCount, "G"};
        case T::BONUS_COMBO:
            return MissionProgress{history.MaxComboCount, "回"};
        case T::VIEW_AD_MOVIE:
            return MissionProgress{history.ViewAdMovieCount, "回"};
        default:
            return std::nullopt;
    }
}

// "2/10回"; the figure stops at the goal, so an open mission never reads as
// past it (a mission met on an exact count can be overtaken without
// completing).
inline std::string missionProgressText(const MissionProgress& progress, int goal) {
    const int shown = std::clamp(progress.figure, 0, std::max(goal, 0));
    return std::to_string(shown) + "/" + std::to_string(goal) + progress.unit;
}

}  // namespace lumora
