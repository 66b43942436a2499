/*
 * Runs a play as a chain of states driven by the start button, timers and the display controllers.
 * awake() finds the controllers, start() opens a new or continued play, and spinOn() and spinOff()
 * make up one game. A won bonus leads through pekaAfter() or pekaAfterToAuto(), reelSpinStart(),
 * the reel stops and bonusCompAfter() to payOutAfter(), which returns to normal games. The methods
 * share one LocalData, whose startButtonEnable and startButtonMode hold what the button may do
 * next, while _isPlayLoaded, _isPlaySettled and _startedGame turn away late timers and repeated
 * presses.
 */
#include "main/MainSceneManager.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "base/LocalClock.h"
#include "base/Log.h"
#include "dbaccess/DatabaseError.h"
#include "dbaccess/access/DHistoryAccess.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Scene.h"
#include "global/AnalyticsManager.h"
#include "global/AudioManager.h"
#include "global/GlobalData.h"
#include "global/MovieAdManager.h"
#include "main/AchievementDispController.h"
#include "main/BonusEventController.h"
#include "main/BonusHistoryController.h"
#include "main/DataDispController.h"
#include "main/LocalDataComponent.h"
#include "main/MachineRules.h"
#include "main/MainDataControllerComponent.h"
#include "main/MainDispController.h"
#include "main/ReelController.h"
#include "main/ResultController.h"
#include "main/SceneLookup.h"
#include "util/AchievementCheckUtil.h"
#include "util/CommonUtil.h"
#include "util/Saturating.h"

