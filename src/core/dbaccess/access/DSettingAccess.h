/*
 * Gives typed access to the D_Setting table: reads come back as entities, writes as a WriteResult.
 * Callers pick a statement with SELECT_PATERN and name a column with one of the string constants,
 * while the SQL builders stay private. settings() supplies the key for the keyed read and the
 * updates.
 */
#pragma once

#include <string>
#include <vector>

#include "dbaccess/RowKeys.h"
#include "dbaccess/TableAccess.h"
#include "dbaccess/entity/PlayerRecords.h"

namespace lumora {

// The player's settings, in one row.
class DSettingAccess : public TableAccess {
  public:
    static constexpr const char* TABLE_NM = "D_Setting";

    // The key (Idx) of that row.
    static constexpr int settings() { return rowkeys::kSettings; }

    // The SQL builders also spell Idx out themselves, so changing this constant alone would not
    // reach their Where and Order By parts.
    static constexpr const char* IDX = "Idx";
    static constexpr const char* SOUND_EFFECT = "SoundEffect";
    static constexpr const char* VIBERATION = "Viberation";
    static constexpr const char* TAP_SCREEN_PLAY = "TapScreenPlay";
    static constexpr const char* SETTEI_LEVEL = "SetteiLevel";
    static constexpr const char* CHANGE_RATE = "ChangeRate";
    static constexpr const char* REEL_COLOR = "ReelColor";
    static constexpr const char* LAMP_DESIGN = "LampDesign";
    static constexpr const char* BACK_GROUND_DESIGN = "BackGroundDesign";

    enum SELECT_PATERN : int {
        D_SETTING_SELECT_ALL = 0,
        D_SETTING_SELECT_BY_KEY = 1,
    };

    // A is the Idx for D_SETTING_SELECT_BY_KEY and is ignored by D_SETTING_SELECT_ALL; B and C
    // have no effect.
    std::vector<DSettingEntity> selectData(SELECT_PATERN selectPatern, int A = 0, int B = 0,
                                           int C = 0);
    WriteResult updateData(const std::string& column, int key, int val);
    WriteResult updateDataAll(const DSettingEntity& entity);

  private:
    std::string updateSql(const std::string& column, int key, int val) const;
    std::string selectSql(SELECT_PATERN selectPatern, int A) const;
    std::string updateDataAllSql(const DSettingEntity& entity) const;
};

}  // namespace lumora
