#pragma once

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "services/CommonUtil.h"

namespace lumora::game::layout {

// Fits the built play scene to a new window size (a desktop window resized
// while the scene runs): the header and footer to their anchors, moved for
// the screen's shape as at the start, the cabinet between them, the banner
// over the reels, and the overlays to the whole screen.
void fitToScreen(engine::Node& canvas, engine::Vec2 layoutSize, CommonUtil::SCREEN_ASPECT aspect);

// Closes the seams between the bands for where the shape puts them: the
// header's plate reaches up to the top banner (the screen's top where no
// banner is kept) and the footer's down to the bottom one; the cabinet's body
// fills the room between them, as wide as the header whatever the cabinet's
// scale, and so does the reels' backing. Each band's content sits centred in
// its plate.
void fitBands(engine::Node& canvas, float screenHeight, CommonUtil::SCREEN_ASPECT aspect);

}  // namespace lumora::game::layout
