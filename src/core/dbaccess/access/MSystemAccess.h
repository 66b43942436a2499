/*
 * Gives access to M_System, which keeps the database version, the limit on games and various flags
 * for the whole application. Callers read the row as an MSystemEntity and write back one column at
 * a time, naming it by a constant.
 */
#pragma once

#include <string>
#include <vector>

#include "dbaccess/TableAccess.h"
#include "dbaccess/entity/MasterRecords.h"

namespace lumora {

// System flags, exactly one row.
class MSystemAccess : public TableAccess {
  public:
    static constexpr const char* TABLE_NM = "M_System";

    static constexpr const char* DB_VERSION = "DbVersion";
    static constexpr const char* TUTORIAL_COMPLETE = "TutorialComplete";
    static constexpr const char* LIMIT_GAME_COUNT = "LimitGameCount";
    static constexpr const char* TWITTER_FLG = "TwitterFlg";
    static constexpr const char* REVIEW_FLG = "ReviewFlg";
    static constexpr const char* MENU_A_OPEN_FLG = "MenuA_OpenFlg";
    static constexpr const char* MENU_B_OPEN_FLG = "MenuB_OpenFlg";
    static constexpr const char* MENU_C_OPEN_FLG = "MenuC_OpenFlg";
    static constexpr const char* AD_HIDDEN_FLG = "AdHiddenFlg";

    // With a single pattern there is nothing to filter by, so A, B and C of selectData are
    // ignored.
    enum SELECT_PATERN : int {
        M_SYSTEM_SELECT = 0,
    };

    std::vector<MSystemEntity> selectData(SELECT_PATERN selectPatern, int A = 0, int B = 0,
                                          int C = 0);
    // Writes every row: the table has no key.
    WriteResult updateData(const std::string& column, int val);

  private:
    // Takes no key, unlike the builders of the keyed tables: it depends on the table keeping its
    // one row.
    std::string updateSql(const std::string& column, int val) const;
    std::string selectSql(SELECT_PATERN selectPatern) const;
};

}  // namespace lumora
