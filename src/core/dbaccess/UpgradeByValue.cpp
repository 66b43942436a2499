#include "dbaccess/UpgradeByValue.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "base/Log.h"
#include "dbaccess/RowKeys.h"
#include "dbaccess/UpgradeSql.h"

namespace lumora::upgrade {
namespace {

// The numbers of the master tables' types this file works on; the access
// classes name them too, but the upgrade sits below them and reads the
// tables as they are on disk.
enum class SERVICE_TYPE : int {
    AD_MOVIE_SETTEI_UP = 4,
};
enum class ACHIEVE_TYPE : int {
    GAME_START = 1,
    BONUS_TOTAL_COUNT = 3,
    GAME_COUNT_GRAND_TOTAL = 4,
    GET_MEDAL_GRAND_TOTAL = 6,
    HAMARI = 7,
    BONUS_COMBO = 8,
    VIEW_AD_MOVIE = 15,
};

// Lines whose levels each guarantee an absolute value, a higher one being
// better, so an old level can be matched with new ones by what it gave.
// The video line of the first release had three levels (4 or more, 5 or
// more, 6); this version sells one (6).
constexpr SERVICE_TYPE kLinesByValue[] = {SERVICE_TYPE::AD_MOVIE_SETTEI_UP};

// The player's lifetime figure each mission type compares with, as the
// checks during play compute it (a saved play's own counts included where
// they are). A mission whose value is at most its figure has been passed;
// for the types completed on equality, it can never complete any more.
struct PassedFigure {
    ACHIEVE_TYPE type;
    std::string sql;
};

std::string num(long long value) {
    return std::to_string(value);
}

std::string history(const std::string& columns) {
    return "COALESCE((SELECT " + columns +
           " FROM main.D_History WHERE Idx = " + num(rowkeys::kLifetimeHistory) + "), 0)";
}

std::string savedPlay(const std::string& columns) {
    return "COALESCE((SELECT " + columns +
           " FROM main.D_Game WHERE Idx = " + num(rowkeys::kGameSavedPlay) + "), 0)";
}

const std::vector<PassedFigure>& passedFigures() {
    static const std::vector<PassedFigure> figures = {
        {ACHIEVE_TYPE::GAME_START, history("PlayGameCount")},
        {ACHIEVE_TYPE::BONUS_TOTAL_COUNT, history("TotalBigBonus + TotalRegBonus") + " + " +
                                              savedPlay("BigBonusCount + RegBonusCount")},
        {ACHIEVE_TYPE::GAME_COUNT_GRAND_TOTAL,
         history("TotalGameCount") + " + " + savedPlay("TotalGameCount")},
        {ACHIEVE_TYPE::GET_MEDAL_GRAND_TOTAL, history("TotalGetMedalCount")},
        {ACHIEVE_TYPE::HAMARI,
         "MAX(" + history("MaxNoBonusGameCount") + ", " + savedPlay("NoBonusGameCurrentMax") + ")"},
        {ACHIEVE_TYPE::BONUS_COMBO,
         "MAX(" + history("MaxComboCount") + ", " + savedPlay("ComboCountCurrentMax") + ")"},
        {ACHIEVE_TYPE::VIEW_AD_MOVIE, history("ViewAdMovieCount")},
    };
    return figures;
}

// Owned new levels are those an owned old level of the same type reaches
// in value; every owned old level that no owned new level covers is refunded
// at the price the player paid for it.
long long remapLineByValue(sqlite3* db, SERVICE_TYPE type) {
    const std::string typeClause = "ServiceType = " + num(static_cast<int>(type));
    const std::string owned = typeClause + " AND OpenFlg <> 0 AND ServicePrice >= 0";
    exec(db,
         "UPDATE main.M_Service SET OpenFlg = COALESCE(ServiceValue <= "
         "(SELECT MAX(ServiceValue) FROM temp.upgrade_old_service WHERE " +
             owned + "), 0) WHERE " + typeClause + " AND ServicePrice >= 0");
    return scalar(db, "SELECT SUM(ServicePrice) FROM temp.upgrade_old_service WHERE " + owned +
                          " AND ServiceValue > COALESCE((SELECT MAX(ServiceValue) FROM "
                          "main.M_Service WHERE " +
                          owned + "), -1)");
}

int refund(sqlite3* db, long long gold) {
    if (gold <= 0) {
        return 0;
    }
    if (scalar(db, "SELECT COUNT(*) FROM main.D_Game WHERE Idx = " + num(rowkeys::kGameStanding)) ==
        0) {
        log::warn("upgrade: ", gold, " gold to refund but the player has no gold row");
        return 0;
    }
    // Gold is a 32-bit count: a refund saturates rather than wraps. A saved
    // play carries the standing gold it started from and its settlement
    // writes that back plus its winnings, so the refund goes into it too.
    exec(db, "UPDATE main.D_Game SET CurrentGold = MIN(CurrentGold + " + num(gold) + ", " +
                 num(std::numeric_limits<int>::max()) + ") WHERE Idx IN (" +
                 num(rowkeys::kGameStanding) + ", " + num(rowkeys::kGameSavedPlay) + ")");
    return static_cast<int>(std::min<long long>(gold, std::numeric_limits<int>::max()));
}

int completePassedMissions(sqlite3* db, const LocalDateTime& now) {
    int completed = 0;
    for (const PassedFigure& figure : passedFigures()) {
        const long long passed = scalar(db, "SELECT " + figure.sql);
        exec(db,
             "UPDATE main.M_Achievement SET CompleteFlg = 1, ReceivedReward = 0, "
             "CompleteYear = " +
                 num(now.year) + ", CompleteMonth = " + num(now.month) +
                 ", CompleteDay = " + num(now.day) + ", CompleteHour = " + num(now.hour) +
                 ", CompleteMinute = " + num(now.minute) + ", CompleteSec = " + num(now.second) +
                 " WHERE AchievementType = " + num(static_cast<int>(figure.type)) +
                 " AND AchievementValue <= " + num(passed) +
                 " AND CompleteFlg = 0 AND AchievementNo NOT IN "
                 "(SELECT AchievementNo FROM temp.upgrade_old_missions)");
        completed += sqlite3_changes(db);
    }
    return completed;
}

}  // namespace

void rememberOldMasterRows(sqlite3* db) {
    exec(db,
         "CREATE TEMP TABLE upgrade_old_service AS SELECT ServiceType, ServiceValue, "
         "ServicePrice, OpenFlg FROM main.M_Service");
    exec(db,
         "CREATE TEMP TABLE upgrade_old_missions AS SELECT AchievementNo FROM "
         "main.M_Achievement");
}

ValueCarryOver carryOverByValue(sqlite3* db, const LocalDateTime& now) {
    long long owed = 0;
    for (const SERVICE_TYPE type : kLinesByValue) {
        owed += remapLineByValue(db, type);
    }
    ValueCarryOver carried;
    carried.refundedGold = refund(db, owed);
    carried.missionsCompleted = completePassedMissions(db, now);
    exec(db, "DROP TABLE temp.upgrade_old_service");
    exec(db, "DROP TABLE temp.upgrade_old_missions");
    return carried;
}

}  // namespace lumora::upgrade
