/*
 * Declares the read-only lookup of mission names, kept apart from the missions themselves so that
 * each can have a name per language.
 */
#pragma once

#include <string>
#include <vector>

#include "dbaccess/TableAccess.h"
#include "dbaccess/entity/MasterRecords.h"

namespace lumora {

// Mission names, per language.
class MAchievementNmAccess : public TableAccess {
  public:
    static constexpr const char* TABLE_NM = "M_AchievementNm";

    static constexpr const char* LANGUAGE = "Language";
    static constexpr const char* ACHIEVEMENT_NO = "AchievementNo";
    static constexpr const char* ACHIEVEMENT_NM = "AchievementNm";

    enum SELECT_PATERN : int {
        M_ACHIEVEMENT_NM_SELECT_ALL = 0,
        M_ACHIEVEMENT_NM_SELECT_BY_KEY = 1,
    };

    // For M_ACHIEVEMENT_NM_SELECT_BY_KEY, A is the language and B the mission number, in that
    // order. Swapping them still compiles but finds the wrong row or none.
    std::vector<MAchievementNmEntity> selectData(SELECT_PATERN selectPatern, int A = 0, int B = 0,
                                                 int C = 0);

  private:
    std::string selectSql(SELECT_PATERN selectPatern, int A, int B) const;
};

}  // namespace lumora
