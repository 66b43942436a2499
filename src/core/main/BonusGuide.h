#pragma once

#include "main/PlayCycle.h"

namespace lumora {

// What the cabinet tells a player in the bonus spin: whether the start button
// waits for a press (spinning the reels, or stopping the next one), and how
// many stops are left once the reels spin (0 outside the spin and after the
// third stop).
struct BonusGuide {
    bool push = false;
    int stopsLeft = 0;

    bool operator==(const BonusGuide&) const = default;
};

constexpr BonusGuide bonusGuideOf(PlayCycle::State state) {
    using S = PlayCycle::State;
    switch (state) {
        case S::BONUS_READY:
            return {true, 0};
        case S::BONUS_SPUN:
            return {false, 3};
        case S::REEL_1_READY:
            return {true, 3};
        case S::REEL_1_STOPPING:
            return {false, 2};
        case S::REEL_2_READY:
            return {true, 2};
        case S::REEL_2_STOPPING:
            return {false, 1};
        case S::REEL_3_READY:
            return {true, 1};
        default:
            return {};
    }
}

}  // namespace lumora
