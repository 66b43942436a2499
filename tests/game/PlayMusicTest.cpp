// The play scene's music: the play music, a bonus's own tune from the
// line-up to the end of its payout, then the play music again.
#include <gtest/gtest.h>

#include "PlaySceneFixture.h"

namespace lumora::test {
namespace {

using KOYAKU = GlobalData::KOYAKU;
using MODE = LocalData::START_BUTTON_MODE;

class PlayMusic : public ::testing::Test {
  protected:
    std::string music() { return play.app().audio().musicName(); }
    // The press and the release each get a frame of their own, so the application steps once with
    // the pointer down and once with it up.
    void pressRelease() {
        play.press();
        play.frames(1);
        play.release();
        play.frames(1);
    }
    PlayScene play;
};

TEST_F(PlayMusic, BonusTuneRunsFromTheLineUpToTheEndOfThePayout) {
    struct Case {
        KOYAKU role;
        const char* tune;
    };
    // Both bonuses run in turn on one scene, so the second pass starts from the state the first
    // one left.
    for (const Case& c : {Case{KOYAKU::BONUS_BIG, "bgm_big"}, Case{KOYAKU::BONUS_REG, "bgm_reg"}}) {
        SCOPED_TRACE(c.tune);
        ASSERT_TRUE(play.waitUntilReady());
        EXPECT_EQ(music(), "bgm_main");
        play.forceRole(c.role);
        pressRelease();
        play.advance(2.6);
        ASSERT_EQ(play.local().startButtonMode, MODE::BONUS_SPIN);
        pressRelease();
        pressRelease();
        pressRelease();
        // Three presses into the bonus spin the tune must still be unchanged; the fourth completes
        // the line-up.
        EXPECT_EQ(music(), "bgm_main") << "the play music plays until the bonus lines up";
        pressRelease();
        play.advance(0.4);
        EXPECT_EQ(music(), c.tune);

        // The wait returns on the first ready frame, so the next check falls right at the end of
        // the payout, and the 78 frames after it cover the change back.
        ASSERT_TRUE(play.waitUntilReady(8.0));
        EXPECT_EQ(music(), c.tune) << "the tune plays to the end of the payout";
        play.advance(1.3);
        EXPECT_EQ(music(), "bgm_main");
        play.forceRole(KOYAKU::NONE);
    }
}

}  // namespace
}  // namespace lumora::test
