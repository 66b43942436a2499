/*
 * Turns operations on the D_Game rows into SQL text, built by the private ...Sql methods and run
 * through query or write. One column table maps each column to its entity field, and reading,
 * inserting and full updates all rely on it, so a column is added there once for all three. A row
 * is picked by Idx: from a key argument, or from the entity itself for a full update or an insert.
 * Inserts and updates stay separate, so the caller must know whether the row exists, which
 * checkDataExist answers.
 */
#include "dbaccess/access/DGameAccess.h"

#include <span>

#include "dbaccess/CountResult.h"
#include "dbaccess/StatementBuilder.h"

namespace lumora {
namespace {

// Idx has to stay the first entry, because updateDataAllSql drops the first one to keep the key
// out of its Set list. The order of the others is free, since names and values are generated from
// the same table.
constexpr sql::IntColumn<DGameEntity> kColumns[] = {
    {DGameAccess::IDX, &DGameEntity::Idx},
    {DGameAccess::CURRENT_GOLD, &DGameEntity::CurrentGold},
    {DGameAccess::GAME_START_COUNT, &DGameEntity::GameStartCount},
    {DGameAccess::SETTEI, &DGameEntity::Settei},
    {DGameAccess::DEFAULT_MEDAL, &DGameEntity::DefaultMedal},
    {DGameAccess::CURRENT_MEDAL, &DGameEntity::CurrentMedal},
    {DGameAccess::MEDAL_IN_COUNT, &DGameEntity::MedalInCount},
    {DGameAccess::MEDAL_OUT_COUNT, &DGameEntity::MedalOutCount},
    {DGameAccess::BIG_BONUS_COUNT, &DGameEntity::BigBonusCount},
    {DGameAccess::REG_BONUS_COUNT, &DGameEntity::RegBonusCount},
    {DGameAccess::SLUMP_GRAPH_DISP, &DGameEntity::SlumpGraphDisp},
    {DGameAccess::MEDAL_DIFF_DISP, &DGameEntity::MedalDiffDisp},
    {DGameAccess::REP_GAME_FLG, &DGameEntity::RepGameFlg},
    {DGameAccess::COMP_BONUS_FLG, &DGameEntity::CompBonusFlg},
    {DGameAccess::NOW_BONUS, &DGameEntity::NowBonus},
    {DGameAccess::TOTAL_GAME_COUNT, &DGameEntity::TotalGameCount},
    {DGameAccess::BONUS_AFTER_GAME_COUNT, &DGameEntity::BonusAfterGameCount},
    {DGameAccess::REMAINING_GAME_COUNT, &DGameEntity::RemainingGameCount},
    {DGameAccess::COUNT_FOR_AUTO_OLAY, &DGameEntity::CountForAutoPlay},
    {DGameAccess::REMAINING_BONUS_GAME, &DGameEntity::RemainingBonusGame},
    {DGameAccess::CURRENT_BONUS_GET_MEDAL, &DGameEntity::CurrentBonusGetMedal},
    {DGameAccess::COMBO_COUNT, &DGameEntity::ComboCount},
    {DGameAccess::NO_BONUS_GAME_CURRENT_MAX, &DGameEntity::NoBonusGameCurrentMax},
    {DGameAccess::COMBO_COUNT_CURRENT_MAX, &DGameEntity::ComboCountCurrentMax},
    {DGameAccess::SETTEI_HIGH_BY_AD_MOVIE, &DGameEntity::SetteiHighByAdMovie},
    {DGameAccess::KOYAKU_A_COUNT, &DGameEntity::KoyakuA_Count},
    {DGameAccess::KOYAKU_B_COUNT, &DGameEntity::KoyakuB_Count},
    {DGameAccess::KOYAKU_C_COUNT, &DGameEntity::KoyakuC_Count},
    {DGameAccess::KOYAKU_D_COUNT, &DGameEntity::KoyakuD_Count},
    {DGameAccess::KOYAKU_E_COUNT, &DGameEntity::KoyakuE_Count},
    {DGameAccess::SETTEI_HIGH_POINT, &DGameEntity::SetteiHighPoint},
    {DGameAccess::REMAINING_ADD_COUNT, &DGameEntity::RemainingAddCount},
    {DGameAccess::OPEN_SETTEI_FLG, &DGameEntity::OpenSetteiFlg},
    {DGameAccess::OPEN_SETTEI_1, &DGameEntity::OpenSettei1},
    {DGameAccess::OPEN_SETTEI_2, &DGameEntity::OpenSettei2},
    {DGameAccess::OPEN_SETTEI_3, &DGameEntity::OpenSettei3},
    {DGameAccess::LAST_STOP_L, &DGameEntity::LastStopL},
    {DGameAccess::LAST_STOP_C, &DGameEntity::LastStopC},
    {DGameAccess::LAST_STOP_R, &DGameEntity::LastStopR},
    {DGameAccess::SAVE_YEAR, &DGameEntity::SaveYear},
    {DGameAccess::SAVE_MONTH, &DGameEntity::SaveMonth},
    {DGameAccess::SAVE_DAY, &DGameEntity::SaveDay},
    {DGameAccess::SAVE_HOUR, &DGameEntity::SaveHour},
    {DGameAccess::SAVE_MINUTE, &DGameEntity::SaveMinute},
    {DGameAccess::SAVE_SEC, &DGameEntity::SaveSec},
};

}  // namespace

// With the select by key the list is empty when no row has that Idx, so check it before taking the
// first element.
std::vector<DGameEntity> DGameAccess::selectData(SELECT_PATERN selectPatern, int A, int, int) {
    return sql::records<DGameEntity>(query(selectSql(selectPatern, A)), kColumns);
}

bool DGameAccess::checkDataExist(int keyVal) {
    // The count comes back as a row even when it is zero, which is why its value is tested.
    return countAboveZero(
        query("Select Count(*) as cnt from D_Game Where Idx = " + sql::num(keyVal) + ";"));
}

// Changes one column and leaves the rest of the row alone, so it suits a single figure where the
// caller holds no complete, current entity.
WriteResult DGameAccess::updateData(const std::string& column, int key, int val) {
    return write(updateSql(column, key, val));
}

// Overwrites every column but the key with the entity's fields. Start from an entity that was read
// or filled completely, or fields left at other values replace what is stored.
WriteResult DGameAccess::updateDataAll(const DGameEntity& entity) {
    return write(updateDataAllSql(entity));
}

// The new row's key is entity.Idx. To copy one row to another key, such as the template to the
// saved play, set Idx on the entity before this call.
WriteResult DGameAccess::insertData(const DGameEntity& entity) {
    return write(insertSql(entity));
}

WriteResult DGameAccess::deleteData(int key) {
    return write(deleteSql(key));
}

std::string DGameAccess::selectSql(SELECT_PATERN selectPatern, int A) const {
    switch (selectPatern) {
        case D_GAME_SELECT_ALL:
            return std::string("Select * From ") + TABLE_NM + " Order By Idx;";
        case D_GAME_SELECT_BY_KEY:
            return std::string("Select * From ") + TABLE_NM + " Where Idx = " + sql::num(A);
    }
    // Both enumerators return above, so only a value cast from outside the enum gets here.
    return {};
}

// For example, CURRENT_GOLD with val 500 sets CurrentGold to 500 in the row whose Idx equals key.
// The column name is inserted as text, so it should be one of the class's constants.
std::string DGameAccess::updateSql(const std::string& column, int key, int val) const {
    return std::string("Update ") + TABLE_NM + " Set " + column + " = " + sql::num(val) +
           " Where Idx = " + sql::num(key) + ";";
}

std::string DGameAccess::updateDataAllSql(const DGameEntity& entity) const {
    // subspan(1) skips Idx: of the 45 columns, 44 are assigned and the key serves only in the
    // Where clause. If no row has that Idx, the Update matches nothing and creates nothing.
    return std::string("Update ") + TABLE_NM + " Set " +
           sql::assignments<DGameEntity>(entity, std::span(kColumns).subspan(1), ",") +
           " Where Idx = " + sql::num(entity.Idx) + ";";
}

std::string DGameAccess::insertSql(const DGameEntity& entity) const {
    return std::string("Insert Into ") + TABLE_NM + "(" + sql::names<DGameEntity>(kColumns, ", ") +
           ")Values(" + sql::values<DGameEntity>(entity, kColumns, ", ") + ");";
}

std::string DGameAccess::deleteSql(int key) const {
    return std::string("Delete From ") + TABLE_NM + " Where Idx = " + sql::num(key) + ";";
}

}  // namespace lumora
