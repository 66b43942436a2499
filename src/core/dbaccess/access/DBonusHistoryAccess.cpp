/*
 * Stores and lists the bonus rows of D_BonusHistory, with one column table supplying the names and
 * values of an insert and the fields of a read. Rows are added singly and removed all at once;
 * there is no update.
 */
#include "dbaccess/access/DBonusHistoryAccess.h"

#include <span>

#include "dbaccess/StatementBuilder.h"

namespace lumora {
namespace {

// Names and values of the Insert both come from this table, so its entries can be reordered
// without the two lists drifting apart.
constexpr sql::IntColumn<DBonusHistoryEntity> kColumns[] = {
    {DBonusHistoryAccess::HISTORY_NUM, &DBonusHistoryEntity::HistoryNum},
    {DBonusHistoryAccess::BONUS_TYPE, &DBonusHistoryEntity::BonusType},
    {DBonusHistoryAccess::GAME_COUNT, &DBonusHistoryEntity::GameCount},
};

}  // namespace

std::vector<DBonusHistoryEntity> DBonusHistoryAccess::selectData(SELECT_PATERN selectPatern, int A,
                                                                 int, int) {
    return sql::records<DBonusHistoryEntity>(query(selectSql(selectPatern, A)), kColumns);
}

// HistoryNum is taken from the entity as given; no lookup for an existing row comes first.
WriteResult DBonusHistoryAccess::insertData(const DBonusHistoryEntity& entity) {
    return write(insertSql(entity));
}

WriteResult DBonusHistoryAccess::deleteDataAll() {
    // The table name is written out here, so a change of TABLE_NM has to be repeated in this text.
    return write("Delete From D_BonusHistory");
}

std::string DBonusHistoryAccess::selectSql(SELECT_PATERN selectPatern, int A) const {
    switch (selectPatern) {
        case D_BONUS_HISTORY_SELECT_ALL:
            return std::string("Select * From ") + TABLE_NM + " Order By HistoryNum";
        case D_BONUS_HISTORY_SELECT_BY_KEY:
            return std::string("Select * From ") + TABLE_NM + " Where HistoryNum = " + sql::num(A);
    }
    return {};
}

std::string DBonusHistoryAccess::insertSql(const DBonusHistoryEntity& entity) const {
    return std::string("Insert Into ") + TABLE_NM + "(" +
           sql::names<DBonusHistoryEntity>(kColumns, ", ") + ")Values(" +
           sql::values<DBonusHistoryEntity>(entity, kColumns, ", ") + ");";
}

}  // namespace lumora
