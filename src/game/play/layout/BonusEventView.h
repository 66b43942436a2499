#pragma once

#include "engine/Node.h"
#include "engine/Resources.h"

namespace lumora::game::layout {

// The glow that flashes the cabinet body when a bonus lines up; built right
// above the body, so the reels and the lamp stay clear of it.
engine::Node& buildCabinetFlash(engine::Node& cabinet, engine::Vec2 size);

// Over the reels: the "BIG BONUS" / "REG BONUS" lettering that sweeps across
// them and the plate of the payout count-up. Both hidden until a bonus.
void buildBonusLettering(engine::Node& reels, engine::Resources& resources);

// The chain counter between the lamp and the start button, hidden until two
// BIGs follow each other.
engine::Node& buildChainCounter(engine::Node& cabinet, engine::Vec2 centre);

}  // namespace lumora::game::layout
