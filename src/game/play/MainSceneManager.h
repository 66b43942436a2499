#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "dbaccess/access/MAchievementAccess.h"
#include "dbaccess/access/MAlertAccess.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "main/LocalData.h"
#include "main/MachineRules.h"
#include "main/MainDataController.h"
#include "main/PlayCycle.h"
#include "play/MainSceneObjects.h"
#include "services/ProgressManager.h"
#include "services/Services.h"

namespace lumora::game {

class AchievementDispController;
class BonusEventController;
class BonusGuideView;
class BonusHistoryController;
class DataDispController;
class MainDispController;
class ReelController;
class ResultController;

// Runs the play scene: the start-up from the records, one game after another
// as the start button is pressed and released, the lamp, the bonus spin and
// its payout, auto play, and the events around them (alerts with their
// progress overlay, the rewarded video's outcome, the result screen, leaving
// for the title, the debug panel). The rules, order and timing of the games
// are the PlayCycle's; this class turns its effects into display calls,
// sounds, saves and timers, and feeds its timers back to it.
class MainSceneManager : public engine::Component {
  public:
    MainSceneManager(Services& services, MainSceneObjectsRef objects)
        : _services(services), _objects(std::move(objects)) {}

    using ALERT_TYPE_ENUM = MAlertAccess::ALERT_TYPE_ENUM;
    using ACHIEVE_TYPE = MAchievementAccess::ACHIEVE_TYPE;

    static constexpr int kMovieAddGames = rules::kVideoAddGames;
    static constexpr int kMovieAddAutoGames = rules::kVideoAddAutoGames;
    static constexpr int kDebugAddAutoGames = 100;
    // Volume units per second: the play music gives way to a lined-up
    // bonus's tune within a quarter of a second.
    static constexpr float kBonusMusicFade = 4.0f;

    void awake() override;
    void start() override;
    void update(float dt) override;

    // The start button's press and release, as the play cycle takes them.
    void pressStart();
    void releaseStart();
    // The names the scene's controls and the count-ups use; each is a press,
    // a release or a timer of the play cycle.
    void spinOn();
    void spinOff();
    void reelSpinStart();
    void reelSpinStop(int reelNo);
    void reelSpinStopAfter(int reelNo);
    void payOutAfter(bool isBonus);
    void currentMedalDispAfter();
    void changeAutoPlayEnable();
    void checkToDispAchievement(int achievementNo);

    // Events.
    void startAlertEvent(ALERT_TYPE_ENUM alertType);
    void instantiateProgress(ProgressManager::CALLING_SCENE callingScene, int progressType,
                             int waitVal);
    void progressAfter();
    void playAdMovieAfter();
    void playAdMovieFailedAfter();
    void checkToUpdateViewAdMovie();
    void showResult();
    void sceneChangeToTitle();
    void playMainSE();
    void debugDisp();
    void debug(int debugNum);

    // The application is closing or going to the background (called by the
    // application's quit and will-enter-background hooks).
    void onApplicationLeaving();

    bool isPlayLoaded() const { return _isPlayLoaded; }
    bool isPlaySettled() const { return _cycle != nullptr && _cycle->isSettled(); }
    // The play cycle, for tests that look at its state.
    const PlayCycle* playCycle() const { return _cycle.get(); }

    engine::Node* canvas = nullptr;
    engine::Node* objBonusHistory = nullptr;
    engine::Node* pnlResult = nullptr;
    engine::Node* objDebug = nullptr;
    engine::Node* btnDebug01 = nullptr;
    engine::Node* btnDebug02 = nullptr;
    engine::Node* btnDebug03 = nullptr;
    engine::Node* btnDebug04 = nullptr;
    engine::Node* btnDebug05 = nullptr;
    engine::Node* btnDebug06 = nullptr;
    engine::Sprite sprtSwitchOn;
    engine::Sprite sprtSwitchOff;

  private:
    using Timer = PlayEffect::Timer;

    // The tune of a bonus being paid, or the play music for NONE: the one
    // place the play scene asks for music.
    void playSceneMusic(GlobalData::BONUS bonus);
    void elapsed(Timer timer);
    void perform(const PlayEffects& effects);
    void reelSpinStopAll();
    // BIGs in a row at the end of the play's bonus history.
    int bigChain() const;
    void checkAchievementAndQueue(ACHIEVE_TYPE type, int value);
    // The mission the figure completes, kept with the play for its next save
    // (which checkToDispAchievement makes), or -1.
    int holdAchievement(ACHIEVE_TYPE type, int value);
    // Puts a saved completion in the banner's queue.
    void queueBanner(int achievementNo);
    void saveGameData();
    void noteSaveFailure();
    void setSwitchPicture(engine::Node* button, bool isOn);

    Services& _services;
    MainSceneObjectsRef _objects;
    LocalData* _localData = nullptr;
    MainDataController* _mainDataCtrl = nullptr;
    MainDispController* _mainDispCtrl = nullptr;
    DataDispController* _dataDispCtrl = nullptr;
    BonusHistoryController* _bonusHistoryCtrl = nullptr;
    ReelController* _reelCtrl = nullptr;
    AchievementDispController* _achievementDispCtrl = nullptr;
    ResultController* _resultCtrl = nullptr;
    BonusEventController* _bonusEventCtrl = nullptr;
    BonusGuideView* _bonusGuideView = nullptr;
    // A new play's own mission, announced with its first game's result: the
    // play has nothing to read on the reels before.
    int _startMission = 0;
    bool _isDispDebug = false;
    bool _isDebug04On = false;
    bool _isPlayLoaded = false;
    bool _saveFailureShown = false;
    // Missions a lined-up bonus completed, saved with it and announced once
    // the line-up is shown; leaving the application announces nothing.
    std::vector<int> _heldMissions;
    std::unique_ptr<PlayCycle> _cycle;
};

}  // namespace lumora::game