namespace lumora::game {
namespace {

// The bonus history's code of a BIG.
constexpr int kStoredBigBonus = 1;

using KOYAKU = GlobalData::KOYAKU;
using KOYAKU_IMG = GlobalData::KOYAKU_IMG;
using BONUS = GlobalData::BONUS;
using MODE = LocalData::START_BUTTON_MODE;

using rules::kBet;

// These four are counted up on the display, and the next game waits for payOutAfter(). CHERRY_REG
// and CHERRY_BIG are left out because they come with a bonus, and spinOff() shows their payout in
// one step.
bool isCountedPayOut(KOYAKU koyaku) {
    return koyaku == KOYAKU::BUDO || koyaku == KOYAKU::PIERROT || koyaku == KOYAKU::BELL ||
           koyaku == KOYAKU::CHERRY;
}

// The cast checks no range, so the stored number has to be one of KOYAKU_IMG's values.
KOYAKU_IMG symbol(int stored) {
    return static_cast<KOYAKU_IMG>(stored);
}

}  // namespace

// Collects the nine controllers and data holders the play needs. One that is not found stays null
// here without a message; start() tests them all together before it begins a play.
void MainSceneManager::awake() {
    // One finger only: the engine's input already tracks a single pointer,
    // so presses and releases of the start button arrive in pairs.
    const engine::Scene& owner = scene();
    if (auto* data = node().getComponent<LocalDataComponent>()) {
        _localData = &data->localData;
    }
    if (auto* data = node().getComponent<MainDataControllerComponent>()) {
        _mainDataCtrl = &data->mainDataController;
        // Read now as well as at the start-up: the cabinet display starts
        // first and chooses its lamp pictures from the settings.
        _mainDataCtrl->setDSettingData();
    }
    canvas = findSceneNode(owner, "Canvas");
    objBonusHistory = findSceneNode(owner, "objBonusHistory");
    pnlResult = findSceneNode(owner, "pnlResult");
    if (canvas != nullptr) {
        _mainDispCtrl = canvas->getComponent<MainDispController>();
        _dataDispCtrl = canvas->getComponent<DataDispController>();
        _reelCtrl = canvas->getComponent<ReelController>();
        _achievementDispCtrl = canvas->getComponent<AchievementDispController>();
        _bonusEventCtrl = canvas->getComponent<BonusEventController>();
    }
    if (objBonusHistory != nullptr) {
        _bonusHistoryCtrl = objBonusHistory->getComponent<BonusHistoryController>();
    }
    if (pnlResult != nullptr) {
        _resultCtrl = pnlResult->getComponent<ResultController>();
    }

    objDebug = findSceneNode(owner, "objDebug");
    btnDebug01 = findSceneNode(owner, "btnDebug01");
    btnDebug02 = findSceneNode(owner, "btnDebug02");
    btnDebug03 = findSceneNode(owner, "btnDebug03");
    btnDebug04 = findSceneNode(owner, "btnDebug04");
    btnDebug05 = findSceneNode(owner, "btnDebug05");
    btnDebug06 = findSceneNode(owner, "btnDebug06");
    engine::Resources& resources = app().resources();
    sprtSwitchOn = resources.sprite("Images/UI/SwitchOn");
    sprtSwitchOff = resources.sprite("Images/UI/SwitchOff");
    // The number is captured by value, so each button keeps its own after the loop has moved on. A
    // button the scene does not have is skipped.
    for (int number = 1; number <= 9; ++number) {
        const std::string name = "btnDebug0" + std::to_string(number);
        if (engine::Node* button = owner.find(name)) {
            button->makeButton().onClick = [this, number] { debug(number); };
        }
    }
    if (engine::Node* opener = owner.find("btnDebug")) {
        opener->makeButton().onClick = [this] { debugDisp(); };
    }
}

// Loads the data, draws every display from the record and then splits: a new play waits for its
// medals to be counted up, a continued one goes to startUpContinuedPlay(). The two early returns
// leave before _isPlayLoaded is set, and the button, timer and reel methods that test it then do
// nothing.
void MainSceneManager::start() {
    if (_localData == nullptr || _mainDataCtrl == nullptr || _mainDispCtrl == nullptr ||
        _dataDispCtrl == nullptr || _bonusHistoryCtrl == nullptr || _reelCtrl == nullptr ||
        _achievementDispCtrl == nullptr || _resultCtrl == nullptr || _bonusEventCtrl == nullptr) {
        log::error("the play scene is missing one of its controllers; no play is started");
        return;
    }
    LocalData& local = *_localData;
    const bool isContinue = _services.global.isContinue;

    _mainDataCtrl->setDSettingData();
    _mainDataCtrl->setMSystemData();
    // The GAME_START check below reads PlayGameCount from this history, so it has to be loaded
    // first.
    _mainDataCtrl->setDHistoryData();
    // Checked only as a play starts: its completion is written by the new
    // play's own first save, or the mission would be lost for good.
    const int startMission =
        isContinue ? AchievementCheckUtil::NO_ACHIEVEMENT
                   : holdAchievement(ACHIEVE_TYPE::GAME_START, local.dHistoryEntity.PlayGameCount);
    _mainDataCtrl->setDGameData(isContinue);
    if (!local.hasGameEntity) {
        log::debug("dGameEntity がNullです");
        // Without a record nothing may be played or settled.
        local.startButtonEnable = false;
        return;
    }
    // Has to be set before checkToDispAchievement() below, because saveGameData() writes nothing
    // without it and the start mission would miss its save.
    _isPlayLoaded = true;
    playSceneMusic(BONUS::NONE);
    const DGameEntity& game = local.dGameEntity;
    _mainDataCtrl->setKoyakuRange(static_cast<GlobalData::SETTEI>(game.Settei));

    _bonusHistoryCtrl->initDisp();
    _mainDispCtrl->setAutoPlayImage(local.autoPlayEnable);
    _mainDispCtrl->checkToDestroyScreenPlayButton();
    _mainDispCtrl->lightOnPeka(false);
    _mainDispCtrl->setReelColor(local.dSettingEntity.ReelColor);
    _mainDispCtrl->dispHighModePlate(game.SetteiHighByAdMovie != 0);

    if (isContinue) {
        _mainDataCtrl->setBonusHistory();
        _bonusEventCtrl->dispChain(bigChain());
        _mainDataCtrl->setSlumpGraph();
        _reelCtrl->setKoyakuImg(symbol(game.LastStopL), symbol(game.LastStopC),
                                symbol(game.LastStopR));
    } else {
        _reelCtrl->dispOpeningFace(symbol(game.LastStopL), symbol(game.LastStopC),
                                   symbol(game.LastStopR));
        checkToDispAchievement(startMission);
        _services.analytics.onPlayStarted(local.dHistoryEntity.PlayGameCount);
    }

    _dataDispCtrl->dispDataAll(game.BigBonusCount, game.RegBonusCount, game.BonusAfterGameCount,
                               game.TotalGameCount);
    _dataDispCtrl->dispRemainingGameCount(game.RemainingGameCount);
    _dataDispCtrl->dispMedalDiff(game.MedalOutCount, game.MedalInCount);
    _dataDispCtrl->dispAutoPlayCountNum(game.CountForAutoPlay);
    _dataDispCtrl->dispPayOutNum(0);
    local.startButtonMode = MODE::NORMAL_SPIN;
    _dataDispCtrl->dispBudoCountObject(_mainDataCtrl->checkBudoCountIsOpen());
    _dataDispCtrl->dispBudoCount(game.KoyakuB_Count);

    // A new play shows its medals counting up from 0. The button stays off and medalLendNow stays
    // set until currentMedalDispAfter() reverses both.
    if (!isContinue) {
        _mainDispCtrl->startButtonBaseLightOn(false);
        local.startButtonEnable = false;
        local.medalLendNow = true;
        _dataDispCtrl->incrementCurrentMedalNum(0, game.CurrentMedal);
        return;
    }
    startUpContinuedPlay();
}

void MainSceneManager::startUpContinuedPlay() {
    LocalData& local = *_localData;
    DGameEntity& game = local.dGameEntity;
    _dataDispCtrl->dispCurrentMedal(game.CurrentMedal);
    const int bonusNum = saturatedAdd(game.BigBonusCount, game.RegBonusCount);
    // Whole games per bonus: 500 games with 3 bonuses show 166. Without a bonus 0 is shown, which
    // also avoids dividing by zero.
    _dataDispCtrl->dispKakuritsu(bonusNum > 0 ? game.TotalGameCount / bonusNum : 0);
    _bonusHistoryCtrl->dispBonusHistoryAll();
    _bonusHistoryCtrl->dispBonusHistoryCurrent(game.BonusAfterGameCount);
    _mainDispCtrl->startButtonBaseLightOn(true);
    local.startButtonEnable = true;

    // The added auto games go into the record and are saved before the alert appears, so a player
    // who leaves while it is open keeps them. The replacement text is set before the alert that
    // uses it.
    const int addCount = _mainDataCtrl->getAutoPlayGameAddCount();
    if (addCount >= 1) {
        addSaturated(game.CountForAutoPlay, addCount);
        _dataDispCtrl->dispAutoPlayCountNum(game.CountForAutoPlay);
        saveGameData();
        _services.global.setReplacementText(std::to_string(addCount), "", "");
        startAlertEvent(ALERT_TYPE_ENUM::ADD_AUTO_GAME_COUNT);
    }

    // A play saved while a bonus was held (the data controller has restored
    // it): light the lamp again and go on to the bonus spin, so a won bonus
    // is never lost by leaving the application.
    if (local.compBonus != BONUS::NONE) {
        // Takes back the enabling done above: the button has to wait until pekaAfter() opens the
        // bonus spin after its delay.
        local.startButtonEnable = false;
        _mainDispCtrl->lightOnPeka(true);
        pekaAfter(true);
    }
}

// Anything but BIG or REG selects the main music; payOutAfter() passes NONE to end the bonus tune.
void MainSceneManager::playSceneMusic(BONUS bonus) {
    AudioManager& audio = _services.audio;
    switch (bonus) {
        case BONUS::BIG:
            audio.PlayBGM("bgm_big", kBonusMusicFade);
            break;
        case BONUS::REG:
            audio.PlayBGM("bgm_reg", kBonusMusicFade);
            break;
        default:
            audio.PlayBGM("bgm_main", AudioManager::BGM_FADE_SPEED_RATE_HIGH);
            break;
    }
}

// Auto play being switched on is not enough: the button has to be held too, so letting go ends the
// run of games.
bool MainSceneManager::isAutoRunning() const {
    return _localData->autoPlayEnable && _localData->tapNow;
}

void MainSceneManager::saveGameData() {
    // Once the result screen has deleted the saved play, nothing may write
    // it back: the settled play would come back as a continue.
    if (_isPlaySettled || !_isPlayLoaded) {
        return;
    }
    if (_mainDataCtrl->saveGameData()) {
        // Arms the message again. Two failures, a success and another failure show the dialog
        // twice, for the first and the last failure.
        _saveFailureShown = false;
        return;
    }
    noteSaveFailure();
}

void MainSceneManager::noteSaveFailure() {
    // Told once per run of failures; the play goes on in memory and every
    // later save tries again.
    if (!_saveFailureShown) {
        _saveFailureShown = true;
        _mainDispCtrl->dispDialog(ALERT_TYPE_ENUM::SAVE_FAILED);
    }
}

// Starts one game and leaves its payment to spinOff(). The checks run from the button through auto
// credits and games left to medals; each of these refusals clears validTap and returns before
// _startedGame is set, so the release that follows finds no game to complete.
void MainSceneManager::spinOn() {
    // A second press (another finger, key or timer) while a game is under way
    // starts nothing: that game's own release or timer completes it.
    if (!_isPlayLoaded || _isPlaySettled || _startedGame != StartedGame::NONE) {
        return;
    }
    LocalData& local = *_localData;
    DGameEntity& game = local.dGameEntity;
    if (!local.startButtonEnable) {
        local.validTap = false;
        return;
    }
    // Auto games need a credit of their own. With CountForAutoPlay at 0 the held press starts
    // nothing, while with auto play off the count is not looked at.
    if (isAutoRunning() && game.CountForAutoPlay <= 0) {
        local.validTap = false;
        return;
    }
    if (game.RemainingGameCount <= 0) {
        saveGameData();
        // The dialog that offers more games needs both a RemainingAddCount of 0 or less and a
        // movie ad on standby; otherwise the plain message is shown.
        if (game.RemainingAddCount <= 0 && _services.movieAds.checkStandby()) {
            _mainDispCtrl->dispDialog(ALERT_TYPE_ENUM::NOT_REMAINING_GAME_ADD_GAME);
        } else {
            _mainDispCtrl->dispDialog(ALERT_TYPE_ENUM::NOT_REMAINING_GAME);
        }
        local.validTap = false;
        return;
    }
    // A game flagged isRepGame skips the medal check, so it can start with fewer than kBet medals.
    if (!local.isRepGame && game.CurrentMedal < kBet) {
        _mainDispCtrl->dispDialog(ALERT_TYPE_ENUM::NOT_CURRENT_MEDAL);
        local.validTap = false;
        return;
    }
    local.validTap = true;
    // From here a second press is refused until spinOff() sets this back to NONE.
    // onApplicationLeaving() reads it too, to recognise a game that is only half done.
    _startedGame = local.autoPlayEnable ? StartedGame::BY_AUTO : StartedGame::BY_PRESS;

    _services.audio.PlaySE("se_start");
    _mainDispCtrl->startButtonBaseLightOn(false);
    _reelCtrl->setKoyakuReelPos(true);

    // Changes the record and the shared LocalData, so the displays below are drawn after it.
    _mainDataCtrl->spin();

    _dataDispCtrl->dispMedalDiff(game.MedalOutCount, game.MedalInCount);
    // The figure from before this game's payout; payOutAfter() replaces it with
    // payOutAfterDispNum.
    _dataDispCtrl->dispCurrentMedal(local.payOutBeforeDispNum);
    _dataDispCtrl->dispGameCountNum(game.BonusAfterGameCount);
    _dataDispCtrl->dispTotalGameCountNum(game.TotalGameCount);
    _dataDispCtrl->dispRemainingGameCount(game.RemainingGameCount);
    _dataDispCtrl->dispPayOutNum(0);

    // An auto game uses up one auto credit and has a timer do the release, so it returns before
    // the counter for games played by hand.
    if (local.autoPlayEnable) {
        addSaturated(game.CountForAutoPlay, -1);
        _dataDispCtrl->dispAutoPlayCountNum(game.CountForAutoPlay);
        after(kAutoPressToRelease, [this] { spinOff(); });
        return;
    }
    // Every third game played by hand earns one auto game: with the counter at 2, this press makes
    // it 3, adds the credit and starts again from 0.
    ++local.currentForAutoPlay;
    if (local.currentForAutoPlay >= 3) {
        addSaturated(game.CountForAutoPlay, 1);
        local.currentForAutoPlay = 0;
        _dataDispCtrl->dispAutoPlayCountNum(game.CountForAutoPlay);
    }
}

// Completes the game spinOn() started: it shows the symbols, pays, and then either lights the lamp
// for a bonus or makes the button ready. The record is saved once the outcome is in it, and only
// after that is a next auto game scheduled.
void MainSceneManager::spinOff() {
    if (!_isPlayLoaded) {
        return;
    }
    LocalData& local = *_localData;
    DGameEntity& game = local.dGameEntity;
    // Done before the check below, so a release with no game behind it still puts the reel
    // position back.
    _reelCtrl->setKoyakuReelPos(false);
    if (_startedGame == StartedGame::NONE) {
        return;
    }
    // Cleared before the outcome is handled, so one game cannot be completed twice and a later
    // press can start the next.
    _startedGame = StartedGame::NONE;
    _reelCtrl->setKoyakuImg(symbol(game.LastStopL), symbol(game.LastStopC), symbol(game.LastStopR));
    // Pays into the record, so the medal and count displays that follow have to come after it.
    _mainDataCtrl->koyakuProcess(local.compKoyaku);
    _dataDispCtrl->dispMedalDiff(game.MedalOutCount, game.MedalInCount);
    _dataDispCtrl->dispBudoCount(game.KoyakuB_Count);

    const KOYAKU koyaku = local.compKoyaku;
    // isPekaGame marks the game that won a bonus. The button goes off here, and the two pekaAfter
    // methods open the bonus spin.
    if (local.isPekaGame) {
        local.startButtonEnable = false;
        _mainDispCtrl->lightOnPeka(true);
        local.isPekaGame = false;
        // A cherry that came with the bonus pays at once: the payout and the new medal total are
        // set in one step, with no count-up to wait for.
        if (koyaku == KOYAKU::CHERRY_REG || koyaku == KOYAKU::CHERRY_BIG) {
            _dataDispCtrl->dispPayOutNum(_mainDataCtrl->getKoyakuOutCount(koyaku));
            _dataDispCtrl->dispCurrentMedal(game.CurrentMedal);
        }
        // The games since the previous bonus: only a play that has had one
        // counts them (a new play's first game is not a game after a bonus).
        if (saturatedAdd(game.BigBonusCount, game.RegBonusCount) > 0) {
            checkAchievementAndQueue(ACHIEVE_TYPE::SPECIAL_PEKA_1G, game.BonusAfterGameCount);
        }
        if (isAutoRunning()) {
            pekaAfterToAuto();
        } else {
            pekaAfter(true);
        }
    } else {
        // During a counted payout the button stays off and payOutAfter() turns it on again. Any
        // other result leaves nothing to wait for, so the next game may start at once.
        if (isCountedPayOut(koyaku)) {
            local.startButtonEnable = false;
            _dataDispCtrl->incrementPayOutNum(0, _mainDataCtrl->getKoyakuOutCount(koyaku), 1, 0,
                                              false);
        } else {
            _mainDispCtrl->startButtonBaseLightOn(true);
            local.startButtonEnable = true;
        }
        // This play's games are added to the stored total: with 1000 in the history and 25 in this
        // play, the mission is checked against 1025.
        checkAchievementAndQueue(
            ACHIEVE_TYPE::GAME_COUNT_GRAND_TOTAL,
            saturatedAdd(local.dHistoryEntity.TotalGameCount, game.TotalGameCount));
        checkAchievementAndQueue(ACHIEVE_TYPE::HAMARI, game.NoBonusGameCurrentMax);
    }

    _dataDispCtrl->dispKakuritsu(_mainDataCtrl->getBonusKakuritsu(
        game.TotalGameCount, saturatedAdd(game.BigBonusCount, game.RegBonusCount)));
    _bonusHistoryCtrl->dispBonusHistoryCurrent(game.BonusAfterGameCount);

    // The game is over on screen: it is saved now, so that leaving or a kill
    // never takes it back.
    saveGameData();

    // After a counted payout it is payOutAfter() that schedules the next auto game; a timer here
    // as well would press twice. A bonus game gets none either, since both pekaAfter methods have
    // switched auto play off by now.
    const bool paidByCount =
        isCountedPayOut(koyaku) || koyaku == KOYAKU::CHERRY_REG || koyaku == KOYAKU::CHERRY_BIG;
    if (isAutoRunning() && !paidByCount) {
        after(kAutoNextGame, [this] { autoSpinOn(); });
    }
}

// The next auto game's press: the button may have been released (ending auto
// play) since the timer was set, and then no game may start without a release.
void MainSceneManager::autoSpinOn() {
    if (isAutoRunning()) {
        spinOn();
    }
}

// Called when a payout has been shown. For a normal game it refreshes the medals and frees the
// button; for a bonus it first ends the music, the event and the lamp and puts the mode back to
// NORMAL_SPIN.
void MainSceneManager::payOutAfter(bool isBonus) {
    if (!_isPlayLoaded) {
        return;
    }
    LocalData& local = *_localData;
    DGameEntity& game = local.dGameEntity;
    if (isBonus) {
        playSceneMusic(BONUS::NONE);
        _bonusEventCtrl->endBonusEvent();
        // A banner that checkToDispAchievement() held back during the bonus event is shown now
        // that the event has ended.
        if (_achievementHeld) {
            _achievementHeld = false;
            _achievementDispCtrl->dispAchievementTran();
        }
        _bonusHistoryCtrl->dispBonusHistoryAll();
        game.BonusAfterGameCount = 0;
        local.compBonus = BONUS::NONE;
        _dataDispCtrl->dispGameCountNum(0);
        _dataDispCtrl->dispAutoPlayCountNum(game.CountForAutoPlay);
        // Also lifts the block in changeAutoPlayEnable(), which refuses while the lamp is on.
        local.lightOnPekaNow = false;
        _mainDispCtrl->lightOnPeka(false);
        local.startButtonMode = MODE::NORMAL_SPIN;
    }
    _dataDispCtrl->dispCurrentMedal(local.payOutAfterDispNum);
    _dataDispCtrl->dispMedalDiff(game.MedalOutCount, game.MedalInCount);
    checkAchievementAndQueue(ACHIEVE_TYPE::GET_MEDAL_IN_GAME, game.CurrentMedal);

    // After a bonus the button comes back only after kBonusReadyWait, and no auto game is
    // scheduled from here.
    if (isBonus) {
        after(kBonusReadyWait, [this] {
            _mainDispCtrl->startButtonBaseLightOn(true);
            _localData->startButtonEnable = true;
        });
        return;
    }
    _mainDispCtrl->startButtonBaseLightOn(true);
    local.startButtonEnable = true;
    if (isAutoRunning()) {
        after(kAutoAfterPayOut, [this] { autoSpinOn(); });
    }
}

// Works in two passes. With true it switches auto play off, marks the lamp as lit and calls itself
// again after kPekaWait with false; only that second pass opens the bonus spin.
void MainSceneManager::pekaAfter(bool isDelay) {
    if (!_isPlayLoaded) {
        return;
    }
    LocalData& local = *_localData;
    local.autoPlayEnable = false;
    _mainDispCtrl->setAutoPlayImage(false);
    local.lightOnPekaNow = true;
    if (isDelay) {
        after(kPekaWait, [this] { pekaAfter(false); });
        return;
    }
    local.isPekaGame = false;
    local.startButtonMode = MODE::BONUS_SPIN;
    // The button is not enabled under a finger that is still down; tapOffToStartEnable is set
    // instead, leaving the enabling to the release.
    if (local.tapNow) {
        local.tapOffToStartEnable = true;
    } else {
        local.startButtonEnable = true;
        _mainDispCtrl->startButtonBaseLightOn(true);
    }
}

// The way into the bonus spin from a running auto game. Unlike pekaAfter() it does not wait
// kPekaWait and enables the button at once. spinOff() comes here only while the button is held, so
// tapOffToStartEnable is set without a test.
void MainSceneManager::pekaAfterToAuto() {
    if (!_isPlayLoaded) {
        return;
    }
    LocalData& local = *_localData;
    local.autoPlayEnable = false;
    _mainDispCtrl->setAutoPlayImage(false);
    local.isPekaGame = false;
    local.lightOnPekaNow = true;
    local.startButtonMode = MODE::BONUS_SPIN;
    local.startButtonEnable = true;
    _mainDispCtrl->startButtonBaseLightOn(local.tapNow);
    local.tapOffToStartEnable = true;
}

void MainSceneManager::reelSpinStart() {
    if (!_isPlayLoaded || _isPlaySettled) {
        return;
    }
    LocalData& local = *_localData;
    DGameEntity& game = local.dGameEntity;
    _services.audio.PlaySE("se_reelspin");
    _mainDispCtrl->startButtonBaseLightOn(false);
    // Never refused for games or medals: the spin ends the game that won the
    // bonus, and nothing else leads out of the bonus spin.
    local.validTap = true;
    _mainDataCtrl->bonusSpin();
    // Opens this spin's bonus for payment; payLinedUpBonus() closes it again on its first call.
    _linedUpBonusPaid = false;
    _reelCtrl->reelSpin(1);
    _reelCtrl->reelSpin(2);
    _reelCtrl->reelSpin(3);
    _dataDispCtrl->dispRemainingGameCount(game.RemainingGameCount);
    _dataDispCtrl->dispTotalGameCountNum(game.TotalGameCount);
    _dataDispCtrl->dispGameCountNum(game.BonusAfterGameCount);
    _dataDispCtrl->dispCurrentMedal(game.CurrentMedal);
    _dataDispCtrl->dispMedalDiff(game.MedalOutCount, game.MedalInCount);
    // The symbols to stop on are set while the strips are still turning, so each face is ready
    // when dispKoyakuReel() brings it up.
    _reelCtrl->setKoyakuImg(symbol(game.LastStopL), symbol(game.LastStopC), symbol(game.LastStopR));
    _reelCtrl->setKoyakuReelPos(false);
}

// Handles only the sound, the light and the pictures of one stop. The mode moves on in
// reelSpinStopAfter(), which also turns the light back on for reels 1 and 2.
void MainSceneManager::reelSpinStop(int reelNo) {
    if (!_isPlayLoaded) {
        return;
    }
    _services.audio.PlaySE("se_start");
    _mainDispCtrl->startButtonBaseLightOn(false);
    _reelCtrl->reelStop(reelNo);
    // The strip slides into the face before the face takes its place.
    _reelCtrl->landReel(reelNo);
    _reelCtrl->hiddenSpinReel(reelNo);
    _reelCtrl->dispKoyakuReel(reelNo);
}

// Moves the button on to the next stop: reel 1 leads to REEL_STOP_2ND and reel 2 to REEL_STOP_3RD.
// Reel 3 sets NONE, a mode in which onApplicationLeaving() pays nothing, but bonusCompAfter() pays
// the bonus within the same call.
void MainSceneManager::reelSpinStopAfter(int reelNo) {
    if (!_isPlayLoaded) {
        return;
    }
    LocalData& local = *_localData;
    switch (reelNo) {
        case 1:
            _mainDispCtrl->startButtonBaseLightOn(true);
            local.startButtonMode = MODE::REEL_STOP_2ND;
            break;
        case 2:
            _mainDispCtrl->startButtonBaseLightOn(true);
            local.startButtonMode = MODE::REEL_STOP_3RD;
            break;
        case 3:
            log::debug("ボナ処理開始");
            local.startButtonMode = MODE::NONE;
            bonusCompAfter();
            break;
        default:
            break;
    }
}

// Works in three passes, so every reel has stopped before a strip is hidden and every strip is
// hidden before a face is shown.
void MainSceneManager::reelSpinStopAll() {
    if (!_isPlayLoaded) {
        return;
    }
    for (int reelNo = 1; reelNo <= 3; ++reelNo) {
        _reelCtrl->reelStop(reelNo);
    }
    for (int reelNo = 1; reelNo <= 3; ++reelNo) {
        _reelCtrl->hiddenSpinReel(reelNo);
    }
    for (int reelNo = 1; reelNo <= 3; ++reelNo) {
        _reelCtrl->dispKoyakuReel(reelNo);
    }
}

void MainSceneManager::bonusCompAfter() {
    if (!_isPlayLoaded) {
        return;
    }
    LocalData& local = *_localData;
    DGameEntity& game = local.dGameEntity;
    reelSpinStopAll();
    // The sound, the music and the event all read compBonus, so they come before
    // payLinedUpBonus(), which sets it to NONE.
    if (local.compBonus == BONUS::BIG) {
        _services.audio.PlaySE("se_big");
    } else if (local.compBonus == BONUS::REG) {
        _services.audio.PlaySE("se_reg");
    }
    playSceneMusic(local.compBonus);
    _bonusEventCtrl->startBonusEvent(local.compBonus);
    const std::array<int, 2> missions = payLinedUpBonus();
    // Drawn after the payment, because the chain is counted from the history that now includes
    // this bonus.
    _bonusEventCtrl->dispChain(bigChain());
    local.startButtonEnable = false;
    _dataDispCtrl->dispRBNum(game.RegBonusCount);
    _dataDispCtrl->dispBBNum(game.BigBonusCount);
    _dataDispCtrl->dispKakuritsu(_mainDataCtrl->getBonusKakuritsu(
        game.TotalGameCount, saturatedAdd(game.BigBonusCount, game.RegBonusCount)));
    // Announced after startBonusEvent(), so that checkToDispAchievement() can see the running
    // event and hold the banner until payOutAfter(). Entries of NO_ACHIEVEMENT are passed over
    // there.
    for (const int mission : missions) {
        checkToDispAchievement(mission);
    }
    // The medals are already in the record; after kBonusPayOutWait this only counts them up on the
    // display.
    after(kBonusPayOutWait, [this] {
        _bonusEventCtrl->startPayOut();
        _dataDispCtrl->incrementPayOutNum(
            0, _mainDataCtrl->getKoyakuOutCount(_localData->compKoyaku), 1, 0, true);
    });
}

// The record's side of a lined-up bonus: its medals, count, chain, history
// entry and auto-play credits, once per bonus spin. From here on the bonus is
// paid: a save before the payout count ends (an achievement check, or
// leaving the application) stores it as paid and its run as ended, so
// continuing neither pays it again nor carries the old run into the next one.
// The missions the bonus completes are saved with it and returned for their
// banners; none when it was paid already.
std::array<int, 2> MainSceneManager::payLinedUpBonus() {
    std::array<int, 2> missions{AchievementCheckUtil::NO_ACHIEVEMENT,
                                AchievementCheckUtil::NO_ACHIEVEMENT};
    // A second call, for example when the application is left after the bonus has been paid,
    // returns here with no missions and writes nothing.
    if (_linedUpBonusPaid) {
        return missions;
    }
    _linedUpBonusPaid = true;
    LocalData& local = *_localData;
    DGameEntity& game = local.dGameEntity;
    _mainDataCtrl->koyakuProcess(local.compKoyaku);
    // The combo check and the history entry both need the games since the last bonus, so
    // BonusAfterGameCount is set to 0 only after them. In the same way compBonus is cleared after
    // the history and the auto credits have read it.
    _mainDataCtrl->checkToUpdateBonusCombo(game.BonusAfterGameCount);
    _mainDataCtrl->insertBonusHistory(local.compBonus, game.BonusAfterGameCount);
    _mainDataCtrl->addAutoPlayCount(local.compBonus);
    local.compBonus = BONUS::NONE;
    local.yuguNow = false;
    game.BonusAfterGameCount = 0;
    // Both complete on an exact figure that this bonus alone reaches.
    missions[0] = holdAchievement(
        ACHIEVE_TYPE::BONUS_TOTAL_COUNT,
        saturated(std::int64_t{local.dHistoryEntity.TotalBigBonus} +
                  local.dHistoryEntity.TotalRegBonus + game.RegBonusCount + game.BigBonusCount));
    // Relies on checkToUpdateBonusCombo() having brought ComboCount up to date above.
    missions[1] = holdAchievement(ACHIEVE_TYPE::BONUS_COMBO, game.ComboCount);
    // The payout, its history entry, the end of the held bonus and its
    // missions are saved together, so continuing can neither pay it again,
    // list it twice nor lose a mission it completed.
    saveGameData();
    return missions;
}

// Counts BIG entries from the end of the list back to the first entry of another kind. BIG, REG,
// BIG, BIG gives 2; an empty list or one that ends in REG gives 0; a list of nothing but BIGs
// gives its whole length.
int MainSceneManager::bigChain() const {
    const auto& history = _localData->dBonusHistory;
    const auto notBig = std::find_if(history.rbegin(), history.rend(), [](const auto& entry) {
        return entry.BonusType != kStoredBigBonus;
    });
    return static_cast<int>(std::distance(history.rbegin(), notBig));
}

void MainSceneManager::currentMedalDispAfter() {
    if (!_isPlayLoaded) {
        return;
    }
    _mainDispCtrl->startButtonBaseLightOn(true);
    _localData->startButtonEnable = true;
    _localData->medalLendNow = false;
}

// Refused while the lamp is lit: both pekaAfter methods have switched auto play off, and it has to
// stay off until payOutAfter() clears lightOnPekaNow.
void MainSceneManager::changeAutoPlayEnable() {
    if (!_isPlayLoaded || _localData->lightOnPekaNow) {
        return;
    }
    _localData->autoPlayEnable = !_localData->autoPlayEnable;
    _mainDispCtrl->setAutoPlayImage(_localData->autoPlayEnable);
}

// Holds a mission and announces it in one step. start() and payLinedUpBonus() keep the two apart
// because the completion has to go into a save together with other changes.
void MainSceneManager::checkAchievementAndQueue(ACHIEVE_TYPE type, int value) {
    checkToDispAchievement(holdAchievement(type, value));
}

// Looks for a mission that this value completes and puts its completion in unsavedAchievements. It
// does not save, so the caller has to reach saveGameData() afterwards. The result is the mission's
// number, or NO_ACHIEVEMENT when there is nothing new to announce.
int MainSceneManager::holdAchievement(ACHIEVE_TYPE type, int value) {
    int achievementNo = AchievementCheckUtil::NO_ACHIEVEMENT;
    try {
        achievementNo = _services.achievements.findAchievement(type, value);
    } catch (const DatabaseError& error) {
        // A database error here costs only this check; the game goes on as if no mission had been
        // completed.
        log::error("the mission could not be checked: ", error.what());
        return AchievementCheckUtil::NO_ACHIEVEMENT;
    }
    if (achievementNo <= 0) {
        return AchievementCheckUtil::NO_ACHIEVEMENT;
    }
    // A completion still waiting for its save is not announced twice.
    auto& unsaved = _localData->unsavedAchievements;
    if (std::any_of(unsaved.begin(), unsaved.end(), [achievementNo](const auto& completion) {
            return completion.AchievementNo == achievementNo;
        })) {
        return AchievementCheckUtil::NO_ACHIEVEMENT;
    }
    unsaved.push_back(AchievementCheckUtil::completionNow(achievementNo));
    return achievementNo;
}

void MainSceneManager::checkToDispAchievement(int achievementNo) {
    if (achievementNo <= 0 || _localData == nullptr) {
        return;
    }
    // The completion goes to the save before its banner is queued, so leaving during the banner
    // does not take it back.
    saveGameData();
    _localData->aryAchieve.push_back(achievementNo);
    // Only the first number in the list starts the display. If one is already waiting, the size is
    // now 2 and the new number just joins it.
    if (_localData->aryAchieve.size() != 1 || _achievementDispCtrl == nullptr) {
        return;
    }
    if (_bonusEventCtrl != nullptr && _bonusEventCtrl->isRunning()) {
        // The number stays in aryAchieve, and payOutAfter() starts the display when the bonus
        // event is over.
        _achievementHeld = true;
        return;
    }
    _achievementDispCtrl->dispAchievementTran();
}

// --- Events ------------------------------------------------------------------

void MainSceneManager::startAlertEvent(ALERT_TYPE_ENUM alertType) {
    if (_mainDispCtrl == nullptr) {
        return;
    }
    // The chosen row also carries the alert across the gauge: progressAfter() reads AlertType back
    // from it, so it has to be set before the overlay starts.
    _services.global.setAlertEntity(alertType);
    const MAlertEntity& row = _services.global.mAlertEntity;
    // A ProgressType of 0 means no gauge, and the dialog opens at once. Other rows show the
    // overlay first for their ProgressWait.
    if (row.ProgressType == 0) {
        _mainDispCtrl->dispDialog(alertType);
        return;
    }
    instantiateProgress(ProgressManager::CALLING_SCENE::NONE, row.ProgressType, row.ProgressWait);
}

// The first argument is not used: an overlay made here belongs to the play scene and is given
// MAIN.
void MainSceneManager::instantiateProgress(ProgressManager::CALLING_SCENE /*callingScene*/,
                                           int progressType, int waitVal) {
    if (canvas == nullptr) {
        return;
    }
    engine::Node& overlay = app().instantiate(ProgressManager::TEMPLATE_NAME, *canvas);
    overlay.position = {};
    auto* progress = overlay.getComponent<ProgressManager>();
    if (progress == nullptr) {
        // Without the overlay the alert still has to lead somewhere.
        log::error("the progress overlay is missing; going on without it");
        overlay.destroy();
        progressAfter();
        return;
    }
    progress->setParam(ProgressManager::CALLING_SCENE::MAIN, progressType, waitVal);
    progress->onComplete = [this] { progressAfter(); };
    progress->startProgress();
}

// Goes on with the alert the gauge was shown for. TO_RESULT settles the play through showResult();
// any other type opens its dialog.
void MainSceneManager::progressAfter() {
    if (_mainDispCtrl == nullptr) {
        return;
    }
    const auto alertType = static_cast<ALERT_TYPE_ENUM>(_services.global.mAlertEntity.AlertType);
    if (alertType == ALERT_TYPE_ENUM::TO_RESULT) {
        showResult();
    } else {
        _mainDispCtrl->dispDialog(alertType);
    }
    log::debug("プログレスバーの表示が完了しました");
}

// Movie results arrive as flags in GlobalData and are looked at once a frame. Each flag is cleared
// before its handler runs, so one result is handled once.
void MainSceneManager::update(float /*dt*/) {
    GlobalData& global = _services.global;
    if (global.compMovieAd) {
        global.compMovieAd = false;
        playAdMovieAfter();
    }
    if (global.failedMovieAd) {
        global.failedMovieAd = false;
        playAdMovieFailedAfter();
    }
}

// Adds the games and auto games earned by a movie, counts the view and saves before the alert
// appears, so the reward is not lost if the player leaves while it is open.
void MainSceneManager::playAdMovieAfter() {
    if (!_isPlayLoaded) {
        return;
    }
    DGameEntity& game = _localData->dGameEntity;
    addSaturated(game.RemainingGameCount, kMovieAddGames);
    _dataDispCtrl->dispRemainingGameCount(game.RemainingGameCount);
    addSaturated(game.CountForAutoPlay, kMovieAddAutoGames);
    _dataDispCtrl->dispAutoPlayCountNum(game.CountForAutoPlay);
    _mainDataCtrl->addRemainingGameAddCount();
    _services.common.addViewMovieCount();
    addSaturated(_localData->dHistoryEntity.ViewAdMovieCount, 1);
    checkToUpdateViewAdMovie();
    saveGameData();
    _services.global.setReplacementText(std::to_string(kMovieAddGames),
                                        std::to_string(kMovieAddAutoGames), "");
    startAlertEvent(ALERT_TYPE_ENUM::VIEW_MOVIE_COMP_MAIN);
}

void MainSceneManager::playAdMovieFailedAfter() {
    if (!_isPlayLoaded) {
        return;
    }
    saveGameData();
    _mainDispCtrl->dispDialog(ALERT_TYPE_ENUM::VIEW_MOVIE_FAILED_MAIN);
}

// Judges the mission by the history row in the database, not by the copy in dHistoryEntity. It
// writes the completion date directly, whereas holdAchievement() leaves that to the next save.
void MainSceneManager::checkToUpdateViewAdMovie() {
    const auto rows = DHistoryAccess().selectData(DHistoryAccess::D_HISTORY_SELECT_BY_KEY, 1);
    if (rows.empty()) {
        return;
    }
    const int achievementNo = _services.achievements.checkAchievement(
        ACHIEVE_TYPE::VIEW_AD_MOVIE, rows.front().ViewAdMovieCount);
    if (achievementNo > 0) {
        const LocalDateTime now = localNow();
        MAchievementAccess().updateCompDT(achievementNo, now.year, now.month, now.day, now.hour,
                                          now.minute, now.second, 1);
    }
}

void MainSceneManager::showResult() {
    if (!_isPlayLoaded || _resultCtrl == nullptr) {
        // Nothing was loaded, so there is nothing to settle: back to the title.
        log::error("no play to settle; returning to the title");
        sceneChangeToTitle();
        return;
    }
    if (_isPlaySettled) {
        return;
    }
    // Set before dispResult(), so a save made while it runs cannot write the settled play back,
    // and a second call returns above.
    _isPlaySettled = true;
    LocalData& local = *_localData;
    // Kept so that a failed settlement can give the button back exactly as it was. Auto play is
    // not kept and stays off in that case.
    const bool buttonEnable = local.startButtonEnable;
    const MODE buttonMode = local.startButtonMode;
    // The start button is dead from here: the play no longer exists.
    local.startButtonEnable = false;
    local.startButtonMode = MODE::NONE;
    local.autoPlayEnable = false;
    if (_resultCtrl->dispResult()) {
        return;
    }
    // Nothing of the settlement was written: the play is still the saved one
    // and goes on, and the player may settle again once the disk allows it.
    _isPlaySettled = false;
    local.startButtonEnable = buttonEnable;
    local.startButtonMode = buttonMode;
    _mainDispCtrl->dispDialog(ALERT_TYPE_ENUM::SEISAN_FAILED);
}

void MainSceneManager::sceneChangeToTitle() {
    _services.global.isSetteiHighByMovieAdReward = false;
    // The target is set before MiddleScene is loaded, since the load itself does not name it.
    _services.global.nextScene = GlobalData::SCENE::TITLE;
    app().loadScene("MiddleScene");
}

void MainSceneManager::playMainSE() {
    _services.audio.PlaySE("se_main");
}

void MainSceneManager::debugDisp() {
    _isDispDebug = !_isDispDebug;
    if (objDebug != nullptr) {
        objDebug->setActive(_isDispDebug);
    }
}

void MainSceneManager::setSwitchPicture(engine::Node* button, bool isOn) {
    if (button != nullptr) {
        button->setSprite(isOn ? sprtSwitchOn : sprtSwitchOff);
    }
}

// The numbers are those of the buttons wired in awake(). Cases 4 to 6 are switches whose picture
// follows their flag, 7 and 8 turn and stop the reels without touching the record, and 9 logs the
// seconds since the time held in the record's save fields.
void MainSceneManager::debug(int debugNum) {
    if (!_isPlayLoaded) {
        return;
    }
    LocalData& local = *_localData;
    switch (debugNum) {
        case 1:
            local.dGameEntity.CountForAutoPlay += kDebugAddAutoGames;
            _dataDispCtrl->dispAutoPlayCountNum(local.dGameEntity.CountForAutoPlay);
            break;
        case 2:
            startAlertEvent(ALERT_TYPE_ENUM::AD_INTERSTITIAL);
            break;
        case 3:
            startAlertEvent(ALERT_TYPE_ENUM::AD_MOVIE_MAIN);
            break;
        case 4:
            _isDebug04On = !_isDebug04On;
            setSwitchPicture(btnDebug04, _isDebug04On);
            break;
        case 5:
            local.debug_bonusHigh = !local.debug_bonusHigh;
            setSwitchPicture(btnDebug05, local.debug_bonusHigh);
            break;
        case 6:
            local.debug_noBonus = !local.debug_noBonus;
            setSwitchPicture(btnDebug06, local.debug_noBonus);
            break;
        case 7:
            for (int reelNo = 1; reelNo <= 3; ++reelNo) {
                _reelCtrl->reelSpin(reelNo);
            }
            break;
        case 8:
            for (int reelNo = 1; reelNo <= 3; ++reelNo) {
                _reelCtrl->reelStop(reelNo);
            }
            break;
        case 9: {
            const DGameEntity& game = local.dGameEntity;
            const LocalDateTime now = localNow();
            log::debug("経過時間(秒)は",
                       CommonUtil::getElapsedTimeSec(game.SaveYear, game.SaveMonth, game.SaveDay,
                                                     game.SaveHour, game.SaveMinute, game.SaveSec,
                                                     now.year, now.month, now.day, now.hour,
                                                     now.minute, now.second),
                       "秒です");
            break;
        }
        default:
            break;
    }
}

void MainSceneManager::onApplicationLeaving() {
    // The games since the last save would be lost when the application is
    // closed or killed in the background; saveGameData skips a settled play.
    // A bonus spin already bet for is paid before saving: continuing would
    // otherwise light the lamp again and take the spin's medals and game twice.
    if (_isPlayLoaded) {
        // These modes lie between the bet of the bonus spin and its payment. BONUS_SPIN is not
        // among them: nothing has been bet yet, so the bonus is saved as held and
        // startUpContinuedPlay() lights the lamp again.
        switch (_localData->startButtonMode) {
            case MODE::REEL_STOP_1ST:
            case MODE::REEL_STOP_2ND:
            case MODE::REEL_STOP_3RD:
                payLinedUpBonus();
                break;
            default:
                break;
        }
    }
    // A game pressed and not yet released has its symbols drawn but not
    // paid; the save of the last finished game stands for it.
    if (_startedGame == StartedGame::NONE) {
        saveGameData();
    }
}

}  // namespace lumora::game
