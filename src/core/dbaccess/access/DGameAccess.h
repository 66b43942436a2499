/*
 * Declares the access to the D_Game table, whose three known rows share one layout and differ by
 * key. Callers pick a row with shippedTemplate, standing or savedPlay and pass that key to the
 * select, update or delete methods, or place it in the entity's Idx for an insert or full update.
 * The column constants serve the single-column update as well as the mapping used for whole rows.
 * Calls that change several rows and must succeed together belong in one WriteTransaction.
 */
#pragma once

#include <string>
#include <vector>

#include "dbaccess/RowKeys.h"
#include "dbaccess/TableAccess.h"
#include "dbaccess/entity/PlayerRecords.h"

namespace lumora {

// Game record rows: the shipped template, the player's standing row and the
// saved play.
class DGameAccess : public TableAccess {
  public:
    static constexpr const char* TABLE_NM = "D_Game";

    // The keys (Idx) of the three rows. The template holds a new player's
    // values and a new play's start; the standing row the gold and what
    // carries over between plays; the saved play exists only while a play
    // can be continued.
    static constexpr int shippedTemplate() { return rowkeys::kGameTemplate; }
    // Gold is changed on this row, not on the saved play, so it outlasts the deletion of a play.
    static constexpr int standing() { return rowkeys::kGameStanding; }
    // Because this row may be absent, test it with checkDataExist, or check for an empty select,
    // before using it.
    static constexpr int savedPlay() { return rowkeys::kGameSavedPlay; }

    // These strings are the names that reach the SQL text, so each must match its column in the
    // database exactly; the spelling of the constant itself plays no part.
    static constexpr const char* IDX = "Idx";
    static constexpr const char* CURRENT_GOLD = "CurrentGold";
    static constexpr const char* GAME_START_COUNT = "GameStartCount";
    static constexpr const char* SETTEI = "Settei";
    static constexpr const char* DEFAULT_MEDAL = "DefaultMedal";
    static constexpr const char* CURRENT_MEDAL = "CurrentMedal";
    static constexpr const char* MEDAL_IN_COUNT = "MedalInCount";
    static constexpr const char* MEDAL_OUT_COUNT = "MedalOutCount";
    static constexpr const char* BIG_BONUS_COUNT = "BigBonusCount";
    static constexpr const char* REG_BONUS_COUNT = "RegBonusCount";
    static constexpr const char* SLUMP_GRAPH_DISP = "SlumpGraphDisp";
    static constexpr const char* MEDAL_DIFF_DISP = "MedalDiffDisp";
    static constexpr const char* REP_GAME_FLG = "RepGameFlg";
    static constexpr const char* COMP_BONUS_FLG = "CompBonusFlg";
    static constexpr const char* NOW_BONUS = "NowBonus";
    static constexpr const char* TOTAL_GAME_COUNT = "TotalGameCount";
    static constexpr const char* BONUS_AFTER_GAME_COUNT = "BonusAfterGameCount";
    static constexpr const char* REMAINING_GAME_COUNT = "RemainingGameCount";
    // The constant ends in OLAY while the column is CountForAutoPlay; search for both spellings
    // when tracing its use.
    static constexpr const char* COUNT_FOR_AUTO_OLAY = "CountForAutoPlay";
    static constexpr const char* REMAINING_BONUS_GAME = "RemainingBonusGame";
    static constexpr const char* CURRENT_BONUS_GET_MEDAL = "CurrentBonusGetMedal";
    static constexpr const char* COMBO_COUNT = "ComboCount";
    static constexpr const char* NO_BONUS_GAME_CURRENT_MAX = "NoBonusGameCurrentMax";
    static constexpr const char* COMBO_COUNT_CURRENT_MAX = "ComboCountCurrentMax";
    static constexpr const char* SETTEI_HIGH_BY_AD_MOVIE = "SetteiHighByAdMovie";
    static constexpr const char* KOYAKU_A_COUNT = "KoyakuA_Count";
    static constexpr const char* KOYAKU_B_COUNT = "KoyakuB_Count";
    static constexpr const char* KOYAKU_C_COUNT = "KoyakuC_Count";
    static constexpr const char* KOYAKU_D_COUNT = "KoyakuD_Count";
    static constexpr const char* KOYAKU_E_COUNT = "KoyakuE_Count";
    static constexpr const char* SETTEI_HIGH_POINT = "SetteiHighPoint";
    static constexpr const char* REMAINING_ADD_COUNT = "RemainingAddCount";
    static constexpr const char* OPEN_SETTEI_FLG = "OpenSetteiFlg";
    static constexpr const char* OPEN_SETTEI_1 = "OpenSettei1";
    static constexpr const char* OPEN_SETTEI_2 = "OpenSettei2";
    static constexpr const char* OPEN_SETTEI_3 = "OpenSettei3";
    static constexpr const char* LAST_STOP_L = "LastStopL";
    static constexpr const char* LAST_STOP_C = "LastStopC";
    static constexpr const char* LAST_STOP_R = "LastStopR";
    static constexpr const char* SAVE_YEAR = "SaveYear";
    static constexpr const char* SAVE_MONTH = "SaveMonth";
    static constexpr const char* SAVE_DAY = "SaveDay";
    static constexpr const char* SAVE_HOUR = "SaveHour";
    static constexpr const char* SAVE_MINUTE = "SaveMinute";
    static constexpr const char* SAVE_SEC = "SaveSec";

    // Says how selectData reads its A argument: ignored for all rows, the Idx for a select by key.
    enum SELECT_PATERN : int {
        D_GAME_SELECT_ALL = 0,
        D_GAME_SELECT_BY_KEY = 1,
    };

    // A defaults to 0, so a select by key should always be given its key. B and C have no effect
    // on the result.
    std::vector<DGameEntity> selectData(SELECT_PATERN selectPatern, int A = 0, int B = 0,
                                        int C = 0);
    bool checkDataExist(int keyVal);
    // The key comes before the value, and both are int, so swapped arguments still compile.
    WriteResult updateData(const std::string& column, int key, int val);
    // Takes the row from entity.Idx and needs that row to exist already; use insertData for a new
    // one.
    WriteResult updateDataAll(const DGameEntity& entity);
    WriteResult insertData(const DGameEntity& entity);
    // Removes the single row with this Idx. The template and the standing row hold data the game
    // goes on needing, unlike a saved play that has ended.
    WriteResult deleteData(int key);

  private:
    std::string updateSql(const std::string& column, int key, int val) const;
    std::string selectSql(SELECT_PATERN selectPatern, int A) const;
    std::string updateDataAllSql(const DGameEntity& entity) const;
    std::string insertSql(const DGameEntity& entity) const;
    std::string deleteSql(int key) const;
};

}  // namespace lumora
