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

// The banner that announces a mission completed during play: it pops in,
// stands, then floats up while fading out; completions queued in
// LocalData.aryAchieve are shown one after the other.
class AchievementDispController : public engine::Component {
  public:
    AchievementDispController(Services& services, MainSceneObjectsRef objects)
        : _services(services), _objects(std::move(objects)) {}

    static constexpr float kRise = 20.0f;

    void awake() override;
    // The banner was moved for a new window size: it rises from there.
    void onScreenResized(const engine::Screen& screen) override;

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

    Services& _services;
    MainSceneObjectsRef _objects;
    LocalData* _localData = nullptr;
    MAchievementAccess _mAchievementAccs;
    MAchievementNmAccess _mAchievementNmAccs;
    DAchievementAccess _dAchievementAccs;
};

}  // namespace lumora::game
