/*
 * Reads the missions as entities, records when one was completed, and resets the completions, all
 * through SQL text passed to query or write. The select path goes from selectData to selectSql and
 * back through the column table, which pairs column names with entity members. Completion is a
 * flag plus a date and time kept in separate integer columns; updateCompDT and updateInitAll each
 * set all of these in one statement, so flag and date change together.
 */
#include "dbaccess/access/MAchievementAccess.h"

#include <span>

#include "dbaccess/CountResult.h"
#include "dbaccess/StatementBuilder.h"

namespace lumora {
namespace {

// A new column needs an entry here as well as a member in the entity; without the entry the member
// would keep its default 0 after a read.
constexpr sql::IntColumn<MAchievementEntity> kColumns[] = {
    {MAchievementAccess::ACHIEVEMENT_NO, &MAchievementEntity::AchievementNo},
    {MAchievementAccess::ACHIEVEMENT_RANK, &MAchievementEntity::AchievementRank},
    {MAchievementAccess::ACHIEVEMENT_TYPE, &MAchievementEntity::AchievementType},
    {MAchievementAccess::ACHIEVEMENT_VALUE, &MAchievementEntity::AchievementValue},
    {MAchievementAccess::RECEIVED_REWARD, &MAchievementEntity::ReceivedReward},
    {MAchievementAccess::COMPLETE_FLG, &MAchievementEntity::CompleteFlg},
    {MAchievementAccess::COMPLETE_YEAR, &MAchievementEntity::CompleteYear},
    {MAchievementAccess::COMPLETE_MONTH, &MAchievementEntity::CompleteMonth},
    {MAchievementAccess::COMPLETE_DAY, &MAchievementEntity::CompleteDay},
    {MAchievementAccess::COMPLETE_HOUR, &MAchievementEntity::CompleteHour},
    {MAchievementAccess::COMPLETE_MINUTE, &MAchievementEntity::CompleteMinute},
    {MAchievementAccess::COMPLETE_SEC, &MAchievementEntity::CompleteSec},
};

}  // namespace

std::vector<MAchievementEntity> MAchievementAccess::selectData(SELECT_PATERN selectPatern, int A,
                                                               int B, int) {
    return sql::records<MAchievementEntity>(query(selectSql(selectPatern, A, B)), kColumns);
}

// The database does the counting, so no mission rows are loaded. The table name is written out
// here, so a change of TABLE_NM has to be repeated in this text.
bool MAchievementAccess::checkCompleteExist() {
    return countAboveZero(
        query("Select count(*) as cnt From M_Achievement Where CompleteFlg <> 0;"));
}

WriteResult MAchievementAccess::updateData(const std::string& column, int key, int val) {
    return write(updateSql(column, key, val));
}

// The caller supplies the flag too: a nonzero flg makes the mission count in checkCompleteExist,
// while 0 stores the date and leaves it uncounted.
WriteResult MAchievementAccess::updateCompDT(int key, int year, int month, int day, int hour,
                                             int minute, int sec, int flg) {
    return write(updateCompDTSql(key, year, month, day, hour, minute, sec, flg));
}

WriteResult MAchievementAccess::updateInitAll() {
    return write(updateInitSql());
}

std::string MAchievementAccess::selectSql(SELECT_PATERN selectPatern, int A, int B) const {
    const std::string head = std::string("Select * From ") + TABLE_NM;
    switch (selectPatern) {
        case M_ACHIEVEMENT_SELECT_ALL:
            return head + " Order By AchievementNo;";
        case M_ACHIEVEMENT_SELECT_BY_TYPE:
            return head + " Where AchievementType = " + sql::num(A) + " Order By AchievementNo;";
        // With A = 3 and B = 100 this asks for AchievementType = 3 And AchievementValue = 100.
        // Several missions may match, hence the fixed order by number.
        case M_ACHIEVEMENT_SELECT_BY_TYPE_AND_VAL:
            return head + " Where AchievementType = " + sql::num(A) +
                   " And AchievementValue = " + sql::num(B) + " Order By AchievementNo;";
        case M_ACHIEVEMENT_SELECT_BY_KEY:
            return head + " Where AchievementNo = " + sql::num(A) + ";";
    }
    // A value outside the enumeration ends here with an empty statement.
    return {};
}

// Only the value and key are formatted as numbers; the column is inserted unchanged and must be an
// integer column of this table, best given by its constant.
std::string MAchievementAccess::updateSql(const std::string& column, int key, int val) const {
    return std::string("Update ") + TABLE_NM + " Set " + column + " = " + sql::num(val) +
           " Where AchievementNo = " + sql::num(key) + ";";
}

std::string MAchievementAccess::updateCompDTSql(int key, int year, int month, int day, int hour,
                                                int minute, int sec, int flg) const {
    return std::string("Update ") + TABLE_NM + " Set " + "CompleteYear = " + sql::num(year) + ", " +
           "CompleteMonth = " + sql::num(month) + ", " + "CompleteDay = " + sql::num(day) + ", " +
           "CompleteHour = " + sql::num(hour) + ", " + "CompleteMinute = " + sql::num(minute) +
           ", " + "CompleteSec = " + sql::num(sec) + ", " + "CompleteFlg = " + sql::num(flg) +
           " Where AchievementNo= " + sql::num(key) + ";";
}

// Having no Where, it covers every mission. The date columns go back to 1900, month 1, day 1, at
// 0:00:00 as a filler, so CompleteFlg and not the date tells whether a mission is completed.
// ReceivedReward is left out of the Set list on purpose of keeping its value.
std::string MAchievementAccess::updateInitSql() const {
    return std::string("Update ") + TABLE_NM + " Set " + "CompleteFlg = 0, " +
           "CompleteYear = 1900, " + "CompleteMonth = 1, " + "CompleteDay = 1, " +
           "CompleteHour = 0, " + "CompleteMinute = 0, " + "CompleteSec = 0" + ";";
}

}  // namespace lumora
