/*
 * Runs the play scene by passing inputs to a PlayCycle and carrying out the effects it returns.
 * Presses, releases, elapsed timers, the auto-play switch and leaving the application are handed
 * to the cycle, and perform turns the resulting list into display calls, sounds, saves and new
 * timers, which come back as later inputs. awake must find the controllers and create the cycle
 * before start loads the play and sets _isPlayLoaded, the flag that saves, video rewards and
 * settlement depend on. Missions, alerts and the result screen run beside the cycle, sharing the
 * record in LocalData and the alert row in the global data.
 */
#include "play/MainSceneManager.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "base/LocalClock.h"
#include "base/Log.h"
#include "dbaccess/DatabaseError.h"
#include "dbaccess/DatabaseFolders.h"
#include "dbaccess/WriteTransaction.h"
#include "dbaccess/access/DHistoryAccess.h"
#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Scene.h"
#include "global/GlobalData.h"
#include "main/MachineRules.h"
#include "main/PlayerGuide.h"
#include "play/AchievementDispController.h"
#include "play/BonusEventController.h"
#include "play/BonusGuideView.h"
#include "play/BonusHistoryController.h"
#include "play/DataDispController.h"
#include "play/LocalDataComponent.h"
#include "play/MainDataControllerComponent.h"
#include "play/MainDispController.h"
#include "play/ReelController.h"
#include "play/ResultController.h"
#include "services/AnalyticsManager.h"
#include "services/AudioManager.h"
#include "services/CommonUtil.h"
#include "services/MovieAdManager.h"
#include "util/AchievementCheckUtil.h"
#include "util/Saturating.h"

