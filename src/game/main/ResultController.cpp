/*
 * Settles a play and shows its figures on the result panel. awake collects the labels and the
 * play's shared data; dispResult fills the labels, then writes the history, the achievements, the
 * gold and the removal of the saved game in one transaction. A committed settlement leaves the
 * exchanged gold in changeGold, and incrementChangeGold counts the label up to it before the
 * return button appears. setTitleEvent runs inside that transaction and leaves in GlobalData what
 * should happen on the return to the title.
 */
#include "main/ResultController.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "base/Log.h"
#include "dbaccess/DatabaseError.h"
#include "dbaccess/WriteScope.h"
#include "dbaccess/access/DSettingAccess.h"
#include "dbaccess/access/MSystemAccess.h"
#include "engine/Scene.h"
#include "global/AudioManager.h"
#include "global/GlobalData.h"
#include "main/DataDispController.h"
#include "main/LocalDataComponent.h"
#include "main/MainDataControllerComponent.h"
#include "main/MainSceneManager.h"
#include "main/SceneLookup.h"
#include "main/layout/MainLayout.h"
#include "ui/GoldText.h"
#include "ui/SlumpGraphView.h"
#include "util/AchievementCheckUtil.h"
#include "util/GoldExchange.h"
#include "util/PendingAchievements.h"
#include "util/Saturating.h"

