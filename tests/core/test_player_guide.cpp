// When the play screen may speak over the machine: the first lamp's help from
// the lamp to the spin of the reels, and a mission banner only once nothing
// on the reels is still to be read.
#include <gtest/gtest.h>

#include <set>

#include "main/PlayerGuide.h"

namespace lumora {
namespace {

using S = PlayCycle::State;

TEST(PlayerGuide, EachStateSaysWhetherTheLampHelpStaysAndWhetherABannerMayAppear) {
    const std::set<S> lampHelp = {S::LAMP_LIT, S::BONUS_ARMED, S::BONUS_READY};
    // Everything else has a result still to show or a payout still counting:
    // a game held or under way, the lamp, the spin and its stops, the
    // line-up and its payout, and the starting medals before the first game.
    const std::set<S> banner = {S::IDLE, S::BONUS_SETTLING};
    for (int i = 0; i < PlayCycle::STATE_COUNT; ++i) {
        const S state = static_cast<S>(i);
        SCOPED_TRACE(PlayCycle::nameOf(state));
        EXPECT_EQ(guide::lampHelpStays(state), lampHelp.contains(state));
        EXPECT_EQ(guide::bannerMayAppear(state), banner.contains(state));
    }
}

TEST(PlayerGuide, OnlyAPlayerWhoHasNeverMetTheLampIsHelped) {
    struct Case {
        const char* what;
        int tutorialComplete;
        int lifetimeBig, lifetimeReg;
        int playBig, playReg;
        bool firstLamp;
    };
    const Case cases[] = {
        {"a new player", 0, 0, 0, 0, 0, true},
        {"the help was shown before", 1, 0, 0, 0, 0, false},
        {"a BIG in a settled play, from a save older than the flag", 0, 1, 0, 0, 0, false},
        {"a REG in a settled play", 0, 0, 1, 0, 0, false},
        {"a bonus earlier in this play", 0, 0, 0, 0, 1, false},
        {"a BIG earlier in this play", 0, 0, 0, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LocalData local;
        local.mSystemEntity.TutorialComplete = c.tutorialComplete;
        local.dHistoryEntity.TotalBigBonus = c.lifetimeBig;
        local.dHistoryEntity.TotalRegBonus = c.lifetimeReg;
        local.dGameEntity.BigBonusCount = c.playBig;
        local.dGameEntity.RegBonusCount = c.playReg;
        EXPECT_EQ(guide::isFirstLampEver(local), c.firstLamp);
    }
}

}  // namespace
}  // namespace lumora
