#pragma once

#include <string>
#include <vector>

#include "dbaccess/TableAccess.h"
#include "dbaccess/entity/PlayerRecords.h"

namespace lumora {

// The graph of the current play.
class DSlumpGraphAccess : public TableAccess {
  public:
    static constexpr const char* TABLE_NM = "D_SlumpGraph";

    static constexpr const char* GAME_COUNT = "GameCount";
    static constexpr const char* MEDAL_DIFF = "MedalDiff";
    static constexpr const char* BONUS_TYPE = "BonusType";
    static constexpr const char* CURRENT_MEDAL = "CurrentMedal";

    enum SELECT_PATERN : int {
        D_SLUMP_GRAPH_SELECT_ALL = 0,
    };

    std::vector<DSlumpGraphEntity> selectData(SELECT_PATERN selectPatern, int A = 0, int B = 0,
                                              int C = 0);
    // A point of a game already stored replaces it.
    WriteResult insertData(const DSlumpGraphEntity& entity);
    // Drops the points without a bonus whose game is not a multiple of `stride`.
    WriteResult deleteThinned(int stride);
    WriteResult deleteDataAll();

  private:
    std::string selectSql(SELECT_PATERN selectPatern) const;
    std::string insertSql(const DSlumpGraphEntity& entity) const;
};

}  // namespace lumora
