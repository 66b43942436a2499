#pragma once

#include <vector>

#include "dbaccess/entity/MasterRecords.h"
#include "dbaccess/entity/PlayerRecords.h"
#include "global/GlobalData.h"
#include "main/SlumpGraph.h"

namespace lumora {

// Working state of one visit of the play scene: the records loaded from the
// database (the single working copies while the scene runs) and the flags the
// play cycle, the lottery and the input handlers exchange. No logic.
struct LocalData {
    enum class START_BUTTON_MODE : int {
        NONE = 0,
        NORMAL_SPIN = 1,
        BONUS_SPIN = 2,
        REEL_STOP_1ST = 3,
        REEL_STOP_2ND = 4,
        REEL_STOP_3RD = 5,
    };

    MSystemEntity mSystemEntity;
    DGameEntity dGameEntity;
    DHistoryEntity dHistoryEntity;
    DSettingEntity dSettingEntity;
    // Whether dGameEntity was loaded; the play cycle stops its start-up without it.
    bool hasGameEntity = false;
    std::vector<DBonusHistoryEntity> dBonusHistory;
    // The medal difference after each game of the play, saved with the play.
    SlumpGraph slumpGraph;
    // Missions completed by this play and not yet written: the next save of
    // the play (or its settlement) writes them in its own transaction, so a
    // mission is never kept without the game that reached it, nor lost after
    // it was saved.
    std::vector<DAchievementEntity> unsavedAchievements;

    START_BUTTON_MODE startButtonMode = START_BUTTON_MODE::NONE;
    bool startButtonEnable = true;
    bool validTap = false;
    bool tapNow = false;
    bool lightOnPekaNow = false;
    bool medalLendNow = false;
    bool isRepGame = false;
    bool isPekaGame = false;
    bool tapOffToStartEnable = false;
    GlobalData::KOYAKU compKoyaku = GlobalData::KOYAKU::NONE;
    GlobalData::BONUS compBonus = GlobalData::BONUS::NONE;
    int payOutBeforeDispNum = 0;
    int payOutAfterDispNum = 0;
    bool autoPlayEnable = false;
    std::vector<int> aryAchieve;
    int currentForAutoPlay = 0;
    bool yuguNow = false;
    bool debug_bonusHigh = false;
    bool debug_noBonus = false;
};

}  // namespace lumora
