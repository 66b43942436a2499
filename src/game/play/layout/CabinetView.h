#pragma once

#include "engine/Node.h"
#include "engine/Resources.h"

namespace lumora::game::layout {

// The cabinet's centre band, 540 units wide and kCabinetHeight tall at
// scale 1: the reels in their chrome frame, the credit and payout display,
// the lamp with the high-setting plate, and the start button on its light.
engine::Node& buildCabinet(engine::Node& parent, engine::Resources& resources);

// Sets the credit panel's captions and the first lamp's help large enough to
// stay legible at the cabinet's scale.
void fitCabinetCaptions(engine::Node& cabinet, float scale);

// The reels: each with a stopped face and a spinning strip of N + 3 symbols
// (N the rows of its M_Reel strip), spaced so that 1260 units of travel are
// one seamless pass.
engine::Node& buildReels(engine::Node& parent, engine::Resources& resources, engine::Vec2 centre);

}  // namespace lumora::game::layout
