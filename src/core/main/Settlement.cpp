#include "main/Settlement.h"

#include <cstdint>

#include "base/Log.h"
#include "dbaccess/WriteTransaction.h"
#include "dbaccess/access/MAchievementAccess.h"
#include "dbaccess/access/MSystemAccess.h"
#include "main/MachineRules.h"
#include "util/AchievementCheckUtil.h"
#include "util/GoldExchange.h"
#include "util/PendingAchievements.h"
#include "util/Saturating.h"

namespace lumora {
namespace {

using RETURN_TITLE_EVENT = GlobalData::RETURN_TITLE_EVENT;

}  // namespace

Settlement::Settlement(LocalData& localData, MainDataController& mainDataCtrl,
                       AchievementCheckUtil& checker)
    : _localData(localData), _mainDataCtrl(mainDataCtrl), _checker(checker) {}

int Settlement::medalDiffOf(int totalMedalNum, std::int64_t startMedals) {
    return saturatedAdd(totalMedalNum, -startMedals);
}

int Settlement::goldOf(int medalDiff, int changeRate) {
    return exchangeGold(medalDiff, changeRate);
}

int Settlement::medalDiff(int totalMedalNum) {
    const DGameEntity& game = _localData.dGameEntity;
    const int rewardMedals = game.SetteiHighByAdMovie != 0 ? rules::kVideoSetteiHighMedals : 0;
    return medalDiffOf(totalMedalNum,
                       std::int64_t{_mainDataCtrl.getStartMedal(game.DefaultMedal)} + rewardMedals);
}

int Settlement::gold(int medalDiff) {
    return goldOf(medalDiff, _mainDataCtrl.getChangeRate());
}

// Decided in this order, a later step overriding an earlier one.
Settlement::TitleEvent Settlement::titleEvent(bool adHidden) {
    const DGameEntity& game = _localData.dGameEntity;
    TitleEvent result;
    if (game.BigBonusCount + game.RegBonusCount <= kInterstitialMaxBonuses) {
        result.event = RETURN_TITLE_EVENT::AD_INTERSTITIAL;
    }
    if (_mainDataCtrl.checkOpenMissionMenu()) {
        result.event = RETURN_TITLE_EVENT::MISSION_OPEN;
        result.opensMissionMenu = true;
    } else if (_mainDataCtrl.checkOpenHistoryMenu()) {
        result.event = RETURN_TITLE_EVENT::HISTORY_OPEN;
        result.opensHistoryMenu = true;
    } else if (_localData.mSystemEntity.ReviewFlg == 0) {
        const int threshold =
            game.GameStartCount < kEarlyGameStartCount ? kReviewMedalsEarly : kReviewMedals;
        if (game.CurrentMedal > threshold) {
            result.event = RETURN_TITLE_EVENT::PLEASE_REVIEW;
        }
    }
    // Without advertisements there is no event; the menus stay opened.
    if (adHidden) {
        result.event = RETURN_TITLE_EVENT::NONE;
    }
    return result;
}

SettlementResult Settlement::settle(bool adHidden, bool checkMission) {
    const DGameEntity& game = _localData.dGameEntity;
    SettlementResult result;
    result.medalDiff = medalDiff(game.CurrentMedal);
    // From here the play moves into the history and the player's gold: every
    // write of the settlement lands together or none does, so a kill or a
    // refused write can neither lose the play's gold nor leave it continuable
    // after it was counted.
    const WriteResult written = WriteTransaction::run([&] {
        result.highSettingPoints = _mainDataCtrl.getSetteiHighPoint(game.TotalGameCount);
        _mainDataCtrl.updateSetteiHighPoint(result.highSettingPoints);
        log::debug("取得した高設定ポイント", result.highSettingPoints);

        // Missions of the play that no save has written yet (the disk
        // refused it) are settled with it.
        _mainDataCtrl.writeUnsavedAchievements();
        if (checkMission) {
            result.achievementNo = _checker.checkAchievement(
                MAchievementAccess::ACHIEVE_TYPE::GET_MEDAL_GRAND_TOTAL,
                saturatedAdd(_localData.dHistoryEntity.TotalGetMedalCount, game.CurrentMedal));
        }
        _mainDataCtrl.updateHisttory(game.TotalGameCount, game.BigBonusCount, game.RegBonusCount,
                                     result.medalDiff, game.CurrentMedal, game.ComboCountCurrentMax,
                                     game.NoBonusGameCurrentMax);
        result.achievementsWaiting = _mainDataCtrl.chackDAchievementExist();
        _mainDataCtrl.deleteSaveGameData();
        const TitleEvent event = titleEvent(adHidden);
        if (event.opensMissionMenu) {
            MSystemAccess().updateData(MSystemAccess::MENU_B_OPEN_FLG, 1);
        }
        if (event.opensHistoryMenu) {
            MSystemAccess().updateData(MSystemAccess::MENU_C_OPEN_FLG, 1);
        }
        result.titleEvent = event.event;
        // The play's missions reach the missions menu with its settlement,
        // whether or not the title is reached in this run.
        mergePendingAchievements();

        result.gold = gold(result.medalDiff);
        _mainDataCtrl.updateCurrentGold(saturatedAdd(game.CurrentGold, result.gold));
        const DPlayRecordEntity play =
            _mainDataCtrl.insertPlayRecord(result.medalDiff, result.gold);
        result.newRecords = records::updatePersonalRecords(
            records::figuresOfPlay(game, _localData.dBonusHistory, result.medalDiff,
                                   play.OpenSetteiFlg != 0),
            play);
    });
    if (!written) {
        log::error("精算の書き込みに失敗しました");
        // The mission reached by this attempt was not recorded: the checker
        // reads the tables again so that the next attempt records it.
        _checker.initAchieveArray();
        SettlementResult refused;
        refused.medalDiff = result.medalDiff;
        return refused;
    }
    _localData.unsavedAchievements.clear();
    result.written = true;
    return result;
}

}  // namespace lumora
