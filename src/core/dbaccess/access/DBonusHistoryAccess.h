/*
 * Declares the access to the bonus rows, which are read whole in HistoryNum order or singly by
 * that number, appended one at a time and cleared together.
 */
#pragma once

#include <string>
#include <vector>

#include "dbaccess/TableAccess.h"
#include "dbaccess/entity/PlayerRecords.h"

namespace lumora {

// The bonuses of the current play.
class DBonusHistoryAccess : public TableAccess {
  public:
    static constexpr const char* TABLE_NM = "D_BonusHistory";

    static constexpr const char* HISTORY_NUM = "HistoryNum";
    static constexpr const char* BONUS_TYPE = "BonusType";
    static constexpr const char* GAME_COUNT = "GameCount";

    enum SELECT_PATERN : int {
        D_BONUS_HISTORY_SELECT_ALL = 0,
        D_BONUS_HISTORY_SELECT_BY_KEY = 1,
    };

    // A is the HistoryNum for the select by key and is ignored by the select of all rows; B and C
    // are not used.
    std::vector<DBonusHistoryEntity> selectData(SELECT_PATERN selectPatern, int A = 0, int B = 0,
                                                int C = 0);
    WriteResult insertData(const DBonusHistoryEntity& entity);
    WriteResult deleteDataAll();

  private:
    std::string selectSql(SELECT_PATERN selectPatern, int A) const;
    std::string insertSql(const DBonusHistoryEntity& entity) const;
};

}  // namespace lumora
