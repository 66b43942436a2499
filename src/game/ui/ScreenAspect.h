#pragma once

namespace lumora::game {

// Height-to-width class of the screen; decides the layout of headers,
// footers and scroll areas, and whether banners are shown.
enum class ScreenAspect : int {
    NONE = 0,
    RATIO_3_4 = 1,
    RATIO_9_16 = 2,
    RATIO_9_16_OVER = 3,
};

// The class of a screen of that size in pixels.
ScreenAspect screenAspectOf(int widthPx, int heightPx);

}  // namespace lumora::game
