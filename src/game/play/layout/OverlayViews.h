#pragma once

#include "engine/Node.h"
#include "engine/Resources.h"

namespace lumora::game::layout {

// The achievement banner "objAchievement" with its name "txtAchievement",
// hidden; its controller animates it from the built position.
engine::Node& buildAchievementBanner(engine::Node& parent, engine::Resources& resources, float y);

// The debug panel "objDebug" (hidden) with the buttons btnDebug01 to 09.
engine::Node& buildDebugPanel(engine::Node& parent, engine::Resources& resources);

}  // namespace lumora::game::layout
