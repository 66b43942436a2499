/*
 * Declares the reader of the reel table, which can fetch the whole table, one position of a reel,
 * or one full reel.
 */
#pragma once

#include <string>
#include <vector>

#include "dbaccess/TableAccess.h"
#include "dbaccess/entity/MasterRecords.h"

namespace lumora {

// The reel strips: per reel, one symbol per position.
class MReelAccess : public TableAccess {
  public:
    static constexpr const char* TABLE_NM = "M_Reel";

    static constexpr const char* REEL_NO = "ReelNo";
    static constexpr const char* KOYAKU_IDX = "KoyakuIdx";
    static constexpr const char* KOYAKU = "Koyaku";

    enum SELECT_PATERN : int {
        M_REEL_SELECT_ALL = 0,
        M_REEL_SELECT_BY_KEY = 1,
        M_REEL_SELECT_BY_REEL_NO = 2,
    };

    // A is the reel number and B the position; the pattern for a whole reel uses A only, and C is
    // ignored.
    std::vector<MReelEntity> selectData(SELECT_PATERN selectPatern, int A = 0, int B = 0,
                                        int C = 0);

  private:
    std::string selectSql(SELECT_PATERN selectPatern, int A, int B) const;
};

}  // namespace lumora
