#pragma once

#include <string>
#include <vector>

#include "dbaccess/TableAccess.h"
#include "dbaccess/entity/PlayerRecords.h"

namespace lumora {

// The player's bests, one row per kind once it has been set.
class DPersonalRecordAccess : public TableAccess {
  public:
    static constexpr const char* TABLE_NM = "D_PersonalRecord";

    // The kinds of best; the stored RecordType.
    enum class RECORD_TYPE : int {
        NONE = 0,
        MAX_GET_MEDAL = 1,  // most net medals in a play
        MAX_COMBO = 2,      // longest BIG chain of a play
        MAX_HAMARI = 3,     // longest run without a bonus
        MAX_SETTEI = 4,     // highest setting revealed at a result
        FASTEST_BONUS = 5,  // fewest games to a play's first bonus
    };

    enum SELECT_PATERN : int {
        D_PERSONAL_RECORD_SELECT_ALL = 0,
    };

    std::vector<DPersonalRecordEntity> selectData(SELECT_PATERN selectPatern, int A = 0, int B = 0,
                                                  int C = 0);
    // A row of the same kind is replaced.
    WriteResult insertData(const DPersonalRecordEntity& entity);
};

}  // namespace lumora
