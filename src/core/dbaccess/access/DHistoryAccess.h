/*
 * Declares the access to the player's lifetime figures, kept in the one row whose key lifetime
 * returns. The usual path is to select that row by key, change the entity and hand it to
 * updateDataAll, or to set one column with updateData.
 */
#pragma once

#include <string>
#include <vector>

#include "dbaccess/RowKeys.h"
#include "dbaccess/TableAccess.h"
#include "dbaccess/entity/PlayerRecords.h"

namespace lumora {

// Lifetime totals and bests, in one row.
class DHistoryAccess : public TableAccess {
  public:
    static constexpr const char* TABLE_NM = "D_History";

    // The key (Idx) of that row.
    static constexpr int lifetime() { return rowkeys::kLifetimeHistory; }

    static constexpr const char* IDX = "Idx";
    static constexpr const char* PLAY_GAME_COUNT = "PlayGameCount";
    // The constant is spelled GANE, but the column it names is TotalGameCount.
    static constexpr const char* TOTAL_GANE_COUNT = "TotalGameCount";
    static constexpr const char* MAX_NO_BONUS_COUNT = "MaxNoBonusGameCount";
    static constexpr const char* TOTAL_BIG_BONUS = "TotalBigBonus";
    static constexpr const char* TOTAL_REG_BONUS = "TotalRegBonus";
    static constexpr const char* MAX_COMBO_COUNT = "MaxComboCount";
    static constexpr const char* MAX_GET_MEDAL = "MaxGetMedal";
    static constexpr const char* TOTAL_GET_MEDAL_COUNT = "TotalGetMedalCount";
    static constexpr const char* VIEW_AD_MOVIE_COUNT = "ViewAdMovieCount";

    enum SELECT_PATERN : int {
        D_HISTORY_SELECT_ALL = 0,
        D_HISTORY_SELECT_BY_KEY = 1,
    };

    // For the select by key, pass lifetime() as A; the default 0 is merely a placeholder for the
    // select of all rows.
    std::vector<DHistoryEntity> selectData(SELECT_PATERN selectPatern, int A = 0, int B = 0,
                                           int C = 0);
    WriteResult updateData(const std::string& column, int key, int val);
    // Replaces all figures at once, so a best is lowered if the entity carries a smaller value;
    // compare before calling.
    WriteResult updateDataAll(const DHistoryEntity& entity);

  private:
    std::string selectSql(SELECT_PATERN selectPatern, int A) const;
    std::string updateSql(const std::string& column, int key, int val) const;
    std::string updateDataAllSql(const DHistoryEntity& entity) const;
};

}  // namespace lumora
