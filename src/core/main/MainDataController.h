#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/GameRandom.h"
#include "dbaccess/WriteResult.h"
#include "dbaccess/access/DBonusHistoryAccess.h"
#include "dbaccess/access/DGameAccess.h"
#include "dbaccess/access/DPlayRecordAccess.h"
#include "dbaccess/access/DSlumpGraphAccess.h"
#include "dbaccess/access/MServiceAccess.h"
#include "dbaccess/access/MSystemAccess.h"
#include "global/GlobalData.h"
#include "main/LocalData.h"
#include "main/ReelStops.h"
#include "main/RoleBands.h"

namespace lumora {

// The play scene's data controller: the setting and role lottery, the stop
// symbols and payouts of each role, and the keeping of the game record. It
// changes the records of its scene's LocalData in place.
class MainDataController {
  public:
    // Band widths of the nine winning roles out of 65536 (per-setting tables),
    // or the bands' exclusive upper bounds (the current table).
    struct koyaku_range {
        int rep = 0;
        int budo = 0;
        int pierrot = 0;
        int bell = 0;
        int cherry = 0;
        int cherry_rb = 0;
        int cherry_bb = 0;
        int bonus_rb = 0;
        int bonus_bb = 0;

        bool operator==(const koyaku_range&) const = default;
    };

    // Draws of the role lottery cover 0 <= v < KOYAKU_DRAW_RANGE.
    static constexpr int KOYAKU_DRAW_RANGE = RoleBands::DRAW_RANGE;

    // globalData carries the high-setting video reward of the next play.
    MainDataController(LocalData& localData, const GlobalData& globalData);

    MainDataController(const MainDataController&) = delete;
    MainDataController& operator=(const MainDataController&) = delete;

    // With saving off, saveGameData writes nothing: the simulator plays
    // without touching the database.
    void setSavingEnabled(bool enabled) { _savingEnabled = enabled; }
    bool savingEnabled() const { return _savingEnabled; }

    // --- Setting and role lottery ---------------------------------------
    void initKoyakuRange();
    void setKoyakuRange(GlobalData::SETTEI settei);
    GlobalData::SETTEI lotSettei(int setteiLevel, bool viewAdMovie);
    // lotSettei for a given draw r (1 to 999).
    GlobalData::SETTEI lotSetteiWithValue(int r, int setteiLevel, bool viewAdMovie);
    // The setting of a play after a video under a given guarantee (4 to 6),
    // for callers that keep the shop's state themselves.
    GlobalData::SETTEI lotSetteiWithGuarantee(int guarantee);
    GlobalData::KOYAKU lotKoyaku(bool isBonusSpin);
    // lotKoyaku for a given draw v (0 to 65535); later draws of the game
    // (debug switches, favour rule) still come from the generator.
    GlobalData::KOYAKU lotKoyakuWithValue(int v);
    // The bands of the current setting, for a loop that draws on its own.
    RoleBands roleBands() const { return RoleBands(upperBounds()); }
    void spin();
    void bonusSpin();
    bool checkBonusYugu(int gameStartCount, int bonusAfterGameCount, int bonusTotalNum) const;
    void checkToUpdateMaxHamari(int bonusAfterGameCount);
    int getBonusKakuritsu(int totalGameCount, int bonusNum) const;

    // --- Stop patterns and payouts ----------------------------------------
    void setLastStop(GlobalData::KOYAKU koyaku);
    void setLastStopNone();
    void setLastStopReach();
    void setLastStopCherry(bool isBonus);
    void koyakuProcess(GlobalData::KOYAKU koyaku);
    int getKoyakuOutCount(GlobalData::KOYAKU koyaku) const;
    void plusKoyakuCompCount(GlobalData::KOYAKU compKoyaku);

