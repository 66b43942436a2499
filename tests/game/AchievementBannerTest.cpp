#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlaySceneFixture.h"
#include "main/PlayerGuide.h"

namespace lumora::test {
namespace {

class AchievementBanner : public ::testing::Test {
  protected:
    void SetUp() override {
        // The first play's own mission is announced with its first game's
        // result; let it pass.
        ASSERT_TRUE(play.waitUntilReady());
        play.forceRole(GlobalData::KOYAKU::NONE);
        play.playGame();
        for (int i = 0; i < 600 && !play.local().aryAchieve.empty(); ++i) {
            play.frames(1);
        }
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

// A banner stands over the pay line: it comes only once the game's result is
// on the reels and its payout counted, and the player has had a moment to
// read it. Each case plays from a fresh player's new play until the banner
// shows and checks the moment it came.
TEST(MissionBannerTiming, WaitsForTheResultItsPayoutAndAMomentToReadIt) {
    using KOYAKU = GlobalData::KOYAKU;
    // A play saved before its first game, continued: no mission of its own.
    const std::string savedPlay =
        "CREATE TEMP TABLE p AS SELECT * FROM D_Game WHERE Idx = 1;"
        "UPDATE p SET Idx = 2, Settei = 1, CurrentMedal = 500, RemainingGameCount = 1000,"
        " SaveYear = 2100, SaveMonth = 1, SaveDay = 1;"
        "INSERT INTO D_Game SELECT * FROM p;";
    struct Case {
        const char* mission;
        bool isContinue;
        std::string seedSql;
        KOYAKU role;
        const char* payout;  // on the counter when the banner comes
    };
    const Case cases[] = {
        // The play's own mission waits for its first game (a grape, counted).
        {"初めてのプレイ", false, "", KOYAKU::BUDO, "7"},
        // Completed at the line-up; the payout is counted for seconds.
        {"初めてのボーナス", true, savedPlay, KOYAKU::BONUS_REG, "104"},
        {"累計1000ゲーム達成", true, savedPlay + "UPDATE D_History SET TotalGameCount = 999;",
         KOYAKU::BELL, "14"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        PlayScene play({.isContinue = c.isContinue, .seedSql = c.seedSql});
        ASSERT_TRUE(play.waitUntilReady());
        EXPECT_FALSE(play.visible("objAchievement")) << "nothing to read before the first game";
        play.forceRole(c.role);
        play.press();
        play.frames(1);
        play.release();
        play.forceRole(KOYAKU::NONE);
        // A bonus spin is pressed on whenever it waits for a press.
        double restSince = -1.0;
        double now = 0.0;
        bool shown = false;
        for (int frame = 0; frame < 60 * 20 && !shown; ++frame) {
            const PlayCycle::State state = play.manager().playCycle()->state();
            if (state == PlayCycle::State::BONUS_READY || state == PlayCycle::State::REEL_1_READY ||
                state == PlayCycle::State::REEL_2_READY ||
                state == PlayCycle::State::REEL_3_READY) {
                play.press();
                play.frames(1);
                play.release();
            }
            const bool atRest = guide::bannerMayAppear(play.manager().playCycle()->state());
            if (!atRest) {
                restSince = -1.0;
            } else if (restSince < 0.0) {
                restSince = now;
            }
            play.frames(1);
            now += 1.0 / 60.0;
            shown = play.visible("objAchievement");
            if (shown) {
                EXPECT_TRUE(atRest) << PlayCycle::nameOf(play.manager().playCycle()->state());
                EXPECT_EQ(play.text("txtPayOutNum"), c.payout) << "the payout is counted";
                EXPECT_GE(now - restSince, game::AchievementDispController::kReadTime - 1.0 / 60.0)
                    << "the result was left to be read";
                EXPECT_EQ(play.text("txtAchievement"), c.mission);
            }
        }
        EXPECT_TRUE(shown) << "the banner came at last";
    }
}

}  // namespace
}  // namespace lumora::test
