#pragma once

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "util/CommonUtil.h"

namespace lumora::game::layout {

// Fits the built play scene to a new window size (a desktop window resized
// while the scene runs): the header and footer to their anchors, moved for
// the screen's shape as at the start, the cabinet between them, the banner
// over the reels, and the overlays to the whole screen.
void fitToScreen(engine::Node& canvas, engine::Vec2 layoutSize, CommonUtil::SCREEN_ASPECT aspect);

}  // namespace lumora::game::layout
