#pragma once

#include <utility>

#include "engine/Component.h"
#include "engine/Node.h"
#include "play/MainSceneObjects.h"

namespace lumora::game {

class MainSceneManager;

// The bonus spin's guide on the cabinet: a "PUSH" mark on the start button
// while it waits for a press, and the stops left while the reels spin; on a
// player's first lamp ever, a line of help until the reels spin. It reads the
// play cycle's state each frame, so no effect of the cycle has to carry it.
class BonusGuideView : public engine::Component {
  public:
    explicit BonusGuideView(MainSceneObjectsRef objects) : _objects(std::move(objects)) {}
    void awake() override;
    void update(float dt) override;

    // The lamp that has just lit is the player's first: its help shows until
    // the press that spins the reels.
    void showLampHelp();

    engine::Node* txtBonusPush = nullptr;
    engine::Node* txtBonusStopsLeft = nullptr;
    engine::Node* objLampHelp = nullptr;

  private:
    MainSceneObjectsRef _objects;
    MainSceneManager* _mainSceneMngr = nullptr;
    float _blink = 0.0f;
    bool _lampHelp = false;
};

}  // namespace lumora::game
