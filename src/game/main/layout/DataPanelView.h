#pragma once

#include "engine/Node.h"
#include "engine/Resources.h"

namespace lumora::game::layout {

// The data panel over the play: the play's slump graph, its figures and the
// scrolling list of its bonuses, with a close button. Hidden until opened.
engine::Node& buildDataPanel(engine::Node& parent, engine::Resources& resources);

// Row pitch of the bonus list.
inline constexpr float kDataRowPitch = 44.0f;

}  // namespace lumora::game::layout
