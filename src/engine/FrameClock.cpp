/*
 * Gives each frame its duration, a fixed step or a performance counter difference, and sums the
 * durations.
 */
#include "engine/FrameClock.h"

#include <SDL.h>

#include <algorithm>

namespace lumora::engine {

namespace {
constexpr double kLongestFrame = 0.25;
}

double FrameClock::tick() {
    double dt = _step;
    if (!isVirtual()) {
        const std::uint64_t now = SDL_GetPerformanceCounter();
        // The first measured frame has no earlier reading, so it counts as a sixtieth of a second.
        dt = _last == 0 ? 1.0 / 60.0
                        : static_cast<double>(now - _last) /
                              static_cast<double>(SDL_GetPerformanceFrequency());
        _last = now;
        dt = std::clamp(dt, 0.0, kLongestFrame);
    }
    // The sum uses capped times: a stall of 2 s adds 0.25.
    _elapsed += dt;
    return dt;
}

}  // namespace lumora::engine
