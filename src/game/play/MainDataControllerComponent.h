#pragma once

#include "engine/Component.h"
#include "main/LocalData.h"
#include "main/MainDataController.h"

namespace lumora::game {

// Carries the play scene's data controller (lottery, payouts, records) on
// "ObjMainManager", working on the scene's LocalData.
class MainDataControllerComponent : public engine::Component {
  public:
    MainDataControllerComponent(LocalData& localData, const GlobalData& globalData)
        : mainDataController(localData, globalData) {}

    MainDataController mainDataController;
};

}  // namespace lumora::game
