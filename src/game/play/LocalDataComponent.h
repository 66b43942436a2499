#pragma once

#include "engine/Component.h"
#include "main/LocalData.h"

namespace lumora::game {

// Carries the play scene's shared state on "ObjMainManager", so every
// controller of the scene finds the one copy there.
class LocalDataComponent : public engine::Component {
  public:
    LocalData localData;
};

}  // namespace lumora::game
