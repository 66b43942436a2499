/*
 * Gives access to the M_Achievement table, whose rows hold both the definition of a mission and
 * the player's progress on it. A caller reads rows with a SELECT_PATERN and its arguments, then
 * writes back by AchievementNo, either one column at a time or the whole completion at once.
 * Resetting is a separate call that takes no key and reaches all rows.
 */
#pragma once

#include <string>
#include <vector>

#include "dbaccess/TableAccess.h"
#include "dbaccess/entity/MasterRecords.h"

namespace lumora {

// The missions, with their completion and reward flags.
class MAchievementAccess : public TableAccess {
  public:
    static constexpr const char* TABLE_NM = "M_Achievement";

    // The key of the table: the updates find their row by it, and the selects that can return
    // several rows sort by it.
    static constexpr const char* ACHIEVEMENT_NO = "AchievementNo";
    static constexpr const char* ACHIEVEMENT_RANK = "AchievementRank";
    static constexpr const char* ACHIEVEMENT_TYPE = "AchievementType";
    static constexpr const char* ACHIEVEMENT_VALUE = "AchievementValue";
    static constexpr const char* RECEIVED_REWARD = "ReceivedReward";
    static constexpr const char* COMPLETE_FLG = "CompleteFlg";
    static constexpr const char* COMPLETE_YEAR = "CompleteYear";
    static constexpr const char* COMPLETE_MONTH = "CompleteMonth";
    static constexpr const char* COMPLETE_DAY = "CompleteDay";
    static constexpr const char* COMPLETE_HOUR = "CompleteHour";
    static constexpr const char* COMPLETE_MINUTE = "CompleteMinute";
    static constexpr const char* COMPLETE_SEC = "CompleteSec";

    // Decides what A and B mean in selectData: a type, a type and a value, or a mission number.
    // Arguments a pattern does not use are ignored.
    enum SELECT_PATERN : int {
        M_ACHIEVEMENT_SELECT_ALL = 0,
        M_ACHIEVEMENT_SELECT_BY_TYPE = 1,
        M_ACHIEVEMENT_SELECT_BY_TYPE_AND_VAL = 2,
        M_ACHIEVEMENT_SELECT_BY_KEY = 3,
    };

    // The numbers are set by hand and skip 11 to 13. As a scoped enumeration it does not turn into
    // an int by itself, so cast a value before passing it as A.
    enum class ACHIEVE_TYPE : int {
        GAME_START = 1,
        FIRST_BONUS = 2,
        BONUS_TOTAL_COUNT = 3,
        GAME_COUNT_GRAND_TOTAL = 4,
        GET_MEDAL_IN_GAME = 5,
        GET_MEDAL_GRAND_TOTAL = 6,
        HAMARI = 7,
        BONUS_COMBO = 8,
        SPECIAL_PEKA_1G = 9,
        SPECIAL_PEKA = 10,
        SERVICE_LEVEL_MAX = 14,
        VIEW_AD_MOVIE = 15,
    };
    std::vector<MAchievementEntity> selectData(SELECT_PATERN selectPatern, int A = 0, int B = 0,
                                               int C = 0);
    // True when any mission is completed, its reward collected or not.
    bool checkCompleteExist();
    // Suits a single integer column, such as RECEIVED_REWARD; a completion has seven columns and
    // belongs in updateCompDT.
    WriteResult updateData(const std::string& column, int key, int val);
    WriteResult updateCompDT(int key, int year, int month, int day, int hour, int minute, int sec,
                             int flg);
    // Clears every completion; rewards already received stay received.
    WriteResult updateInitAll();

  private:
    std::string updateSql(const std::string& column, int key, int val) const;
    std::string updateCompDTSql(int key, int year, int month, int day, int hour, int minute,
                                int sec, int flg) const;
    // Takes no C, so the third argument of selectData has no influence on the statement.
    std::string selectSql(SELECT_PATERN selectPatern, int A, int B) const;
    std::string updateInitSql() const;
};

}  // namespace lumora
