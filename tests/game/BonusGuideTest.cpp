// The bonus spin's guide on the cabinet, as a new player meets it: "PUSH" on
// the start button when the lamp's wait is over, the stops left counting down
// as the reels stop, and nothing once the bonus is lined up.
#include <gtest/gtest.h>

#include "PlaySceneFixture.h"

namespace lumora::test {
namespace {

using KOYAKU = GlobalData::KOYAKU;
using MODE = LocalData::START_BUTTON_MODE;

TEST(BonusGuide, PushAndTheStopsLeftFollowTheBonusSpin) {
    PlayScene play;
    ASSERT_TRUE(play.waitUntilReady());
    const auto pressRelease = [&] {
        play.press();
        play.frames(1);
        play.release();
        play.frames(1);
    };
    play.forceRole(KOYAKU::BONUS_BIG);
    pressRelease();
    EXPECT_FALSE(play.visible("txtBonusPush")) << "a normal game asks for nothing";
    play.advance(2.6);
    ASSERT_EQ(play.local().startButtonMode, MODE::BONUS_SPIN);
    play.forceRole(KOYAKU::NONE);
    EXPECT_TRUE(play.visible("txtBonusPush"));
    EXPECT_FALSE(play.visible("txtBonusStopsLeft"));

    for (const char* left : {"あと3回", "あと2回", "あと1回"}) {
        SCOPED_TRACE(left);
        pressRelease();
        EXPECT_TRUE(play.visible("txtBonusPush"));
        EXPECT_TRUE(play.visible("txtBonusStopsLeft"));
        EXPECT_EQ(play.text("txtBonusStopsLeft"), left);
    }
    pressRelease();
    EXPECT_FALSE(play.visible("txtBonusPush"));
    EXPECT_FALSE(play.visible("txtBonusStopsLeft"));
}

}  // namespace
}  // namespace lumora::test
