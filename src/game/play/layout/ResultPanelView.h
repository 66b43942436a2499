#pragma once

#include "engine/Node.h"
#include "engine/Resources.h"

namespace lumora::game::layout {

// The size of the line of new bests, raised where the frame is scaled down.
inline constexpr float kNewRecordFontSize = 16.0f;

// The result screen "pnlResult" (hidden until a play is settled): the play's
// totals, the exchange, the gold counted up and the way back to the title.
// `room` is the height it may use; it shrinks to fit a short screen.
engine::Node& buildResultPanel(engine::Node& parent, engine::Resources& resources, float room);

}  // namespace lumora::game::layout
