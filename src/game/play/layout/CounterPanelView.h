#pragma once

#include "engine/Node.h"
#include "engine/Resources.h"

namespace lumora::game::layout {

// The header: the counter panel (BIG, REG, games since the last bonus, total
// games, probability, remaining games, medal difference, grape counter) and
// the bonus history gauge "objBonusHistory".
engine::Node& buildHeader(engine::Node& parent, engine::Resources& resources, float centreY);

}  // namespace lumora::game::layout
