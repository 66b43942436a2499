#pragma once

#include <utility>

#include "dbaccess/access/DAchievementAccess.h"
#include "dbaccess/access/MAchievementAccess.h"
#include "dbaccess/access/MAchievementNmAccess.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "main/LocalData.h"
#include "play/MainSceneObjects.h"
#include "services/Services.h"

namespace lumora::game {

class MainSceneManager;

// The banner that announces a mission completed during play: it pops in,
// stands, then floats up while fading out; completions queued in
// LocalData.aryAchieve are shown one after the other. It stands over the
// reels, so each one waits until the play cycle has shown the game's result
// and counted its payout, and the player has had a moment to read it (in
// auto play nobody reads each game, and it comes at once).
class AchievementDispController : public engine::Component {
  public:
    AchievementDispController(Services& services, MainSceneObjectsRef objects)
        : _services(services), _objects(std::move(objects)) {}

    static constexpr float kRise = 20.0f;
    // How long the reels stay clear once their result is shown and counted.
    static constexpr float kReadTime = 0.7f;

    void awake() override;
    // The banner was moved for a new window size: it rises from there.
    void onScreenResized(const engine::Screen& screen) override;
    // Starts the head of the queue once the reels have nothing left to read.
    void update(float dt) override;

    // The banner for the head of the queue, now if the play allows it, or
    // as soon as it does.
    void dispWhenAllowed();
    // The play cycle has just put a result on the reels or the payout
    // counter: the time to read it starts again.
    void restartReadTime() { _restTime = 0.0f; }
    void dispAchievementTran();
    void dispBeforeTran();
    void dispAchievementAfterTran();
    void reDispAchievement();

    engine::Node* objMainMngr = nullptr;
    engine::Node* objAchievement = nullptr;
    engine::Node* txtAchievement = nullptr;

    // The banner's timing: a quick pop, time enough to read a mission name,
    // and a short fade.
    float zoomUpSIze = 1.15f;
    float zoomDelay = 0.15f;
    float dispInterval = 1.6f;
    float fadeDelay = 0.5f;

    static inline float _defaultYPos = 0.0f;
    static inline float _toYPos = 0.0f;

  private:
    void onBannerDone();
    bool mayAppear() const;

    Services& _services;
    MainSceneObjectsRef _objects;
    LocalData* _localData = nullptr;
    const MainSceneManager* _mainSceneMngr = nullptr;
    // From a banner's start to the end of the last one the queue allowed.
    bool _showing = false;
    // Seconds the play has stood at rest, since the cycle last acted.
    float _restTime = 0.0f;
    MAchievementAccess _mAchievementAccs;
    MAchievementNmAccess _mAchievementNmAccs;
    DAchievementAccess _dAchievementAccs;
};

}  // namespace lumora::game