namespace lumora::game {
namespace {

// The bonus history's code of a BIG.
constexpr int kStoredBigBonus = 1;

using KOYAKU = GlobalData::KOYAKU;
using KOYAKU_IMG = GlobalData::KOYAKU_IMG;
using BONUS = GlobalData::BONUS;
using Kind = PlayEffect::Kind;

// The cast checks no range, so the number reaches the reel display just as the record holds it.
KOYAKU_IMG symbol(int stored) {
    return static_cast<KOYAKU_IMG>(stored);
}

// What puts something on the reels or the payout counter for the player to read.
bool showsAResult(const PlayEffect& effect) {
    // Kinds not listed fall to false, so a new effect that shows the player a result has to be
    // added here, or a waiting banner may come up over it.
    switch (effect.kind) {
        case Kind::ROLE_SHOWN:
        case Kind::CHERRY_PAID_AT_ONCE:
        case Kind::PAYOUT_SHOWN:
        case Kind::BONUS_REELS_SPINNING:
        case Kind::REEL_STOPPED:
        case Kind::ALL_REELS_STOPPED:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Gathers the scene's controllers and state by component lookup and hooks up the debug buttons.
// Nothing is played or shown yet; start checks what was found before using it.
void MainSceneManager::awake() {
    // One finger only: the engine's input already tracks a single pointer,
    // so presses and releases of the start button arrive in pairs.
    const MainSceneObjects& objects = *_objects;
    // wireMainScene adds both data components to this same node before the manager, so they can be
    // looked up here.
    if (auto* data = node().getComponent<LocalDataComponent>()) {
        _localData = &data->localData;
    }
    if (auto* data = node().getComponent<MainDataControllerComponent>()) {
        _mainDataCtrl = &data->mainDataController;
        // Read now as well as at the start-up: the cabinet display starts
        // first and chooses its lamp pictures from the settings.
        _mainDataCtrl->setDSettingData();
    }
    // With either part missing there is no cycle, and the input methods below, which test for it,
    // do nothing.
    if (_localData != nullptr && _mainDataCtrl != nullptr) {
        _cycle = std::make_unique<PlayCycle>(*_localData, *_mainDataCtrl);
    }
    canvas = &objects.canvas;
    objBonusHistory = &objects.objBonusHistory;
    pnlResult = &objects.pnlResult;
    // A lookup may leave a null pointer here; start tests these controllers together instead of
    // one by one.
    _mainDispCtrl = canvas->getComponent<MainDispController>();
    _dataDispCtrl = canvas->getComponent<DataDispController>();
    _reelCtrl = canvas->getComponent<ReelController>();
    _achievementDispCtrl = canvas->getComponent<AchievementDispController>();
    _bonusEventCtrl = canvas->getComponent<BonusEventController>();
    _bonusGuideView = canvas->getComponent<BonusGuideView>();
    // These two controllers sit on their own panels' nodes, not on the canvas, because
    // wireMainScene adds them there.
    _bonusHistoryCtrl = objBonusHistory->getComponent<BonusHistoryController>();
    _resultCtrl = pnlResult->getComponent<ResultController>();

    objDebug = &objects.objDebug;
    // The pointers count from 1 and the array from 0, so btnDebug04 is entry 3.
    btnDebug01 = objects.btnDebug0[0];
    btnDebug02 = objects.btnDebug0[1];
    btnDebug03 = objects.btnDebug0[2];
    btnDebug04 = objects.btnDebug0[3];
    btnDebug05 = objects.btnDebug0[4];
    btnDebug06 = objects.btnDebug0[5];
    engine::Resources& resources = app().resources();
    sprtSwitchOn = resources.sprite("Images/UI/SwitchOn");
    sprtSwitchOff = resources.sprite("Images/UI/SwitchOff");
    for (std::size_t i = 0; i < objects.btnDebug0.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        // The number is captured by value because the handler outlives the loop. Entry 0 calls
        // debug(1), entry 3 calls debug(4), matching the cases there.
        objects.btnDebug0[i]->makeButton().onClick = [this, number] { debug(number); };
    }
    // buildMainLayout creates this button in debug builds only, so the pointer may be null.
    if (engine::Node* opener = objects.btnDebug) {
        opener->makeButton().onClick = [this] { debugDisp(); };
    }
}

// Loads the settings, the history and the play, dresses the scene from the record, and last of all
// lets the cycle begin. The order matters: later steps read what earlier ones have loaded.
void MainSceneManager::start() {
    // Leaving here keeps _isPlayLoaded false, so saveGameData, the video rewards and the debug
    // buttons stay without effect.
    if (_localData == nullptr || _mainDataCtrl == nullptr || _mainDispCtrl == nullptr ||
        _dataDispCtrl == nullptr || _bonusHistoryCtrl == nullptr || _reelCtrl == nullptr ||
        _achievementDispCtrl == nullptr || _resultCtrl == nullptr || _bonusEventCtrl == nullptr ||
        _bonusGuideView == nullptr) {
        log::error("the play scene is missing one of its controllers; no play is started");
        return;
    }
    LocalData& local = *_localData;
    const bool isContinue = _services.global.isContinue;

    // The start mission below is judged by the play count in dHistoryEntity, so the history is
    // loaded before it.
    _mainDataCtrl->setDSettingData();
    _mainDataCtrl->setMSystemData();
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
    // Set before anything below can save, because saveGameData refuses to write while this is
    // false.
    _isPlayLoaded = true;
    playSceneMusic(BONUS::NONE);
    const DGameEntity& game = local.dGameEntity;
    // The ranges follow the setting stored in the record, so this has to come after setDGameData.
    _mainDataCtrl->setKoyakuRange(static_cast<GlobalData::SETTEI>(game.Settei));

    _bonusHistoryCtrl->initDisp();
    _mainDispCtrl->setAutoPlayImage(_cycle->isAutoPlay());
    _mainDispCtrl->checkToDestroyScreenPlayButton();
    _mainDispCtrl->lightOnPeka(false);
    _mainDispCtrl->setReelColor(local.dSettingEntity.ReelColor);
    _mainDispCtrl->setBackGroundDesign(local.dSettingEntity.BackGroundDesign);
    _mainDispCtrl->dispHighModePlate(game.SetteiHighByAdMovie != 0);

    if (isContinue) {
        _mainDataCtrl->setBonusHistory();
        // bigChain counts entries of dBonusHistory, so the history has to be loaded first.
        _bonusEventCtrl->dispChain(bigChain());
        _mainDataCtrl->setSlumpGraph();
        // A continued play shows its last stopped symbols directly, while a new one goes through
        // dispOpeningFace with the same three fields.
        _reelCtrl->setKoyakuImg(symbol(game.LastStopL), symbol(game.LastStopC),
                                symbol(game.LastStopR));
    } else {
        _reelCtrl->dispOpeningFace(symbol(game.LastStopL), symbol(game.LastStopC),
                                   symbol(game.LastStopR));
        // Its completion is saved at once, as every completion is; only its
        // banner waits for the first game.
        if (startMission > 0) {
            saveGameData();
            // Kept until the first ROLE_SHOWN effect, which queues the banner and sets this back
            // to zero.
            _startMission = startMission;
        }
        _services.analytics.onPlayStarted(local.dHistoryEntity.PlayGameCount);
    }

    _dataDispCtrl->dispDataAll(game.BigBonusCount, game.RegBonusCount, game.BonusAfterGameCount,
                               game.TotalGameCount);
    _dataDispCtrl->dispRemainingGameCount(game.RemainingGameCount);
    _dataDispCtrl->dispMedalDiff(game.MedalOutCount, game.MedalInCount);
    _dataDispCtrl->dispAutoPlayCountNum(game.CountForAutoPlay);
    _dataDispCtrl->dispPayOutNum(0);
    _dataDispCtrl->dispBudoCountObject(_mainDataCtrl->checkBudoCountIsOpen());
    _dataDispCtrl->dispBudoCount(game.KoyakuB_Count);

    int awayAutoGames = 0;
    if (isContinue) {
        _dataDispCtrl->dispCurrentMedal(game.CurrentMedal);
        // The sum is capped instead of overflowing when the two stored counts are very large.
        const int bonusNum = saturatedAdd(game.BigBonusCount, game.RegBonusCount);
        // Whole games per bonus, rounded down: 1000 games with 3 bonuses show 333. With no bonus
        // yet, 0 is shown and the division is skipped.
        _dataDispCtrl->dispKakuritsu(bonusNum > 0 ? game.TotalGameCount / bonusNum : 0);
        _bonusHistoryCtrl->dispBonusHistoryAll();
        _bonusHistoryCtrl->dispBonusHistoryCurrent(game.BonusAfterGameCount);
        // Stays 0 for a new play, which has no time away to make up for.
        awayAutoGames = _mainDataCtrl->getAutoPlayGameAddCount();
    }
    // Comes last because the effects of begin use the displays filled above and may replace what
    // they show.
    perform(_cycle->begin(isContinue, awayAutoGames));
}

// BIG and REG have their own tracks; NONE and any other value lead back to the main one, so
// perform passes NONE once a bonus is paid.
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

// The scene's single way of saving the play. A refused save returns silently, while a failed one
// is reported through noteSaveFailure.
void MainSceneManager::saveGameData() {
    // Once the result screen has deleted the saved play, nothing may write
    // it back: the settled play would come back as a continue.
    if (!_isPlayLoaded || isPlaySettled()) {
        return;
    }
    // A save that works clears the flag, so a later failure is told to the player again. Fail,
    // fail, succeed, fail shows two dialogs.
    if (_mainDataCtrl->saveGameData()) {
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
        // The wording depends on whether the working database can be written at all or just this
        // save failed.
        _mainDispCtrl->dispDialog(workingDatabaseWritable()
                                      ? ALERT_TYPE_ENUM::SAVE_FAILED
                                      : ALERT_TYPE_ENUM::SAVE_FAILED_READ_ONLY);
    }
}

// The one press input: starting a spin and stopping a reel both end here, and the cycle decides
// what the press means at that moment.
void MainSceneManager::pressStart() {
    if (_cycle != nullptr) {
        perform(_cycle->press());
    }
}

void MainSceneManager::releaseStart() {
    if (_cycle != nullptr) {
        perform(_cycle->release());
    }
}

void MainSceneManager::spinOn() {
    pressStart();
}

void MainSceneManager::spinOff() {
    releaseStart();
}

void MainSceneManager::reelSpinStart() {
    pressStart();
}

// The reel number is not used, because the cycle takes a plain press with no reel attached.
void MainSceneManager::reelSpinStop(int /*reelNo*/) {
    pressStart();
}

void MainSceneManager::reelSpinStopAfter(int /*reelNo*/) {
    releaseStart();
}

// Reports that the payout counter has finished counting. A bonus payout and an ordinary one are
// different timers to the cycle, so the flag has to be right.
void MainSceneManager::payOutAfter(bool isBonus) {
    elapsed(isBonus ? Timer::BONUS_COUNTED : Timer::PAYOUT_COUNTED);
}

void MainSceneManager::currentMedalDispAfter() {
    elapsed(Timer::MEDALS_LENT);
}

void MainSceneManager::changeAutoPlayEnable() {
    if (_cycle != nullptr) {
        perform(_cycle->switchAutoPlay());
    }
}

// Where timers requested by Kind::TIMER come back. The effects performed here may hold another
// timer, which is how a sequence keeps itself going.
void MainSceneManager::elapsed(Timer timer) {
    if (_cycle != nullptr) {
        perform(_cycle->elapsed(timer));
    }
}

// The cycle's effects, in its order, as display calls, sounds, saves and
// timers. Counters named as a group are shown from the record as it stands
// after the input, which is how the cycle left it.
void MainSceneManager::perform(const PlayEffects& cycleEffects) {
    // A copy: an effect may lead to another input before the list is done.
    const PlayEffects effects = cycleEffects;
    // References to the live record, not copies: if an effect leads to another input, the effects
    // after it show the newer values.
    const LocalData& local = *_localData;
    const DGameEntity& game = local.dGameEntity;
    const auto showSymbols = [this, &game] {
        _reelCtrl->setKoyakuImg(symbol(game.LastStopL), symbol(game.LastStopC),
                                symbol(game.LastStopR));
    };
    // The sum is capped before it is passed on, as in start, so large counts cannot wrap round to
    // a negative number.
    const auto showOdds = [this, &game] {
        _dataDispCtrl->dispKakuritsu(_mainDataCtrl->getBonusKakuritsu(
            game.TotalGameCount, saturatedAdd(game.BigBonusCount, game.RegBonusCount)));
    };
    // The order of the list is kept, since several effects rely on earlier ones having been shown
    // or saved.
    for (const PlayEffect& effect : effects) {
        switch (effect.kind) {
            case Kind::SOUND:
                _services.audio.PlaySE(std::string(effect.text));
                break;
            case Kind::BUTTON_LIGHT:
                _mainDispCtrl->startButtonBaseLightOn(effect.a != 0);
                break;
            case Kind::REEL_FACES_DOWN:
                _reelCtrl->setKoyakuReelPos(effect.a != 0);
                break;
            case Kind::AUTO_SWITCH_SHOWN:
                _mainDispCtrl->setAutoPlayImage(effect.a != 0);
                break;
            case Kind::AUTO_CREDITS_SHOWN:
                _dataDispCtrl->dispAutoPlayCountNum(effect.a);
                break;
            case Kind::MEDALS_COUNTED_UP:
                _dataDispCtrl->incrementCurrentMedalNum(0, effect.a);
                break;
            // The medal counter takes payOutBeforeDispNum here and payOutAfterDispNum in
            // PAYOUT_SHOWN, so the display does not run ahead of the payout.
            case Kind::BET_SHOWN:
                _dataDispCtrl->dispMedalDiff(game.MedalOutCount, game.MedalInCount);
                _dataDispCtrl->dispCurrentMedal(local.payOutBeforeDispNum);
                _dataDispCtrl->dispGameCountNum(game.BonusAfterGameCount);
                _dataDispCtrl->dispTotalGameCountNum(game.TotalGameCount);
                _dataDispCtrl->dispRemainingGameCount(game.RemainingGameCount);
                _dataDispCtrl->dispPayOutNum(0);
                break;
            case Kind::NO_GAMES_LEFT:
                // More games are offered only if the cycle allows it and a video is ready to play;
                // otherwise the plain dialog appears. The video is not asked about when the cycle
                // says no.
                _mainDispCtrl->dispDialog(effect.a != 0 && _services.movieAds.checkStandby()
                                              ? ALERT_TYPE_ENUM::NOT_REMAINING_GAME_ADD_GAME
                                              : ALERT_TYPE_ENUM::NOT_REMAINING_GAME);
                break;
            case Kind::NO_MEDALS_LEFT:
                _mainDispCtrl->dispDialog(ALERT_TYPE_ENUM::NOT_CURRENT_MEDAL);
                break;
            case Kind::ROLE_SHOWN:
                // The start mission was already saved in start, so its banner is queued directly
                // without another save. The exchange to zero keeps it from being queued again in
                // the next game.
                if (_startMission > 0) {
                    queueBanner(std::exchange(_startMission, 0));
                }
                showSymbols();
                _dataDispCtrl->dispMedalDiff(game.MedalOutCount, game.MedalInCount);
                _dataDispCtrl->dispBudoCount(game.KoyakuB_Count);
                break;
            case Kind::LAMP:
                _mainDispCtrl->lightOnPeka(effect.a != 0);
                // The test comes before saveTutorialComplete, which records that the help has been
                // given. A lamp going off never opens it.
                if (effect.a != 0 && guide::isFirstLampEver(local)) {
                    _mainDataCtrl->saveTutorialComplete();
                    _bonusGuideView->showLampHelp();
                }
                break;
            case Kind::CHERRY_PAID_AT_ONCE:
                _dataDispCtrl->dispPayOutNum(effect.a);
                _dataDispCtrl->dispCurrentMedal(effect.b);
                break;
            // Counts the payout display up from 0 to the amount in the effect.
            case Kind::PAYOUT_COUNTED_UP:
                _dataDispCtrl->incrementPayOutNum(0, effect.a, 1, 0, effect.b != 0);
                break;
            case Kind::PAYOUT_SHOWN:
                _dataDispCtrl->dispCurrentMedal(local.payOutAfterDispNum);
                _dataDispCtrl->dispMedalDiff(game.MedalOutCount, game.MedalInCount);
                break;
            case Kind::GAME_END_SHOWN:
                _dataDispCtrl->dispKakuritsu(effect.a);
                _bonusHistoryCtrl->dispBonusHistoryCurrent(effect.b);
                break;
            case Kind::MISSION_CHECK:
                // A held mission is entered among the unsaved completions at once, so a save in
                // between can carry it, but its banner waits for HELD_MISSIONS_ANNOUNCED. The
                // number pushed may be NO_ACHIEVEMENT, which checkToDispAchievement skips.
                if (effect.b != 0) {
                    _heldMissions.push_back(holdAchievement(effect.mission, effect.a));
                } else {
                    checkAchievementAndQueue(effect.mission, effect.a);
                }
                break;
            case Kind::HELD_MISSIONS_ANNOUNCED:
                for (const int mission : _heldMissions) {
                    checkToDispAchievement(mission);
                }
                // Emptied once announced, or the next announcement would queue the same banners
                // again.
                _heldMissions.clear();
                break;
            case Kind::SAVE:
                saveGameData();
                break;
            case Kind::AWAY_CREDITS_ADDED:
                // The replacement text is set before the alert is started, because the alert's
                // message is filled from it.
                _services.global.setReplacementText(std::to_string(effect.a), "", "");
                startAlertEvent(ALERT_TYPE_ENUM::ADD_AUTO_GAME_COUNT);
                break;
            case Kind::BONUS_REELS_SPINNING:
                for (int reelNo = 1; reelNo <= 3; ++reelNo) {
                    _reelCtrl->reelSpin(reelNo);
                }
                _dataDispCtrl->dispRemainingGameCount(game.RemainingGameCount);
                _dataDispCtrl->dispTotalGameCountNum(game.TotalGameCount);
                _dataDispCtrl->dispGameCountNum(game.BonusAfterGameCount);
                _dataDispCtrl->dispCurrentMedal(game.CurrentMedal);
                _dataDispCtrl->dispMedalDiff(game.MedalOutCount, game.MedalInCount);
                // The bonus symbols, hidden until each reel stops.
                showSymbols();
                _reelCtrl->setKoyakuReelPos(false);
                break;
            case Kind::REEL_STOPPED:
                _reelCtrl->reelStop(effect.a);
                // The strip slides into the face before the face takes its place.
                _reelCtrl->landReel(effect.a);
                _reelCtrl->hiddenSpinReel(effect.a);
                _reelCtrl->dispKoyakuReel(effect.a);
                break;
            case Kind::ALL_REELS_STOPPED:
                reelSpinStopAll();
                break;
            case Kind::BONUS_LINED_UP:
                playSceneMusic(static_cast<BONUS>(effect.a));
                _bonusEventCtrl->startBonusEvent(static_cast<BONUS>(effect.a));
                break;
            case Kind::BONUS_RECORDED:
                // The chain, the two bonus counts and the odds are refreshed together, as all of
                // them change when a bonus is recorded.
                _bonusEventCtrl->dispChain(bigChain());
                _dataDispCtrl->dispRBNum(game.RegBonusCount);
                _dataDispCtrl->dispBBNum(game.BigBonusCount);
                showOdds();
                break;
            case Kind::BONUS_PAYOUT_STARTED:
                _bonusEventCtrl->startPayOut();
                break;
            case Kind::BONUS_PAID:
                playSceneMusic(BONUS::NONE);
                _bonusEventCtrl->endBonusEvent();
                _bonusHistoryCtrl->dispBonusHistoryAll();
                // The games since the last bonus start again from 0 here, while the auto-play
                // credits are taken from the record.
                _dataDispCtrl->dispGameCountNum(0);
                _dataDispCtrl->dispAutoPlayCountNum(game.CountForAutoPlay);
                break;
            case Kind::TIMER:
                // The timer's name is copied into the callback because the local list of effects
                // is gone by the time it fires.
                after(effect.seconds, [this, timer = effect.timer] { elapsed(timer); });
                break;
        }
    }
    // A banner held while the reels had something to read may come now, or
    // once they have been read.
    if (std::any_of(effects.begin(), effects.end(), showsAResult)) {
        // Has to come before dispWhenAllowed, or a waiting banner could cover the result that was
        // just put up.
        _achievementDispCtrl->restartReadTime();
    }
    // Asked after every list, even an empty one, so that a banner refused earlier gets another
    // chance.
    _achievementDispCtrl->dispWhenAllowed();
}

// Stops the three reels in stages: every reel is stopped before any strip is hidden, and every
// strip is hidden before any face is shown. Unlike REEL_STOPPED, it has no landReel step.
void MainSceneManager::reelSpinStopAll() {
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

// Counts the unbroken run of BIG bonuses at the end of the history by searching backwards for the
// first entry of another type. BIG, other, BIG, BIG gives 2; an empty history gives 0; a history
// of nothing but BIG gives its full length.
int MainSceneManager::bigChain() const {
    const auto& history = _localData->dBonusHistory;
    const auto notBig = std::find_if(history.rbegin(), history.rend(), [](const auto& entry) {
        return entry.BonusType != kStoredBigBonus;
    });
    return static_cast<int>(std::distance(history.rbegin(), notBig));
}

void MainSceneManager::checkAchievementAndQueue(ACHIEVE_TYPE type, int value) {
    checkToDispAchievement(holdAchievement(type, value));
}

// Looks for a mission completed by this value and adds it to the unsaved completions, without
// saving or showing it. Returns its number, or NO_ACHIEVEMENT when there is none, when it is
// already waiting, or when the lookup fails.
int MainSceneManager::holdAchievement(ACHIEVE_TYPE type, int value) {
    int achievementNo = AchievementCheckUtil::NO_ACHIEVEMENT;
    try {
        achievementNo = _services.achievements.findAchievement(type, value);
    } catch (const DatabaseError& error) {
        // A database error counts as no mission, so the game goes on without it.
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
    // From here the completion waits in LocalData for a save; callers that announce it save first
    // through checkToDispAchievement.
    unsaved.push_back(AchievementCheckUtil::completionNow(achievementNo));
    return achievementNo;
}

void MainSceneManager::checkToDispAchievement(int achievementNo) {
    if (achievementNo <= 0 || _localData == nullptr) {
        return;
    }
    // Saved before the banner is queued, so the completion is normally stored by the time it is
    // announced. The banner is queued even if the save fails.
    saveGameData();
    queueBanner(achievementNo);
}

void MainSceneManager::queueBanner(int achievementNo) {
    _localData->aryAchieve.push_back(achievementNo);
    // Only the first entry asks for the display. With two or more, an earlier banner is still in
    // the list and the new one waits behind it.
    if (_localData->aryAchieve.size() != 1 || _achievementDispCtrl == nullptr) {
        return;
    }
    _achievementDispCtrl->dispWhenAllowed();
}

// --- Events ------------------------------------------------------------------

void MainSceneManager::startAlertEvent(ALERT_TYPE_ENUM alertType) {
    if (_mainDispCtrl == nullptr) {
        return;
    }
    // The row stays in the global data after this call, because progressAfter reads its AlertType
    // when the overlay has finished.
    _services.global.setAlertEntity(alertType);
    const MAlertEntity& row = _services.global.mAlertEntity;
    // Type 0 means no progress overlay, so the dialog opens at once; any other type goes through
    // the overlay first.
    if (row.ProgressType == 0) {
        _mainDispCtrl->dispDialog(alertType);
        return;
    }
    instantiateProgress(ProgressManager::CALLING_SCENE::NONE, row.ProgressType, row.ProgressWait);
}

// Shows the progress overlay over the canvas and goes on to progressAfter when it completes. The
// calling scene passed in is not used: the overlay is told MAIN in every case.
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
    // Set before the progress starts, so that a bar finishing at once still finds its callback.
    progress->onComplete = [this] { progressAfter(); };
    progress->startProgress();
}

void MainSceneManager::progressAfter() {
    if (_mainDispCtrl == nullptr) {
        return;
    }
    const auto alertType = static_cast<ALERT_TYPE_ENUM>(_services.global.mAlertEntity.AlertType);
    // This alert has no dialog of its own after the overlay; it leads straight to the settlement.
    if (alertType == ALERT_TYPE_ENUM::TO_RESULT) {
        showResult();
    } else {
        _mainDispCtrl->dispDialog(alertType);
    }
    log::debug("プログレスバーの表示が完了しました");
}

// The end of a video is reported through two global flags, which are polled here once per frame.
void MainSceneManager::update(float /*dt*/) {
    GlobalData& global = _services.global;
    if (global.compMovieAd) {
        // Cleared before the reward is handled, so one finished video is rewarded once and not
        // again in the next frame.
        global.compMovieAd = false;
        playAdMovieAfter();
    }
    if (global.failedMovieAd) {
        global.failedMovieAd = false;
        playAdMovieFailedAfter();
    }
}

// Grants the games and auto-play credits in memory, counts the video in the database, then saves
// the play and announces the reward.
void MainSceneManager::playAdMovieAfter() {
    if (!_isPlayLoaded) {
        return;
    }
    DGameEntity& game = _localData->dGameEntity;
    // Capped additions: a counter already near its limit stays there instead of overflowing.
    addSaturated(game.RemainingGameCount, kMovieAddGames);
    _dataDispCtrl->dispRemainingGameCount(game.RemainingGameCount);
    addSaturated(game.CountForAutoPlay, kMovieAddAutoGames);
    _dataDispCtrl->dispAutoPlayCountNum(game.CountForAutoPlay);
    _mainDataCtrl->addRemainingGameAddCount();
    // The count of videos and the mission it completes land together.
    const WriteResult counted = WriteTransaction::run([this] {
        _services.common.addViewMovieCount();
        checkToUpdateViewAdMovie();
    });
    // A failed count is only logged; the games granted above are kept and the save below still
    // runs.
    if (!counted) {
        log::warn("the video was not counted: ", counted.reason());
    }
    addSaturated(_localData->dHistoryEntity.ViewAdMovieCount, 1);
    saveGameData();
    _services.global.setReplacementText(std::to_string(kMovieAddGames),
                                        std::to_string(kMovieAddAutoGames), "");
    startAlertEvent(ALERT_TYPE_ENUM::VIEW_MOVIE_COMP_MAIN);
}

// Nothing is granted, but the play is saved before the dialog opens.
void MainSceneManager::playAdMovieFailedAfter() {
    if (!_isPlayLoaded) {
        return;
    }
    saveGameData();
    _mainDispCtrl->dispDialog(ALERT_TYPE_ENUM::VIEW_MOVIE_FAILED_MAIN);
}

// Has to run after addViewMovieCount in the same transaction, because it reads the stored count
// back from the database and not the copy in LocalData.
void MainSceneManager::checkToUpdateViewAdMovie() {
    const auto rows = DHistoryAccess().selectData(DHistoryAccess::D_HISTORY_SELECT_BY_KEY,
                                                  DHistoryAccess::lifetime());
    if (rows.empty()) {
        return;
    }
    const int achievementNo = _services.achievements.checkAchievement(
        ACHIEVE_TYPE::VIEW_AD_MOVIE, rows.front().ViewAdMovieCount);
    if (achievementNo > 0) {
        const LocalDateTime now = localNow();
        // Written straight to the table as part of the caller's transaction, not through the
        // unsaved completions, so a rollback takes the count and the mission back together.
        MAchievementAccess().updateCompDT(achievementNo, now.year, now.month, now.day, now.hour,
                                          now.minute, now.second, 1);
    }
}

// Settles the play and opens the result. A play that was never loaded leads to the title, and one
// already settled is left alone, so a second call cannot settle twice.
void MainSceneManager::showResult() {
    if (!_isPlayLoaded || _resultCtrl == nullptr) {
        // Nothing was loaded, so there is nothing to settle: back to the title.
        log::error("no play to settle; returning to the title");
        sceneChangeToTitle();
        return;
    }
    if (isPlaySettled()) {
        return;
    }
    // The start button is dead from here: the play no longer exists.
    _cycle->setSettled(true);
    if (_resultCtrl->dispResult()) {
        return;
    }
    // Nothing of the settlement was written: the play is still the saved one
    // and goes on, and the player may settle again once the disk allows it.
    _cycle->setSettled(false);
    // Reached only when dispResult returned false; the button works again by now, and the dialog
    // tells whether the disk refuses all writing.
    _mainDispCtrl->dispDialog(workingDatabaseWritable() ? ALERT_TYPE_ENUM::SEISAN_FAILED
                                                        : ALERT_TYPE_ENUM::SEISAN_FAILED_READ_ONLY);
}

void MainSceneManager::sceneChangeToTitle() {
    _services.global.isSetteiHighByMovieAdReward = false;
    // The destination travels in the global data because the scene loaded next is MiddleScene, not
    // the title itself; it has to be set before the load.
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

// Carries out the numbered debug actions. Without a loaded play there is no record to change, so
// nothing happens; a number with no case is ignored too.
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
            // The switch lives in LocalData and the picture is drawn from its new value, so the
            // two cannot disagree after a tap.
            local.debug_bonusHigh = !local.debug_bonusHigh;
            setSwitchPicture(btnDebug05, local.debug_bonusHigh);
            break;
        case 6:
            local.debug_noBonus = !local.debug_noBonus;
            setSwitchPicture(btnDebug06, local.debug_noBonus);
            break;
        case 7:
            // Moves the reels on the display alone; the cycle is not told, so no game is played or
            // paid. The next case stops them in the same way.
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

// Gives the cycle a last input as the application leaves and performs what it asks for.
void MainSceneManager::onApplicationLeaving() {
    if (_cycle != nullptr) {
        perform(_cycle->leave());
        // Missions still held lose just their banners: their completions went into the unsaved
        // list when they were held.
        _heldMissions.clear();
    }
}

}  // namespace lumora::game
