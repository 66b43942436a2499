#pragma once

#include "engine/Node.h"
#include "engine/Resources.h"
#include "services/Services.h"

// The four panels of the title's menu frame, each as large as the frame and
// hidden until the frame shows it, with its manager attached.
namespace lumora::game {

engine::Node& buildShopPanel(engine::Node& frame, engine::Resources& resources, Services& services);
engine::Node& buildAchievementPanel(engine::Node& frame, engine::Resources& resources,
                                    Services& services);
engine::Node& buildHistoryPanel(engine::Node& frame, engine::Resources& resources);
engine::Node& buildSettingPanel(engine::Node& frame, engine::Resources& resources,
                                Services& services);

}  // namespace lumora::game
