/*
 * Stores, reads, thins out and clears the points of the slump graph through SQL text run by query
 * or write. Reads come back in game order whatever the order of insertion. Thinning and clearing
 * work directly on the stored rows, without reading them first.
 */
#include "dbaccess/access/DSlumpGraphAccess.h"

#include <span>

#include "dbaccess/StatementBuilder.h"

namespace lumora {
namespace {

constexpr sql::IntColumn<DSlumpGraphEntity> kColumns[] = {
    {DSlumpGraphAccess::GAME_COUNT, &DSlumpGraphEntity::GameCount},
    {DSlumpGraphAccess::MEDAL_DIFF, &DSlumpGraphEntity::MedalDiff},
    {DSlumpGraphAccess::BONUS_TYPE, &DSlumpGraphEntity::BonusType},
    {DSlumpGraphAccess::CURRENT_MEDAL, &DSlumpGraphEntity::CurrentMedal},
};

}  // namespace

std::vector<DSlumpGraphEntity> DSlumpGraphAccess::selectData(SELECT_PATERN selectPatern, int, int,
                                                             int) {
    return sql::records<DSlumpGraphEntity>(query(selectSql(selectPatern)), kColumns);
}

WriteResult DSlumpGraphAccess::insertData(const DSlumpGraphEntity& entity) {
    return write(insertSql(entity));
}

// With a stride of 5, game 10 stays (10 % 5 = 0) and game 12 goes, unless its BonusType is other
// than 0. A stride of 1 deletes nothing, since the remainder is then 0 for every game.
WriteResult DSlumpGraphAccess::deleteThinned(int stride) {
    return write(std::string("Delete From ") + TABLE_NM + " Where BonusType = 0 And GameCount % " +
                 sql::num(stride) + " != 0;");
}

WriteResult DSlumpGraphAccess::deleteDataAll() {
    return write(std::string("Delete From ") + TABLE_NM);
}

std::string DSlumpGraphAccess::selectSql(SELECT_PATERN selectPatern) const {
    switch (selectPatern) {
        case D_SLUMP_GRAPH_SELECT_ALL:
            return std::string("Select * From ") + TABLE_NM + " Order By GameCount";
    }
    return {};
}

// Replacing depends on a unique key over GameCount in the table; without one SQLite would add a
// second row. Names and values both follow kColumns, so they line up.
std::string DSlumpGraphAccess::insertSql(const DSlumpGraphEntity& entity) const {
    return std::string("Insert Or Replace Into ") + TABLE_NM + "(" +
           sql::names<DSlumpGraphEntity>(kColumns, ", ") + ")Values(" +
           sql::values<DSlumpGraphEntity>(entity, kColumns, ", ") + ");";
}

}  // namespace lumora
