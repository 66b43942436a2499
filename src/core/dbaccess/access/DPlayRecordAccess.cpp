/*
 * Keeps the settled plays in one table and their graph points in another, joined by PlayNo. Each
 * table has its own column mapping, and one insert template serves both. Graphs are trimmed by
 * play number with deleteOldGraphs, which leaves the play rows alone. Each graph point is a write
 * of its own, so a play and its points need a surrounding WriteTransaction to land together.
 */
#include "dbaccess/access/DPlayRecordAccess.h"

#include <span>

#include "dbaccess/StatementBuilder.h"

namespace lumora {
namespace {

constexpr sql::IntColumn<DPlayRecordEntity> kColumns[] = {
    {"PlayNo", &DPlayRecordEntity::PlayNo},
    {"PlayYear", &DPlayRecordEntity::PlayYear},
    {"PlayMonth", &DPlayRecordEntity::PlayMonth},
    {"PlayDay", &DPlayRecordEntity::PlayDay},
    {"PlayHour", &DPlayRecordEntity::PlayHour},
    {"PlayMinute", &DPlayRecordEntity::PlayMinute},
    {"TotalGameCount", &DPlayRecordEntity::TotalGameCount},
    {"BigBonusCount", &DPlayRecordEntity::BigBonusCount},
    {"RegBonusCount", &DPlayRecordEntity::RegBonusCount},
    {"MedalDiff", &DPlayRecordEntity::MedalDiff},
    {"Settei", &DPlayRecordEntity::Settei},
    {"OpenSetteiFlg", &DPlayRecordEntity::OpenSetteiFlg},
    {"GetGold", &DPlayRecordEntity::GetGold},
};

constexpr sql::IntColumn<DPlayRecordGraphEntity> kGraphColumns[] = {
    {"PlayNo", &DPlayRecordGraphEntity::PlayNo},
    {"PointNum", &DPlayRecordGraphEntity::PointNum},
    {"GameCount", &DPlayRecordGraphEntity::GameCount},
    {"MedalDiff", &DPlayRecordGraphEntity::MedalDiff},
};

// Entity is named explicitly by the callers because a plain column array does not let the compiler
// deduce it for the span parameter.
template <class Entity>
std::string insertSql(const char* table, const Entity& entity,
                      std::span<const sql::IntColumn<Entity>> columns) {
    return std::string("Insert Into ") + table + "(" + sql::names<Entity>(columns, ", ") +
           ")Values(" + sql::values<Entity>(entity, columns, ", ") + ");";
}

}  // namespace

std::vector<DPlayRecordEntity> DPlayRecordAccess::selectData(SELECT_PATERN selectPatern, int A, int,
                                                             int) {
    return sql::records<DPlayRecordEntity>(query(selectSql(selectPatern, A)), kColumns);
}

// Gives an empty list for a play without points, which includes plays whose graph has been
// dropped. PointNum sets the drawing order, as SQL promises no order by itself.
std::vector<DPlayRecordGraphEntity> DPlayRecordAccess::selectGraph(int playNo) {
    return sql::records<DPlayRecordGraphEntity>(
        query(std::string("Select * From ") + GRAPH_TABLE_NM +
              " Where PlayNo = " + sql::num(playNo) + " Order By PointNum"),
        kGraphColumns);
}

WriteResult DPlayRecordAccess::insertData(const DPlayRecordEntity& entity) {
    return write(insertSql<DPlayRecordEntity>(TABLE_NM, entity, kColumns));
}

WriteResult DPlayRecordAccess::insertGraph(const DPlayRecordGraphEntity& entity) {
    return write(insertSql<DPlayRecordGraphEntity>(GRAPH_TABLE_NM, entity, kGraphColumns));
}

// With newestPlayNo 120 the limit is 120 - 50 = 70, so plays up to 70 lose their graphs and 71 to
// 120, 50 numbers, keep them. Up to play 50 the limit is zero or below, so positive play numbers
// are untouched.
WriteResult DPlayRecordAccess::deleteOldGraphs(int newestPlayNo) {
    return write(std::string("Delete From ") + GRAPH_TABLE_NM +
                 " Where PlayNo <= " + sql::num(newestPlayNo - GRAPH_KEPT_PLAYS) + ";");
}

std::string DPlayRecordAccess::selectSql(SELECT_PATERN selectPatern, int A) const {
    switch (selectPatern) {
        case D_PLAY_RECORD_SELECT_LATEST:
            // Descending order comes before the limit, so the rows kept are the newest. The
            // default A of 0 returns no rows, and SQLite treats a negative limit as no limit.
            return std::string("Select * From ") + TABLE_NM + " Order By PlayNo Desc Limit " +
                   sql::num(A);
    }
    return {};
}

}  // namespace lumora
