/*
 * Turns requests for the settings table into SQL text, runs it through query or write, and maps
 * the rows read to DSettingEntity. A private builder makes each statement and the result goes
 * straight back to the caller. One column table serves both the reads and the full update, so the
 * two agree on names and members.
 */
#include "dbaccess/access/DSettingAccess.h"

#include <span>

#include "dbaccess/StatementBuilder.h"

namespace lumora {
namespace {

// Idx has to stay first: updateDataAllSql skips the first entry to keep the key out of its Set
// list.
constexpr sql::IntColumn<DSettingEntity> kColumns[] = {
    {DSettingAccess::IDX, &DSettingEntity::Idx},
    {DSettingAccess::SOUND_EFFECT, &DSettingEntity::SoundEffect},
    {DSettingAccess::VIBERATION, &DSettingEntity::Viberation},
    {DSettingAccess::TAP_SCREEN_PLAY, &DSettingEntity::TapScreenPlay},
    {DSettingAccess::SETTEI_LEVEL, &DSettingEntity::SetteiLevel},
    {DSettingAccess::CHANGE_RATE, &DSettingEntity::ChangeRate},
    {DSettingAccess::REEL_COLOR, &DSettingEntity::ReelColor},
    {DSettingAccess::LAMP_DESIGN, &DSettingEntity::LampDesign},
    {DSettingAccess::BACK_GROUND_DESIGN, &DSettingEntity::BackGroundDesign},
};

}  // namespace

std::vector<DSettingEntity> DSettingAccess::selectData(SELECT_PATERN selectPatern, int A, int,
                                                       int) {
    return sql::records<DSettingEntity>(query(selectSql(selectPatern, A)), kColumns);
}

WriteResult DSettingAccess::updateData(const std::string& column, int key, int val) {
    return write(updateSql(column, key, val));
}

WriteResult DSettingAccess::updateDataAll(const DSettingEntity& entity) {
    return write(updateDataAllSql(entity));
}

std::string DSettingAccess::selectSql(SELECT_PATERN selectPatern, int A) const {
    switch (selectPatern) {
        case D_SETTING_SELECT_ALL:
            return std::string("Select * From ") + TABLE_NM + " Order By Idx;";
        case D_SETTING_SELECT_BY_KEY:
            return std::string("Select * From ") + TABLE_NM + " Where Idx = " + sql::num(A);
    }
    // Reached only by a value outside the enumeration, such as a cast integer; the statement is
    // then empty.
    return {};
}

// The column name goes into the text as it stands, so pass one of the class's name constants. A
// key without a row changes nothing.
std::string DSettingAccess::updateSql(const std::string& column, int key, int val) const {
    return std::string("Update ") + TABLE_NM + " Set " + column + " = " + sql::num(val) +
           " Where Idx = " + sql::num(key) + ";";
}

// Writes all columns but the key, so start from an entity that was read: a member left at its
// default stores 0.
std::string DSettingAccess::updateDataAllSql(const DSettingEntity& entity) const {
    return std::string("Update ") + TABLE_NM + " Set " +
           sql::assignments<DSettingEntity>(entity, std::span(kColumns).subspan(1), ",") +
           " Where Idx = " + sql::num(entity.Idx) + ";";
}

}  // namespace lumora
