#pragma once

#include <vector>

#include "dbaccess/access/DAchievementAccess.h"
#include "dbaccess/access/MAchievementAccess.h"
#include "global/SingleInstance.h"

namespace lumora {

// Decides whether a figure of the game has just completed a mission of
// M_Achievement that was not completed before, and records the completion in
// D_Achievement. One long-lived instance; its threshold tables are read once,
// when it is created, and keep per threshold whether this run completed it.
class AchievementCheckUtil : public SingleInstance<AchievementCheckUtil> {
  public:
    using ACHIEVE_TYPE = MAchievementAccess::ACHIEVE_TYPE;

    // Returned when nothing was completed.
    static constexpr int NO_ACHIEVEMENT = -1;

    AchievementCheckUtil();

    // The AchievementNo completed by the figure val of the type (recorded in
    // D_Achievement), or -1.
    int checkAchievement(ACHIEVE_TYPE achieveType, int val);
    // The same decision without the record: for a caller that writes the
    // completion in the transaction of what reached it (the save of a game).
    // A refused write must be followed by initAchieveArray, or the number
    // kept until a later write succeeds.
    int findAchievement(ACHIEVE_TYPE achieveType, int val);
    // The D_Achievement row of a completion now.
    static DAchievementEntity completionNow(int achieveNo);
    // Records a completion stamped with the local time; a number that is
    // already pending is refused by the table access.
    void insertDAchieveData(int achieveNo);
    void initAchieveArray();
    void initAchieveCompStatus();
    // Records every medal grand-total mission that the total has reached and
    // the master table does not mark as completed. Always false.
    bool checkToUpdateGetMedalGrandTotal(int getMedalGrandTotal);

  private:
    int _checkGameStart(int playGameCount);
    int _checkFirstBonus(int bonusType);
    int _checkBonusCountGrandTotal(int bonusGrandTotal);
    int _checkGameCountGrandTotal(int gameCountGrandTotal);
    int _checkGetMedalInGame(int currentMedal);
    int _checkGetMedalGrandTotal(int getMedalGrandTotal);
    int _checkHamari(int hamari);
    int _checkBonusCombo(int comboCount);
    int _checkSpecialPekaIchiGame(int checkVal);
    int _checkSpecialPeka(int val);
    int _checkViewAdMovie(int viewAdMovieCount);

    int checkExactValue(ACHIEVE_TYPE type, int val);
    int checkThreshold(ACHIEVE_TYPE type, const std::vector<int>& thresholds,
                       std::vector<bool>& completed, int val);
    void loadThresholds(ACHIEVE_TYPE type, std::vector<int>& thresholds,
                        std::vector<bool>& completed);
    std::vector<MAchievementEntity> rowsOf(ACHIEVE_TYPE type);
    std::vector<MAchievementEntity> rowsOf(ACHIEVE_TYPE type, int val);

    MAchievementAccess _mAchievementAccs;
    DAchievementAccess _dAchievementAccs;
    std::vector<int> _achieveGetMedalTotal;
    std::vector<bool> _compedAchieveGetMedalTotalAry;
    std::vector<int> _achieveHamari;
    std::vector<bool> _compedAchieveHamariAry;
    std::vector<int> _achieveGameCountGrandTotal;
    std::vector<bool> _compedAchieveGameCountGrandTotal;
    std::vector<int> _achieveGetMedalGrandTotal;
    std::vector<bool> _compedAchieveGetMedalGrandTotalAry;
    std::vector<int> _achieveBonusCountGrandTotal;
    bool _compedAchieveFirstReg = false;
    bool _compedAchieveFirstBig = false;
};

}  // namespace lumora
