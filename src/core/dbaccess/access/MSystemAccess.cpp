/*
 * Reads and updates the system flags, a table with a single row and therefore no key in its
 * statements. A read still yields a vector, built from the row through the column table, and an
 * update changes one named column.
 */
#include "dbaccess/access/MSystemAccess.h"

#include <span>

#include "dbaccess/StatementBuilder.h"

namespace lumora {
namespace {

// DbVersion sits in the same row as the flags, so it is read along with them.
constexpr sql::IntColumn<MSystemEntity> kColumns[] = {
    {MSystemAccess::DB_VERSION, &MSystemEntity::DbVersion},
    {MSystemAccess::TUTORIAL_COMPLETE, &MSystemEntity::TutorialComplete},
    {MSystemAccess::LIMIT_GAME_COUNT, &MSystemEntity::LimitGameCount},
    {MSystemAccess::TWITTER_FLG, &MSystemEntity::TwitterFlg},
    {MSystemAccess::REVIEW_FLG, &MSystemEntity::ReviewFlg},
    {MSystemAccess::MENU_A_OPEN_FLG, &MSystemEntity::MenuA_OpenFlg},
    {MSystemAccess::MENU_B_OPEN_FLG, &MSystemEntity::MenuB_OpenFlg},
    {MSystemAccess::MENU_C_OPEN_FLG, &MSystemEntity::MenuC_OpenFlg},
    {MSystemAccess::AD_HIDDEN_FLG, &MSystemEntity::AdHiddenFlg},
};

}  // namespace

std::vector<MSystemEntity> MSystemAccess::selectData(SELECT_PATERN selectPatern, int, int, int) {
    return sql::records<MSystemEntity>(query(selectSql(selectPatern)), kColumns);
}

WriteResult MSystemAccess::updateData(const std::string& column, int val) {
    return write(updateSql(column, val));
}

// No Where or Order By is needed for a single row. A value other than M_SYSTEM_SELECT yields an
// empty statement.
std::string MSystemAccess::selectSql(SELECT_PATERN selectPatern) const {
    if (selectPatern == M_SYSTEM_SELECT) {
        return std::string("Select * From ") + TABLE_NM + ";";
    }
    return {};
}

// The column is inserted unchanged and has to be one of the names in the header; the value is
// formatted as a number.
std::string MSystemAccess::updateSql(const std::string& column, int val) const {
    return std::string("Update ") + TABLE_NM + " Set " + column + " = " + sql::num(val) + ";";
}

}  // namespace lumora
