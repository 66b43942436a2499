#pragma once

#include <string>
#include <vector>

#include "dbaccess/TableAccess.h"
#include "dbaccess/entity/PlayerRecords.h"

namespace lumora {

// Completed achievements not yet merged into M_Achievement. Unlike the other tables, every
// operation first checks that the database is usable, and writes go through the statement path, so
// their failures are raised.
class DAchievementAccess : public TableAccess {
  public:
    static constexpr const char* TABLE_NM = "D_Achievement";

    static constexpr const char* ACHIEVEMENT_NO = "AchievementNo";
    static constexpr const char* COMPLETE_YEAR = "CompleteYear";
    static constexpr const char* COMPLETE_MONTH = "CompleteMonth";
    static constexpr const char* COMPLETE_DAY = "CompleteDay";
    static constexpr const char* COMPLETE_HOUR = "CompleteHour";
    static constexpr const char* COMPLETE_MINUTE = "CompleteMinute";
    static constexpr const char* COMPLETE_SEC = "CompleteSec";

    enum SELECT_PATERN : int {
        D_ACHIEVEMENT_SELECT_ALL = 0,
        D_ACHIEVEMENT_SELECT_BY_KEY = 1,
    };

    std::vector<DAchievementEntity> selectData(SELECT_PATERN selectPatern, int A = 0, int B = 0,
                                               int C = 0);
    bool checkDataExist(int keyVal);
    // Refuses a number that already has a row, with a log line.
    WriteResult insertData(const DAchievementEntity& entity);
    WriteResult updateData(const std::string& column, int key, int val);
    WriteResult deleteDataAll();

  private:
    bool databaseUsable();
    std::string selectSql(SELECT_PATERN selectPatern, int A) const;
    std::string insertDataSql(const DAchievementEntity& entity) const;
    std::string updateSql(const std::string& column, int key, int val) const;
};

}  // namespace lumora
