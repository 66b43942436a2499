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

// The first lamp of a player's career explains the bonus spin once: the
// help stands through the lamp's wait, goes with the press that spins the
// reels, is kept as shown in the file, and the next lamp goes without it.
TEST(LampHelp, OnlyThePlayersFirstLampExplainsTheBonusSpin) {
    PlayScene play;
    ASSERT_TRUE(play.waitUntilReady());
    const auto pressRelease = [&] {
        play.press();
        play.frames(1);
        play.release();
        play.frames(1);
    };
    ASSERT_EQ(play.db().scalar("SELECT TutorialComplete FROM M_System"), 0);
    play.playGame();
    EXPECT_FALSE(play.visible("objLampHelp")) << "a game without a lamp";

    play.forceRole(KOYAKU::BONUS_REG);
    pressRelease();
    play.forceRole(KOYAKU::NONE);
    EXPECT_TRUE(play.visible("objLampHelp"));
    EXPECT_EQ(play.db().scalar("SELECT TutorialComplete FROM M_System"), 1)
        << "kept at once: leaving now must not show it again";
    play.advance(2.6);
    ASSERT_TRUE(play.visible("txtBonusPush"));
    EXPECT_TRUE(play.visible("objLampHelp")) << "until the reels spin";
    pressRelease();
    EXPECT_FALSE(play.visible("objLampHelp"));
    for (int stop = 0; stop < 3; ++stop) {
        pressRelease();
    }
    ASSERT_TRUE(play.waitUntilReady(10.0));
    EXPECT_FALSE(play.visible("objLampHelp"));

    play.forceRole(KOYAKU::BONUS_BIG);
    pressRelease();
    play.forceRole(KOYAKU::NONE);
    play.advance(2.6);
    ASSERT_TRUE(play.visible("txtBonusPush")) << "the second lamp is lit";
    EXPECT_FALSE(play.visible("objLampHelp"));
}

}  // namespace
}  // namespace lumora::test
