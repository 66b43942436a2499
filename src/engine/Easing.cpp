/*
 * Clamps progress to 0..1 and bends it along the chosen curve. OutBack alone rises above 1 on its
 * way, then settles there.
 */
#include "engine/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumora::engine {

double applyEase(Ease ease, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0 - t);
        case Ease::InOutQuad:
            // Two parabolas meeting at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
            return t < 0.5 ? 2.0 * t * t : 1.0 - 2.0 * (1.0 - t) * (1.0 - t);
        case Ease::InOutSine:
            return 0.5 - 0.5 * std::cos(std::numbers::pi * t);
        case Ease::OutBack: {
            constexpr double c1 = 1.70158;
            constexpr double c3 = c1 + 1.0;
            const double u = t - 1.0;
            // Halfway, u is -0.5 and the result about 1.088; at the start the terms cancel to 0.
            return 1.0 + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

}  // namespace lumora::engine
