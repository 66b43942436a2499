#pragma once

#include "engine/Node.h"
#include "engine/Resources.h"

namespace lumora::game::layout {

// The footer: settle, analysis sheet, data panel and share buttons, and the auto-play
// switch with its count of auto games.
engine::Node& buildFooter(engine::Node& parent, engine::Resources& resources, float centreY);

}  // namespace lumora::game::layout
