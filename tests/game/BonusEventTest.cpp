// A lined-up bonus as the player sees it: the flash, the lamp on the beat,
// the lettering across the reels, the payout plate, the chain counter, and
// the mission banner that waits for the payout to end.
#include <gtest/gtest.h>

#include "PlaySceneFixture.h"

namespace lumora::test {
namespace {

using KOYAKU = GlobalData::KOYAKU;
using MODE = LocalData::START_BUTTON_MODE;

class BonusEvent : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(play.waitUntilReady()); }
    void pressRelease() {
        play.press();
        play.frames(1);
        play.release();
        play.frames(1);
    }
    // Wins the bonus, spins and stops two reels; the third stop lines it up.
    void upToTheLastStop(KOYAKU role) {
        play.forceRole(role);
        pressRelease();
        play.advance(2.6);
        ASSERT_EQ(play.local().startButtonMode, MODE::BONUS_SPIN);
        pressRelease();
        pressRelease();
        pressRelease();
        play.forceRole(KOYAKU::NONE);
    }
    void lineUp(KOYAKU role) {
        upToTheLastStop(role);
        pressRelease();
    }
    float letterX() { return play.node("txtBonusLetter").position.x; }

    PlayScene play;
};

TEST_F(BonusEvent, TheLineUpFlashesSweepsItsNameAndPulsesTheLamp) {
    struct Case {
        KOYAKU role;
        const char* letter;
    };
    for (const Case& c :
         {Case{KOYAKU::BONUS_BIG, "BIG BONUS"}, Case{KOYAKU::BONUS_REG, "REG BONUS"}}) {
        SCOPED_TRACE(c.letter);
        EXPECT_FALSE(play.visible("txtBonusLetter"));
        EXPECT_FALSE(play.visible("imgCabinetFlash"));
        lineUp(c.role);

        EXPECT_EQ(play.text("txtBonusLetter"), c.letter);
        EXPECT_GT(letterX(), 100.0f) << "it comes in from the right";
        EXPECT_TRUE(play.visible("imgCabinetFlash"));
        const float lampOnTheBeat = play.node("imgPekaLamp").scale.x;
        play.advance(0.3);
        EXPECT_LT(play.node("imgPekaLamp").scale.x, lampOnTheBeat)
            << "the pulse falls off the beat";
        play.advance(0.5);
        EXPECT_FLOAT_EQ(letterX(), 0.0f) << "it stands over the reels";
        play.advance(1.3);
        EXPECT_LT(letterX(), 0.0f) << "and leaves to the left";
        play.advance(0.4);
        EXPECT_FALSE(play.visible("txtBonusLetter"));
        EXPECT_FALSE(play.visible("imgCabinetFlash")) << "four beats of flashing only";

        ASSERT_TRUE(play.waitUntilReady(8.0));
        EXPECT_FLOAT_EQ(play.node("imgPekaLamp").scale.x, 1.0f);
    }
}

TEST_F(BonusEvent, ThePayoutIsCountedOnItsOwnPlate) {
    lineUp(KOYAKU::BONUS_BIG);
    EXPECT_FALSE(play.visible("objBonusPayOut")) << "not before the count-up starts";
    play.advance(3.5);
    ASSERT_TRUE(play.visible("objBonusPayOut"));
    const int shown = std::stoi(play.text("txtBonusPayOut"));
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 325);
    // It shows the counter's figure in the same frame, every frame.
    for (int frame = 0; frame < 120; ++frame) {
        play.frames(1);
        ASSERT_EQ(play.text("txtBonusPayOut"), play.text("txtPayOutNum")) << "frame " << frame;
    }

    ASSERT_TRUE(play.waitUntilReady(8.0));
    EXPECT_EQ(play.text("txtBonusPayOut"), "325");
    play.advance(1.0);
    EXPECT_FALSE(play.visible("objBonusPayOut"));
}

// The first bonus of a fresh player completes a mission at the line-up.
TEST_F(BonusEvent, TheMissionBannerWaitsForTheEndOfThePayout) {
    play.advance(4.0);
    ASSERT_FALSE(play.visible("objAchievement"));
    lineUp(KOYAKU::BONUS_REG);
    ASSERT_FALSE(play.local().aryAchieve.empty()) << "a mission was completed";
    play.advance(2.4);
    EXPECT_FALSE(play.visible("objAchievement")) << "the pay line stays clear";
    ASSERT_TRUE(play.waitUntilReady(8.0));
    play.advance(0.3);
    EXPECT_TRUE(play.visible("objAchievement"));
}

TEST_F(BonusEvent, BigsInARowShowTheirChainUntilARegBreaksIt) {
    lineUp(KOYAKU::BONUS_BIG);
    EXPECT_FALSE(play.visible("objChain"));
    ASSERT_TRUE(play.waitUntilReady(10.0));
    lineUp(KOYAKU::BONUS_BIG);
    EXPECT_TRUE(play.visible("objChain"));
    EXPECT_EQ(play.text("txtChain"), "2");
    ASSERT_TRUE(play.waitUntilReady(10.0));
    EXPECT_TRUE(play.visible("objChain")) << "the chain stays on the cabinet";
    lineUp(KOYAKU::BONUS_REG);
    EXPECT_FALSE(play.visible("objChain"));
}

}  // namespace
}  // namespace lumora::test
