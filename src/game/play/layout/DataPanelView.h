#pragma once

#include "engine/Node.h"
#include "engine/Resources.h"
#include "services/CommonUtil.h"

namespace lumora::game::layout {

// The data panel over the play, with a close button and two pages: the
// counter (the play's slump graph, its figures and the scrolling list of its
// bonuses) and the setting estimate (a bar per setting). Hidden until opened.
engine::Node& buildDataPanel(engine::Node& parent, engine::Resources& resources,
                             CommonUtil::SCREEN_ASPECT aspect);

// Fits the panel's window "objDataWindow" between the banners of a screen
// that tall: smaller, and on the shortest screens shorter, its list showing
// fewer rows.
void fitDataWindow(engine::Node& window, float screenHeight, CommonUtil::SCREEN_ASPECT aspect);

// Row pitch of the bonus list.
inline constexpr float kDataRowPitch = 44.0f;

// The estimate page's bars: their full width and their centre in a row.
inline constexpr float kEstimateBarWidth = 270.0f;
inline constexpr float kEstimateBarX = -10.0f;

}  // namespace lumora::game::layout
