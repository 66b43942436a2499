/*
 * Reads and updates the lifetime figures in D_History through SQL text built here. A select turns
 * rows into entities by the column table, and a full update writes them back by the same table.
 * Nothing here inserts or deletes, so the row has to be present in the database beforehand.
 */
#include "dbaccess/access/DHistoryAccess.h"

#include <span>

#include "dbaccess/StatementBuilder.h"

namespace lumora {
namespace {

// Idx must remain first, since the full update leaves out the first entry as the key.
constexpr sql::IntColumn<DHistoryEntity> kColumns[] = {
    {DHistoryAccess::IDX, &DHistoryEntity::Idx},
    {DHistoryAccess::PLAY_GAME_COUNT, &DHistoryEntity::PlayGameCount},
    {DHistoryAccess::TOTAL_GANE_COUNT, &DHistoryEntity::TotalGameCount},
    {DHistoryAccess::MAX_NO_BONUS_COUNT, &DHistoryEntity::MaxNoBonusGameCount},
    {DHistoryAccess::TOTAL_BIG_BONUS, &DHistoryEntity::TotalBigBonus},
    {DHistoryAccess::TOTAL_REG_BONUS, &DHistoryEntity::TotalRegBonus},
    {DHistoryAccess::MAX_COMBO_COUNT, &DHistoryEntity::MaxComboCount},
    {DHistoryAccess::MAX_GET_MEDAL, &DHistoryEntity::MaxGetMedal},
    {DHistoryAccess::TOTAL_GET_MEDAL_COUNT, &DHistoryEntity::TotalGetMedalCount},
    {DHistoryAccess::VIEW_AD_MOVIE_COUNT, &DHistoryEntity::ViewAdMovieCount},
};

}  // namespace

std::vector<DHistoryEntity> DHistoryAccess::selectData(SELECT_PATERN selectPatern, int A, int,
                                                       int) {
    return sql::records<DHistoryEntity>(query(selectSql(selectPatern, A)), kColumns);
}

// Stores val as the new figure and does not add to the old one; for a running total, the caller
// reads the row and passes the sum.
WriteResult DHistoryAccess::updateData(const std::string& column, int key, int val) {
    return write(updateSql(column, key, val));
}

WriteResult DHistoryAccess::updateDataAll(const DHistoryEntity& entity) {
    return write(updateDataAllSql(entity));
}

std::string DHistoryAccess::selectSql(SELECT_PATERN selectPatern, int A) const {
    switch (selectPatern) {
        case D_HISTORY_SELECT_ALL:
            return std::string("Select * From ") + TABLE_NM + " Order By Idx;";
        case D_HISTORY_SELECT_BY_KEY:
            return std::string("Select * From ") + TABLE_NM + " Where Idx = " + sql::num(A);
    }
    return {};
}

// A total of 120 that should grow by 5 is passed here as 125, since the Set clause assigns the
// value outright.
std::string DHistoryAccess::updateSql(const std::string& column, int key, int val) const {
    return std::string("Update ") + TABLE_NM + " Set " + column + " = " + sql::num(val) +
           " Where Idx = " + sql::num(key) + ";";
}

std::string DHistoryAccess::updateDataAllSql(const DHistoryEntity& entity) const {
    return std::string("Update ") + TABLE_NM + " Set " +
           sql::assignments<DHistoryEntity>(entity, std::span(kColumns).subspan(1), ", ") +
           " Where Idx = " + sql::num(entity.Idx) + ";";
}

}  // namespace lumora
