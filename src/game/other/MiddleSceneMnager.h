#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/NodeRef.h"
#include "engine/SceneDirector.h"
#include "services/Services.h"

namespace lumora::game {

// The short loading scene between the title and the play scene: frees
// memory, loads the destination in the background, fades its overlay and
// then lets the destination replace it.
class MiddleSceneMnager : public engine::Component {
  public:
    explicit MiddleSceneMnager(Services& services) : _services(services) {}

    void awake() override;
    void start() override;
    void update(float dt) override;

  private:
    void setHeaderFotterPos();
    void loadScene();
    void overGroundFade(bool fadeToBlack);
    void sceneChange();

    Services& _services;
    engine::NodeRef imgBackGround;
    engine::NodeRef imgOverGround;
    engine::NodeRef pnlHeader;
    engine::NodeRef pnlFotter;
    std::shared_ptr<engine::AsyncSceneLoad> _async;
    bool _sceneLoaded = false;
    bool _loadSeen = false;
    std::string _nextSceneNm;
};

}  // namespace lumora::game
