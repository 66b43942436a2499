// The bonus spin's guide: the button asks for a press exactly where a press
// moves the spin on, and the stops left count down with each stop.
#include <gtest/gtest.h>

#include <map>

#include "main/BonusGuide.h"

namespace lumora {
namespace {

using S = PlayCycle::State;

TEST(BonusGuide, PushWhereAPressMovesTheSpinOnAndStopsCountDown) {
    const std::map<S, BonusGuide> inTheSpin = {
        {S::BONUS_READY, {true, 0}},     {S::BONUS_SPUN, {false, 3}},
        {S::REEL_1_READY, {true, 3}},    {S::REEL_1_STOPPING, {false, 2}},
        {S::REEL_2_READY, {true, 2}},    {S::REEL_2_STOPPING, {false, 1}},
        {S::REEL_3_READY, {true, 1}},    {S::REEL_3_STOPPING, {false, 0}},
        {S::BONUS_LINED_UP, {false, 0}},
    };
    // Every other state, the lamp's wait and the payout included, shows nothing.
    for (int i = 0; i < PlayCycle::STATE_COUNT; ++i) {
        const S state = static_cast<S>(i);
        const auto listed = inTheSpin.find(state);
        const BonusGuide expected = listed == inTheSpin.end() ? BonusGuide{} : listed->second;
        EXPECT_EQ(bonusGuideOf(state), expected) << PlayCycle::nameOf(state);
    }
}

}  // namespace
}  // namespace lumora
