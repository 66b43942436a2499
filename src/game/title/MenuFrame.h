#pragma once

#include "engine/Node.h"
#include "engine/Resources.h"
#include "services/Services.h"

namespace lumora::game {

// Builds the title's menu frame "pnlMenu" (hidden) with its close button
// "btnClose" and its four panels "objMenuShop", "objMenuMission",
// "objMenuHistory" and "objMenuSetting".
engine::Node& buildMenuFrame(engine::Node& canvas, engine::Resources& resources,
                             Services& services);

}  // namespace lumora::game
