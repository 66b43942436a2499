#include "ui/ScreenAspect.h"

namespace lumora::game {

ScreenAspect screenAspectOf(int widthPx, int heightPx) {
    // Single precision on purpose: a ratio equal to a bound (1000 x 1340,
    // 1080 x 1944) belongs to the taller class.
    const float ratio = static_cast<float>(heightPx) / static_cast<float>(widthPx);
    if (ratio < 1.34f) {
        return ScreenAspect::RATIO_3_4;
    }
    if (ratio < 1.8f) {
        return ScreenAspect::RATIO_9_16;
    }
    return ScreenAspect::RATIO_9_16_OVER;
}

}  // namespace lumora::game