namespace lumora::game {
namespace {

using RETURN_TITLE_EVENT = GlobalData::RETURN_TITLE_EVENT;

// Inclusive limit on big and regular bonuses together: a play with 2 + 1 = 3 still gets the
// interstitial event, one with 4 does not.
constexpr int kInterstitialMaxBonuses = 3;
// Medals a play has to exceed before a review is asked for; the higher limit holds while
// GameStartCount is below kEarlyGameStartCount.
constexpr int kReviewMedalsEarly = 1500;
constexpr int kReviewMedals = 1000;
constexpr int kEarlyGameStartCount = 3;

// A missing object is logged and comes back as null, so one absent name does not stop the rest of
// the panel from being collected. The pointers kept in awake can therefore be null.
engine::Node* panelPart(const engine::Node& panel, std::string_view name) {
    engine::Node* part = panel.find(name);
    if (part == nullptr) {
        log::error("the result panel has no object named ", name);
    }
    return part;
}

}  // namespace

void ResultController::awake() {
    const engine::Node& panel = node();
    txtBigNum = panelPart(panel, "txtBigNum");
    txtRegNum = panelPart(panel, "txtRegNum");
    // Named apart from the counter panel's "txtTotalGameCount", so that a
    // name always means one object of the scene.
    txtTotalGameCount = panelPart(panel, "txtResultTotalGameCount");
    txtTotalRange = panelPart(panel, "txtTotalRange");
    txtGetMedalNum = panelPart(panel, "txtGetMedalNum");
    txtGetMedalNumDiff = panelPart(panel, "txtGetMedalNumDiff");
    txtLastResultNum = panelPart(panel, "txtLastResultNum");
    objOpenSettei = panelPart(panel, "objOpenSettei");
    txtOpenSettei = panelPart(panel, "txtOpenSettei");
    txtChangeRate = panelPart(panel, "txtChangeRate");
    txtHighModePoint = panelPart(panel, "txtHighModePoint");
    btnReturnTitle = panelPart(panel, "btnReturnTitle");
    // The play's data lives on another node of the scene. Without that node or its components the
    // pointers get no value here, and dispResult refuses to run while either data pointer is null.
    objMainMngr = findSceneNode(scene(), "ObjMainManager");
    if (objMainMngr != nullptr) {
        if (auto* data = objMainMngr->getComponent<LocalDataComponent>()) {
            _localData = &data->localData;
        }
        if (auto* data = objMainMngr->getComponent<MainDataControllerComponent>()) {
            _mainDataCtrl = &data->mainDataController;
        }
        _mainSceneMngr = objMainMngr->getComponent<MainSceneManager>();
    }
}

// Draws the play's graph from a copy of the recorded points, so the closing point added here does
// not enter the play's own record.
void ResultController::dispSlumpGraph() {
    engine::Node* area = node().find("objResultGraph");
    if (area == nullptr) {
        return;
    }
    const DGameEntity& game = _localData->dGameEntity;
    std::vector<DSlumpGraphEntity> points = _localData->slumpGraph.points();
    // Medals paid out less medals bet, which is not the figure of getMedalDiff: that one starts
    // from the medals held and takes off the starting medals and the reward.
    const int medalDiff = game.MedalOutCount - game.MedalInCount;
    // Carries the line to the end of the play. With the last point at game 150 and the play ended
    // at game 180, a point for 180 is added; a last point already at 180 is left alone.
    if (points.empty() || points.back().GameCount < game.TotalGameCount) {
        points.push_back({game.TotalGameCount, medalDiff, 0, game.CurrentMedal});
    }
    // The frame is scaled down on short screens; its axis labels make up for it.
    const engine::Node* frame = node().find("imgResultFrame");
    const float scale = frame != nullptr ? frame->scale.y : 1.0f;
    ui::drawSlumpGraph(*area, points,
                       {.axisLabels = true,
                        .lineWidth = 2.0f,
                        .markerSize = 7.0f,
                        .fontSize = layout::legibleFontSize(13.0f, scale)});
}

// Returns true once the settlement is committed and the gold count is scheduled. On false nothing
// was settled, and a later call can try again. The helpers called from here use _localData and
// _mainDataCtrl without testing them, so the check below has to stay first.
bool ResultController::dispResult() {
    if (_localData == nullptr || _mainDataCtrl == nullptr) {
        return false;
    }
    const DGameEntity& game = _localData->dGameEntity;
    // Both are hidden until the gold count has ended; incrementChangeGold brings them back.
    if (btnReturnTitle != nullptr) {
        btnReturnTitle->setActive(false);
    }
    if (objOpenSettei != nullptr) {
        objOpenSettei->setActive(false);
    }
    node().setActive(true);
    node().position = {};

    setLabelText(txtBigNum, std::to_string(game.BigBonusCount));
    setLabelText(txtRegNum, std::to_string(game.RegBonusCount));
    setLabelText(txtTotalGameCount, std::to_string(game.TotalGameCount));
    // Integer division drops the fraction: 1000 games with 3 bonuses show "1/333". A play without
    // a bonus shows "1/0" instead of dividing by zero.
    const int bonusNum = saturatedAdd(game.BigBonusCount, game.RegBonusCount);
    setLabelText(txtTotalRange,
                 "1/" + std::to_string(bonusNum > 0 ? game.TotalGameCount / bonusNum : 0));

    setLabelText(txtGetMedalNum, std::to_string(game.CurrentMedal));
    const int medalDiff = getMedalDiff(game.CurrentMedal);
    setLabelText(txtGetMedalNumDiff, std::to_string(medalDiff));
    dispChangeRate();
    dispSlumpGraph();

    // From here the play moves into the history and the player's gold: every
    // write of the settlement lands together or none does, so a kill or a
    // refused write can neither lose the play's gold nor leave it continuable
    // after it was counted.
    AchievementCheckUtil& checker = _services.achievements;
    // Declared outside the try block because the banner is announced after the commit, when the
    // scope is gone.
    int achievementNo = AchievementCheckUtil::NO_ACHIEVEMENT;
    bool settled = false;
    try {
        // A DatabaseError thrown below leaves this scope before commit is reached, which rolls
        // back the writes made so far. Any new write of the settlement belongs between here and
        // commit.
        WriteScope settlement;
        const int point = _mainDataCtrl->getSetteiHighPoint(game.TotalGameCount);
        _mainDataCtrl->updateSetteiHighPoint(point);
        setLabelText(txtHighModePoint, "高設定ポイント:" + std::to_string(point));
        log::debug("取得した高設定ポイント", point);

        // Missions of the play that no save has written yet (the disk
        // refused it) are settled with it.
        _mainDataCtrl->writeUnsavedAchievements();
        if (_mainSceneMngr != nullptr) {
            // The grand total is taken before updateHisttory has run, so this play's medals are
            // added by hand. Without a scene manager the check is skipped and the settlement goes
            // on.
            achievementNo = checker.checkAchievement(
                MAchievementAccess::ACHIEVE_TYPE::GET_MEDAL_GRAND_TOTAL,
                saturatedAdd(_localData->dHistoryEntity.TotalGetMedalCount, game.CurrentMedal));
        }
        _mainDataCtrl->updateHisttory(game.TotalGameCount, game.BigBonusCount, game.RegBonusCount,
                                      medalDiff, game.CurrentMedal, game.ComboCountCurrentMax,
                                      game.NoBonusGameCurrentMax);
        _services.global.mAchievementUpdateFlg = _mainDataCtrl->chackDAchievementExist();
        // setTitleEvent and the gold update below still read the play's entity in _localData, so
        // this deletion must leave those fields in place.
        _mainDataCtrl->deleteSaveGameData();
        // Kept inside the scope because it also writes the menu flags, which have to be rolled
        // back with everything else.
        setTitleEvent();
        // The play's missions reach the missions menu with its settlement,
        // whether or not the title is reached in this run.
        mergePendingAchievements();

        // Stored in the member because the counting steps and skipChangeGold read it after this
        // method has returned.
        changeGold = getChangeGold(medalDiff);
        _mainDataCtrl->updateCurrentGold(saturatedAdd(game.CurrentGold, changeGold));
        _mainDataCtrl->insertPlayRecord(medalDiff, changeGold);
        settled = settlement.commit();
    } catch (const DatabaseError& error) {
        log::error("the settlement was rolled back: ", error.what());
    }
    if (!settled) {
        log::error("精算の書き込みに失敗しました");
        // Undoes what a rollback of the tables cannot reach: the amount in memory, the visible
        // panel and the title event set above.
        changeGold = 0;
        node().setActive(false);
        _services.global.returnTitleEvent = RETURN_TITLE_EVENT::NONE;
        // The mission reached by this attempt was not recorded: read the
        // tables again so that the next attempt records it.
        checker.initAchieveArray();
        return false;
    }
    // Waits for the commit, since a failed attempt needs these entries again for the next one.
    _localData->unsavedAchievements.clear();
    // Announced only once it is written, so a failed attempt shows no banner.
    if (_mainSceneMngr != nullptr) {
        _mainSceneMngr->checkToDispAchievement(achievementNo);
    }
    setLabelText(txtLastResultNum, goldText(0));
    // Set before the start delay, so a tap during the delay already counts as a skip and the first
    // step then shows the final amount.
    _goldCounting = true;
    _goldSkipped = false;
    after(kCountStartDelay, [this] { incrementChangeGold(0, changeGold); });
    return true;
}

// Medals won or lost by the player: the total less the starting medals and, where
// SetteiHighByAdMovie is set, less the reward medals. A total of 500 from a start of 50 gives 450
// without the reward. The subtraction is done in 64 bits and saturatedAdd brings it back into the
// range of int.
int ResultController::getMedalDiff(int totalMedalNum) {
    const DGameEntity& game = _localData->dGameEntity;
    const int rewardMedals = game.SetteiHighByAdMovie != 0 ? kAdMovieBonusMedals : 0;
    return saturatedAdd(
        totalMedalNum,
        -std::int64_t{_mainDataCtrl->getStartMedal(game.DefaultMedal)} - rewardMedals);
}

int ResultController::getChangeGold(int medalNum) {
    return exchangeGold(medalNum, _mainDataCtrl->getChangeRate());
}

// The rate is held in tenths: 56 becomes "5.6" and 50 becomes "5". The sign is written separately
// because -5 has a whole part of 0 and would otherwise lose it, giving "0.5" for "-0.5".
std::string ResultController::formatChangeRate(int changeRate) {
    const int whole = std::abs(changeRate) / 10;
    const int tenth = std::abs(changeRate) % 10;
    std::string text = changeRate < 0 ? "-" : "";
    text += std::to_string(whole);
    if (tenth != 0) {
        text += "." + std::to_string(tenth);
    }
    return text;
}

void ResultController::dispChangeRate() {
    // Cleared first, so a missing settings row leaves the label blank instead of showing its
    // earlier text.
    setLabelText(txtChangeRate, "");
    const auto rows = DSettingAccess().selectData(DSettingAccess::D_SETTING_SELECT_BY_KEY, 1);
    if (!rows.empty()) {
        setLabelText(txtChangeRate, formatChangeRate(rows.front().ChangeRate) + "枚交換");
    }
}

// Picks one event by overwriting weaker choices: the interstitial gives way to a review request,
// and both give way to a menu that opens. The mission menu is asked before the history menu, so if
// both are due this call opens the mission menu and leaves the history flag unwritten.
void ResultController::setTitleEvent() {
    GlobalData& global = _services.global;
    const DGameEntity& game = _localData->dGameEntity;
    RETURN_TITLE_EVENT event = RETURN_TITLE_EVENT::NONE;
    if (game.BigBonusCount + game.RegBonusCount <= kInterstitialMaxBonuses) {
        event = RETURN_TITLE_EVENT::AD_INTERSTITIAL;
    }
    if (_mainDataCtrl->checkOpenMissionMenu()) {
        event = RETURN_TITLE_EVENT::MISSION_OPEN;
        MSystemAccess().updateData(MSystemAccess::MENU_B_OPEN_FLG, 1);
    } else if (_mainDataCtrl->checkOpenHistoryMenu()) {
        event = RETURN_TITLE_EVENT::HISTORY_OPEN;
        MSystemAccess().updateData(MSystemAccess::MENU_C_OPEN_FLG, 1);
    } else if (_localData->mSystemEntity.ReviewFlg == 0) {
        const int threshold =
            game.GameStartCount < kEarlyGameStartCount ? kReviewMedalsEarly : kReviewMedals;
        // The limit itself is not enough: with GameStartCount 2 a play needs 1501 medals, with
        // GameStartCount 3 it needs 1001.
        if (game.CurrentMedal > threshold) {
            event = RETURN_TITLE_EVENT::PLEASE_REVIEW;
        }
    }
    if (global.adHidden) {
        event = RETURN_TITLE_EVENT::NONE;
    }
    global.returnTitleEvent = event;
}

double ResultController::goldStepDelay(int toNum) {
    if (toNum >= 1501 && toNum <= 3000) {
        return 0.015;
    }
    if (toNum >= 30001) {
        return 0.01;
    }
    return 0.025;
}

// One step of the count: shows dispNum, waits, then either calls itself with the next amount or
// ends the count. The end is reached once per count, also after a skip, because the skip leaves
// the running chain in place.
void ResultController::incrementChangeGold(int dispNum, int toNum) {
    // Steps already scheduled when the player skipped land on the end.
    if (_goldSkipped) {
        dispNum = toNum;
    }
    setLabelText(txtLastResultNum, goldText(dispNum));
    _goldChain.after(goldStepDelay(toNum), [this, dispNum, toNum] {
        if (dispNum < toNum) {
            // Capped at the target, so a last step larger than the remainder cannot show more gold
            // than was credited.
            incrementChangeGold(std::min(dispNum + kGoldStep, toNum), toNum);
            return;
        }
        _goldCounting = false;
        // A play that earned no gold ends after its first step, without the cash sound.
        if (dispNum > 0) {
            _services.audio.PlaySE("se_cash");
        }
        checkToDispOpenSettei();
        after(kReturnButtonDelay, [this] {
            if (btnReturnTitle != nullptr) {
                btnReturnTitle->setActive(true);
            }
        });
    });
}

// Shows the final amount at once but leaves the ending to the step already scheduled, so the
// sound, the setting and the return button still come from one place. Taps outside the count or
// after the first skip do nothing.
void ResultController::skipChangeGold() {
    if (!_goldCounting || _goldSkipped) {
        return;
    }
    _goldSkipped = true;
    setLabelText(txtLastResultNum, goldText(changeGold));
}

void ResultController::checkToDispOpenSettei() {
    if (_mainDataCtrl == nullptr || !_mainDataCtrl->checkOpenSettei()) {
        return;
    }
    setLabelText(txtOpenSettei, "設定:" + std::to_string(_localData->dGameEntity.Settei));
    if (objOpenSettei != nullptr) {
        objOpenSettei->setActive(true);
    }
}

}  // namespace lumora::game
