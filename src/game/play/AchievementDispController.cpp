/*
 * Announces completed achievements one at a time, taking their numbers from the front of
 * LocalData's aryAchieve. update() measures how long play has been at rest and starts a banner
 * through dispWhenAllowed(); dispAchievementTran() fills in the name and plays the animation, and
 * onBannerDone() removes the shown entry and either goes on to the next or stops. _showing spans
 * that whole run, so update() cannot start a second banner on top of the first. An entry stays in
 * the queue until its banner has finished.
 */
#include "play/AchievementDispController.h"

#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Tween.h"
#include "engine/TweenManager.h"
#include "global/GlobalData.h"
#include "main/PlayerGuide.h"
#include "play/LocalDataComponent.h"
#include "play/MainSceneManager.h"
#include "services/AudioManager.h"

namespace lumora::game {
namespace {

constexpr double kShararaDelay = 0.1;
constexpr double kRedisplayDelay = 0.5;
constexpr double kAfterFade = 0.5;

}  // namespace

void AchievementDispController::awake() {
    objMainMngr = &_objects->objMainManager;
    // Without this component _localData stays null, and the queue is treated as empty throughout.
    if (auto* data = objMainMngr->getComponent<LocalDataComponent>()) {
        _localData = &data->localData;
    }
    _mainSceneMngr = objMainMngr->getComponent<MainSceneManager>();
    objAchievement = &_objects->objAchievement;
    txtAchievement = &_objects->txtAchievement;
    // The resting height is taken from the layout before any animation moves the banner; the
    // float-up ends kRise above it, so 100 would rise to 120.
    _defaultYPos = objAchievement->position.y;
    _toYPos = _defaultYPos + kRise;
    objAchievement->setActive(false);
}

void AchievementDispController::onScreenResized(const engine::Screen& /*screen*/) {
    // Guards against a resize that arrives before awake() has found the banner.
    if (objAchievement != nullptr) {
        _defaultYPos = objAchievement->position.y;
        _toYPos = _defaultYPos + kRise;
    }
}

bool AchievementDispController::mayAppear() const {
    const PlayCycle* cycle = _mainSceneMngr != nullptr ? _mainSceneMngr->playCycle() : nullptr;
    // With no play cycle to wait for, nothing holds the banner back.
    if (cycle == nullptr) {
        return true;
    }
    // Auto play waives only the reading time; the cycle's state must still allow a banner.
    return guide::bannerMayAppear(cycle->state()) &&
           (_restTime >= kReadTime || cycle->isAutoPlay());
}

void AchievementDispController::update(float dt) {
    const PlayCycle* cycle = _mainSceneMngr != nullptr ? _mainSceneMngr->playCycle() : nullptr;
    // Any frame in a state that bars banners sets the clock back to zero, so kReadTime must pass
    // in one unbroken rest. restartReadTime() does the same from outside.
    if (cycle != nullptr && !guide::bannerMayAppear(cycle->state())) {
        _restTime = 0.0f;
    } else {
        _restTime += dt;
    }
    dispWhenAllowed();
}

void AchievementDispController::dispWhenAllowed() {
    if (!_showing && _localData != nullptr && !_localData->aryAchieve.empty() && mayAppear()) {
        dispAchievementTran();
    }
}

void AchievementDispController::dispBeforeTran() {
    if (_localData != nullptr && !_localData->aryAchieve.empty()) {
        // The head is only read here; onBannerDone() removes it. The number leads to the
        // achievement's row, and that row with the current language leads to the name. If either
        // lookup finds nothing the label keeps its text, while a row with a null name clears it.
        const int achievementNo = _localData->aryAchieve.front();
        const auto rows = _mAchievementAccs.selectData(
            MAchievementAccess::M_ACHIEVEMENT_SELECT_BY_KEY, achievementNo);
        if (!rows.empty()) {
            const int language = static_cast<int>(_services.global.language);
            const auto names =
                _mAchievementNmAccs.selectData(MAchievementNmAccess::M_ACHIEVEMENT_NM_SELECT_BY_KEY,
                                               language, rows.front().AchievementNo);
            if (!names.empty() && txtAchievement != nullptr) {
                txtAchievement->setText(names.front().AchievementNm.value_or(""));
            }
        }
    }
    if (objAchievement != nullptr) {
        objAchievement->groupAlpha = 1.0f;
    }
}

void AchievementDispController::dispAchievementTran() {
    // Neither mayAppear() nor _showing is tested in this method; dispWhenAllowed() and
    // onBannerDone() decide that before calling.
    dispBeforeTran();
    _services.audio.PlaySE("se_sharara", static_cast<float>(kShararaDelay));
    if (objAchievement == nullptr) {
        return;
    }
    _showing = true;
    engine::Node& banner = *objAchievement;
    banner.setActive(true);
    // Overrides the full opacity dispBeforeTran() has just set, so that the pop can fade in from
    // nothing.
    banner.groupAlpha = 0.0f;
    banner.position = {0.0f, _defaultYPos};
    using engine::Tween;
    // A join runs alongside the step before it. With the default timings the banner grows and
    // appears in 0.15 s, settles in 0.15 s, stands for 1.6 s, then rises and fades in 0.5 s: 2.4 s
    // in all.
    scene().tweens().play(Tween::sequence()
                              .append(Tween::scale(banner, {zoomUpSIze, zoomUpSIze}, zoomDelay))
                              .join(Tween::groupAlpha(banner, 1.0f, zoomDelay))
                              .append(Tween::scale(banner, {1.0f, 1.0f}, zoomDelay))
                              .appendInterval(dispInterval)
                              .append(Tween::moveY(banner, _toYPos, fadeDelay))
                              .join(Tween::groupAlpha(banner, 0.0f, fadeDelay))
                              .onComplete([this] { onBannerDone(); }));
}

void AchievementDispController::onBannerDone() {
    if (objAchievement != nullptr) {
        objAchievement->position = {0.0f, _defaultYPos};
    }
    // The queue is shared data and may have been emptied while the banner was up; erasing from an
    // empty vector would be undefined behaviour.
    if (_localData == nullptr || _localData->aryAchieve.empty()) {
        _showing = false;
        return;
    }
    std::vector<int>& queue = _localData->aryAchieve;
    // Takes off the entry just shown. Completions added at the back in the meantime keep their
    // order.
    queue.erase(queue.begin());
    // Going straight on leaves _showing true, so update() does not step in between two banners.
    if (!queue.empty() && mayAppear()) {
        dispAchievementTran();
        return;
    }
    // The next one, if any, waits for the reels to be read.
    _showing = false;
    if (objAchievement != nullptr) {
        objAchievement->setActive(false);
    }
}

void AchievementDispController::dispAchievementAfterTran() {
    // With entries waiting, the banner is played again after half a second; otherwise it fades out
    // and is switched off.
    if (_localData != nullptr && !_localData->aryAchieve.empty()) {
        scene().tweens().delayedCall(kRedisplayDelay, [this] { reDispAchievement(); });
        return;
    }
    if (objAchievement == nullptr) {
        return;
    }
    // The banner's own group fades: the controller lives on the canvas.
    scene().tweens().play(
        engine::Tween::groupAlpha(*objAchievement, 0.0f, kAfterFade).onComplete([this] {
            objAchievement->setActive(false);
        }));
}

void AchievementDispController::reDispAchievement() {
    // dispAchievementTran() prepares the banner again itself; as the head is not removed in
    // between, both passes read the same entry.
    dispBeforeTran();
    dispAchievementTran();
}

}  // namespace lumora::game
