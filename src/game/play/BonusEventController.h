#pragma once

#include <utility>

#include "engine/Component.h"
#include "engine/Node.h"
#include "global/GlobalData.h"
#include "play/MainSceneObjects.h"

namespace lumora::game {

// The spectacle of a lined-up bonus, from the line-up to the end of its
// payout: the cabinet flashes, the lamp pulses on the beat of the bonus
// tune, the bonus's name sweeps across the reels and the payout is counted
// on a plate of its own; a run of BIGs shows its length on the cabinet.
// It only shows: the play cycle tells it when each part begins.
class BonusEventController : public engine::Component {
  public:
    explicit BonusEventController(MainSceneObjectsRef objects) : _objects(std::move(objects)) {}
    using BONUS = GlobalData::BONUS;

    // The bonus tunes run at 120 beats a minute.
    static constexpr double kBeat = 0.5;
    static constexpr double kFlashSeconds = 4 * kBeat;
    static constexpr double kSweepIn = 0.35;
    static constexpr double kSweepHold = 1.6;
    static constexpr double kSweepOut = 0.35;
    static constexpr float kSweepFrom = 620.0f;
    static constexpr float kLampPulse = 0.12f;
    // The payout plate stays a moment after the last medal.
    static constexpr double kPayOutLinger = 0.8;

    void awake() override;
    void update(float dt) override;

    void startBonusEvent(BONUS bonus);
    // The count-up begins; the plate mirrors the payout counter from now on.
    void startPayOut();
    void endBonusEvent();
    // A run of `bigChain` BIGs in a row; shown from two on.
    void dispChain(int bigChain);

    bool isRunning() const { return _running; }

    engine::Node* imgCabinetFlash = nullptr;
    engine::Node* imgPekaLamp = nullptr;
    engine::Node* txtBonusLetter = nullptr;
    engine::Node* objBonusPayOut = nullptr;
    engine::Node* txtBonusPayOut = nullptr;
    engine::Node* objChain = nullptr;
    engine::Node* txtChain = nullptr;

  private:
    MainSceneObjectsRef _objects;
    void showFlash();
    void showLamp();
    void showLettering();
    void showPayOut(float dt);

    bool _running = false;
    bool _paying = false;
    double _time = 0.0;
    double _linger = 0.0;
    engine::Vec2 _lampScale{1.0f, 1.0f};
};

}  // namespace lumora::game