    // --- Game record keeping ----------------------------------------------
    void setMSystemData();
    // Keeps for good that the player has been shown the first lamp's help
    // (M_System's TutorialComplete), here and in the file. Failed when the
    // disk refused it: the help then comes once more after a restart.
    WriteResult saveTutorialComplete();
    void setDSettingData();
    void setDHistoryData();
    void setDGameData(bool isContinue);
    int getStartMedal(int defaultNum);
    int getStartRemainingGameCount(int defaultNum);
    // Writes the working record as the saved play, with the bonuses not yet
    // stored, in one transaction. Failed when the disk refused it: nothing
    // was written, and the next save writes all of it.
    WriteResult saveGameData();
    // Writes LocalData::unsavedAchievements inside the caller's transaction
    // (the settlement's); the caller clears them once it has committed.
    void writeUnsavedAchievements();
    void deleteSaveGameData();
    WriteResult initBonusHistoryData();
    void setBonusHistory();
    // Appends the bonus to the play's history; the next saveGameData writes it.
    void insertBonusHistory(GlobalData::BONUS bonusType, int gameCount);
    // The play's graph: emptied with a new play's first save, read back on
    // a continue, written with every save of the play.
    WriteResult initSlumpGraphData();
    void setSlumpGraph();
    // Keeps the settled play (with a small graph) among the past plays; part
    // of the settlement's writes. Returns the row as written.
    DPlayRecordEntity insertPlayRecord(int medalDiff, int getGold);
    void checkToUpdateBonusCombo(int afterGameCount);
    void addAutoPlayCount(GlobalData::BONUS bonus);
    int getAutoPlayGameAddCount();
    void addRemainingGameAddCount();
    int getChangeRate();
    bool chackDAchievementExist();
    void updateHisttory(int gameCount, int bigBonus, int regBonus, int medalDiff, int getMedalNUm,
                        int maxComboCount, int maxHamari);
    int getSetteiHighPoint(int gameCount) const;
    void updateSetteiHighPoint(int addVal);
    bool checkOpenMissionMenu();
    bool checkOpenHistoryMenu() const;
    bool checkOpenSettei();
    bool checkBudoCountIsOpen();
    void updateCurrentGold(int num);

    koyaku_range settei_1_koyakuRange;
    koyaku_range settei_2_koyakuRange;
    koyaku_range settei_3_koyakuRange;
    koyaku_range settei_4_koyakuRange;
    koyaku_range settei_5_koyakuRange;
    koyaku_range settei_6_koyakuRange;
    koyaku_range currentSetteiKoyakuRange;

    // Chances per mille of settings 1 to 6 in the draw of a new play at a
    // setting level, and after a video under a guarantee.
    using SetteiWidths = std::array<int, 6>;
    static SetteiWidths setteiLevelWidths(int setteiLevel);
    static SetteiWidths setteiGuaranteeWidths(int guarantee);
    // The widths a new play's draw uses: the video's guarantee (from the
    // opened M_Service rows) or the setting level.
    SetteiWidths setteiDrawWidths(int setteiLevel, bool viewAdMovie);
    // The setting a draw r of the setting lottery gives under those widths.
    static GlobalData::SETTEI setteiFromWidths(int r, const SetteiWidths& widths);
    // The setting lottery draws r from SETTEI_DRAW_MIN up to SETTEI_DRAW_END,
    // exclusive.
    static constexpr int SETTEI_DRAW_MIN = 1;
    static constexpr int SETTEI_DRAW_END = 1000;
    // The nine band widths of a setting (1 to 6); zeros for any other.
    static koyaku_range setteiKoyakuWidths(GlobalData::SETTEI settei);

  private:
    GlobalData::KOYAKU band(int v);
    RoleBands::UpperBounds upperBounds() const;
    void writeStop(const reels::Stop& stop);
    int adMovieSetteiGuarantee();
    int ownedServiceValueSum(MServiceAccess::SERVICE_TYPE_ENUM type);
    bool anyServiceOwned(MServiceAccess::SERVICE_TYPE_ENUM type);
    bool isSetteiHighByMovieAdReward() const;
    void bet();
    void countGame();
    void saveSlumpGraph();

    LocalData& _localData;
    const GlobalData& _globalData;
    bool _savingEnabled = true;
    // How many entries of LocalData::dBonusHistory the table holds, and
    // whether the table still holds the bonuses of an earlier play.
    std::size_t _storedBonusHistoryNum = 0;
    bool _bonusHistoryStale = false;
    bool _slumpGraphStale = false;
    // Held from construction: the lottery draws without a lookup per call.
    GameRandom& _random;
    // Rebuilt when the bounds change, so bounds written straight into
    // currentSetteiKoyakuRange are honoured at the next draw.
    std::optional<RoleBands> _bands;
    MSystemAccess _mSystemAccs;
    DGameAccess _dGameAccs;
    DBonusHistoryAccess _dBonusHistoryAccs;
    DSlumpGraphAccess _dSlumpGraphAccs;
    DPlayRecordAccess _dPlayRecordAccs;
    MServiceAccess _mServiceAccs;
};

}  // namespace lumora
