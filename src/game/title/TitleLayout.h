#pragma once

#include "engine/Node.h"
#include "engine/Screen.h"

namespace lumora::game {

// Places the title for the screen it is drawn on: the canvas as large as the
// screen, the header under the top banner and the footer over the bottom one
// (moved on 3:4 and tall screens, whose banners differ), and the menu frame
// no taller than the room its shape leaves. The same for a title built in
// that shape and for one whose window was reshaped while it ran, so it is
// called at the title's start and at every resize.
void fitTitleToScreen(engine::Node& canvas, const engine::Screen& screen);

}  // namespace lumora::game
