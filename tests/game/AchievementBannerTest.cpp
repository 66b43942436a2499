/*
 * Tests the banner that announces completed missions, in a full play scene advanced frame by
 * frame. SetUp lets the start-up announcement pass so that each test begins with an empty queue
 * and a hidden banner. The tests then queue missions through the manager and watch the banner's
 * text, height and visibility, along with the queue and the sound count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlaySceneFixture.h"

namespace lumora::test {
namespace {

class AchievementBanner : public ::testing::Test {
  protected:
    void SetUp() override {
        // The first play's own mission is announced at the start; let it pass.
        for (int i = 0; i < 600 && !play.local().aryAchieve.empty(); ++i) {
            play.frames(1);
        }
        // The wait above is limited to 600 frames, so a queue that never empties fails here
        // instead of hanging.
        ASSERT_TRUE(play.local().aryAchieve.empty());
        ASSERT_FALSE(play.visible("objAchievement"));
    }

    // The names the banner shows, in order, until it has gone.
    std::vector<std::string> watchBanners() {
        std::vector<std::string> shown;
        for (int i = 0; i < 1200 && play.visible("objAchievement"); ++i) {
            const std::string name = play.text("txtAchievement");
            // A name is noted only when it changes, so a banner standing for many frames counts
            // once; the same mission twice in a row would also show as one.
            if (shown.empty() || shown.back() != name) {
                shown.push_back(name);
            }
            // The banner drifts only while it fades, so the resting height is checked just when it
            // is practically opaque.
            if (play.node("objAchievement").groupAlpha > 0.99f) {
                EXPECT_FLOAT_EQ(play.node("objAchievement").position.y,
                                game::AchievementDispController::_defaultYPos);
            }
            play.frames(1);
        }
        return shown;
    }

    PlayScene play;
};

TEST_F(AchievementBanner, QueuedMissionsAreShownOneAfterTheOtherInOrder) {
    const int before = play.countSound("se_sharara");
    play.manager().checkToDispAchievement(2);
    EXPECT_TRUE(play.visible("objAchievement"));
    play.frames(10);
    // Completions during a running banner wait their turn.
    play.manager().checkToDispAchievement(6);
    play.manager().checkToDispAchievement(13);
    // The running mission stays in the queue until its banner is over, so it counts along with the
    // two waiting.
    EXPECT_EQ(play.local().aryAchieve.size(), 3u);
    const auto shown = watchBanners();
    EXPECT_EQ(shown, (std::vector<std::string>{"プレイ回数10回", "初めてのボーナス",
                                               "累計1000ゲーム達成"}));
    // The sound count covers the whole scene, start-up included, so only the difference belongs to
    // these banners.
    EXPECT_EQ(play.countSound("se_sharara") - before, 3);
    EXPECT_TRUE(play.local().aryAchieve.empty());
    EXPECT_FALSE(play.visible("objAchievement"));
}

TEST_F(AchievementBanner, NothingReachedQueuesNothing) {
    play.manager().checkToDispAchievement(0);
    play.manager().checkToDispAchievement(-1);
    EXPECT_TRUE(play.local().aryAchieve.empty());
    EXPECT_FALSE(play.visible("objAchievement"));
}

TEST_F(AchievementBanner, BannerFloatsUpTwentyUnitsWhileFading) {
    const float rest = game::AchievementDispController::_defaultYPos;
    play.manager().checkToDispAchievement(2);
    float highest = rest;
    while (play.visible("objAchievement")) {
        highest = std::max(highest, play.node("objAchievement").position.y);
        play.frames(1);
    }
    // The height is sampled once per frame and the highest point can fall between samples, hence
    // the tolerance of one unit.
    EXPECT_NEAR(highest, rest + 20.0f, 1.0f);
    // Once hidden, the banner is back at its resting height, so the next one does not start from
    // the raised position.
    EXPECT_FLOAT_EQ(play.node("objAchievement").position.y, rest);
}

}  // namespace
}  // namespace lumora::test
