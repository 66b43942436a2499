#pragma once

#include "engine/Component.h"

namespace lumora::game {

// Drives the machine in the play scene.
class MainSceneManager : public engine::Component {
  public:
    void progressAfter();
    // Saves a running play when the application ends or is sent away.
    void onApplicationLeaving();
};

}  // namespace lumora::game
