/*
 * Reads and writes the D_Achievement rows by building SQL text and handing it to query or write.
 * The public operations first pass databaseUsable; when it says no, they answer with an empty
 * list, false or a failed result and run no statement. insertData looks the number up before
 * writing, so a repeated number keeps the row it already has. The column table ties names to
 * entity fields and serves both reading and inserting.
 */
#include "dbaccess/access/DAchievementAccess.h"

#include <span>

#include "base/Log.h"
#include "dbaccess/CountResult.h"
#include "dbaccess/StatementBuilder.h"

namespace lumora {
namespace {

// Order matters here: insertDataSql spells out its column names by hand in this same order, while
// the values come from this table. Moving an entry in one place alone would store values under the
// wrong columns.
constexpr sql::IntColumn<DAchievementEntity> kColumns[] = {
    {DAchievementAccess::ACHIEVEMENT_NO, &DAchievementEntity::AchievementNo},
    {DAchievementAccess::COMPLETE_YEAR, &DAchievementEntity::CompleteYear},
    {DAchievementAccess::COMPLETE_MONTH, &DAchievementEntity::CompleteMonth},
    {DAchievementAccess::COMPLETE_DAY, &DAchievementEntity::CompleteDay},
    {DAchievementAccess::COMPLETE_HOUR, &DAchievementEntity::CompleteHour},
    {DAchievementAccess::COMPLETE_MINUTE, &DAchievementEntity::CompleteMinute},
    {DAchievementAccess::COMPLETE_SEC, &DAchievementEntity::CompleteSec},
};

}  // namespace

bool DAchievementAccess::databaseUsable() {
    if (!openDatabase().usable()) {
        log::debug("not DB file! ");
        return false;
    }
    return true;
}

std::vector<DAchievementEntity> DAchievementAccess::selectData(SELECT_PATERN selectPatern, int A,
                                                               int, int) {
    // An empty list therefore means either no matching row or an unusable database.
    if (!databaseUsable()) {
        return {};
    }
    return sql::records<DAchievementEntity>(query(selectSql(selectPatern, A)), kColumns);
}

bool DAchievementAccess::checkDataExist(int keyVal) {
    if (!databaseUsable()) {
        return false;
    }
    // Count(*) yields one row even when nothing matches, so the counted value is tested, not the
    // presence of a row.
    return countAboveZero(query("Select count(*) as cnt From D_Achievement Where AchievementNo = " +
                                sql::num(keyVal) + ";"));
}

WriteResult DAchievementAccess::insertData(const DAchievementEntity& entity) {
    if (!databaseUsable()) {
        return WriteResult::failed("the database is not usable");
    }
    // A number already stored counts as written: the old row and its completion time stay as they
    // are, and no Insert runs.
    if (checkDataExist(entity.AchievementNo)) {
        log::debug("データが存在するためInsert処理を行いませんでした");
        return WriteResult::written();
    }
    return write(insertDataSql(entity));
}

WriteResult DAchievementAccess::updateData(const std::string& column, int key, int val) {
    if (!databaseUsable()) {
        return WriteResult::failed("the database is not usable");
    }
    return write(updateSql(column, key, val));
}

WriteResult DAchievementAccess::deleteDataAll() {
    if (!databaseUsable()) {
        return WriteResult::failed("the database is not usable");
    }
    return write("Delete From D_Achievement");
}

std::string DAchievementAccess::selectSql(SELECT_PATERN selectPatern, int A) const {
    switch (selectPatern) {
        case D_ACHIEVEMENT_SELECT_ALL:
            return std::string("Select * From ") + TABLE_NM + " Order By AchievementNo;";
        case D_ACHIEVEMENT_SELECT_BY_KEY:
            return std::string("Select * From ") + TABLE_NM +
                   " Where AchievementNo = " + sql::num(A);
    }
    return {};
}

std::string DAchievementAccess::insertDataSql(const DAchievementEntity& entity) const {
    return std::string("Insert Into ") + TABLE_NM + "(" +
           "AchievementNo, CompleteYear, CompleteMonth, CompleteDay, CompleteHour, CompleteMinute, "
           "CompleteSec" +
           ")Values(" + sql::values<DAchievementEntity>(entity, kColumns, ",") + ");";
}

// The column name goes into the statement as it stands, so pass one of the class's column
// constants. A key without a row matches nothing and adds no row.
std::string DAchievementAccess::updateSql(const std::string& column, int key, int val) const {
    return std::string("Update ") + TABLE_NM + " Set " + column + " = " + sql::num(val) +
           " Where AchievementNo = " + sql::num(key) + ";";
}

}  // namespace lumora
