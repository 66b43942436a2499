/*
 * Checks how the play scene's three reels are drawn: the moving strips, the resting symbols and
 * the second row under them. The tests call the reel controller directly instead of pressing the
 * start button, then read node positions, active flags and pictures. A strip moves only while
 * frames run, so the tests that expect travel advance the scene after reelSpin and again after
 * reelStop. Pictures are compared by asset path through pictureOf and symbolPicture. The second
 * row is drawn at random, so its tests repeat the draw and judge the spread of results.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "PlaySceneFixture.h"
#include "PlayScenePictures.h"
#include "dbaccess/access/MReelAccess.h"

namespace lumora::test {
namespace {

using KOYAKU_IMG = GlobalData::KOYAKU_IMG;
using game::ReelController;

// GoogleTest builds a new fixture object for each test, so every test has its own scene and no
// reel state carries over.
class ReelDisplay : public ::testing::Test {
  protected:
    ReelController& reels() { return play.reels(); }
    PlayScene play;
};

TEST_F(ReelDisplay, AfterTheStartNoStripShowsOrMoves) {
    play.advance(0.5);
    for (engine::Node* strip :
         {reels().imgSpinReelL_Base, reels().imgSpinReelC_Base, reels().imgSpinReelR_Base}) {
        ASSERT_NE(strip, nullptr);
        EXPECT_FALSE(strip->activeSelf());
        EXPECT_FLOAT_EQ(strip->position.y, ReelController::kDefaultSpinReelYPos);
    }
    for (int reel = 1; reel <= 3; ++reel) {
        EXPECT_FALSE(reels().isSpinning(reel));
    }
}

// Each strip holds its reel's rows with the last row before the first and
// the first two after the last, so one pass of 1260 units wraps seamlessly.
TEST_F(ReelDisplay, StripsWrapTheirRowsForASeamlessPass) {
    const std::vector<engine::Node*>* strips[] = {
        &reels().imgSpinReelL_Koyaku, &reels().imgSpinReelC_Koyaku, &reels().imgSpinReelR_Koyaku};
    for (int reel = 1; reel <= 3; ++reel) {
        SCOPED_TRACE("reel " + std::to_string(reel));
        const auto rows = MReelAccess().selectData(MReelAccess::M_REEL_SELECT_BY_REEL_NO, reel);
        const std::vector<engine::Node*>& images = *strips[reel - 1];
        const std::size_t n = rows.size();
        // One image before the rows and two after them make n + 3. This has to end the test on
        // failure, because the lines below index up to images[n + 2].
        ASSERT_EQ(images.size(), n + 3);
        EXPECT_EQ(pictureOf(images[0]), symbolPicture(play.services().sprites, rows[n - 1].Koyaku));
        for (std::size_t k = 0; k < n; ++k) {
            EXPECT_EQ(pictureOf(images[k + 1]),
                      symbolPicture(play.services().sprites, rows[k].Koyaku));
        }
        EXPECT_EQ(pictureOf(images[n + 1]), symbolPicture(play.services().sprites, rows[0].Koyaku));
        EXPECT_EQ(pictureOf(images[n + 2]), symbolPicture(play.services().sprites, rows[1].Koyaku));
        // What shows at the start of a pass (the last images) is what showed at
        // its end (the first ones): they lie exactly one travel apart.
        for (std::size_t k = 0; k < 3; ++k) {
            // k = 0 meets the last row again at images[n], k = 1 the first row at images[n + 1]
            // and k = 2 the second row at images[n + 2].
            EXPECT_EQ(pictureOf(images[k]), pictureOf(images[k + n]));
            EXPECT_FLOAT_EQ(
                images[k]->position.y - images[k + n]->position.y,
                ReelController::kDefaultSpinReelYPos - ReelController::kLastSpinReelYPos);
        }
    }
}

TEST_F(ReelDisplay, StoppedReelSpinsOnFromWhereItStopped) {
    engine::Node& strip = *reels().imgSpinReelC_Base;
    reels().reelSpin(2);
    EXPECT_TRUE(strip.activeSelf());
    EXPECT_FALSE(reels().imgKoyakuReelC_Base->activeSelf());
    play.advance(0.3);
    const float travelled = ReelController::kDefaultSpinReelYPos - strip.position.y;
    // A pass of 1260 units takes 0.78 s, so 0.3 s covers about 485. One frame is about 27 units,
    // so the tolerance absorbs a frame more or less.
    EXPECT_NEAR(travelled, 1260.0f * 0.3f / 0.78f, 40.0f);
    reels().reelStop(2);
    const float frozen = strip.position.y;
    play.advance(0.2);
    EXPECT_FLOAT_EQ(strip.position.y, frozen);
    reels().reelSpin(2);
    play.frames(1);
    // The strip stopped near 145. Resuming takes it about 27 lower in one frame, while a restart
    // from the top would leave it near 600, above the frozen position.
    EXPECT_LT(strip.position.y, frozen);
    EXPECT_GT(strip.position.y, frozen - 60.0f) << "resumed, not restarted from 630";
    // A pass ends where the next one starts again.
    play.advance(1.0);
    // 1.0 s is longer than a whole pass, so the strip has wrapped by now and must still lie inside
    // its travel.
    EXPECT_LE(strip.position.y, ReelController::kDefaultSpinReelYPos);
    EXPECT_GE(strip.position.y, ReelController::kLastSpinReelYPos);
}

TEST_F(ReelDisplay, PressedPanelSinksExactlyFifteenUnitsAndComesBack) {
    const engine::Vec2 rest = reels().defaultKoyakuReelPos();
    reels().setKoyakuReelPos(true);
    EXPECT_FLOAT_EQ(reels().objKoyakuReel->position.y, rest.y - 15.0f);
    EXPECT_FLOAT_EQ(reels().objKoyakuReel->position.x, rest.x);
    // The offset is taken from the rest position. Taken from the current one, a second press would
    // end at rest.y - 30.
    reels().setKoyakuReelPos(true);
    EXPECT_FLOAT_EQ(reels().objKoyakuReel->position.y, rest.y - 15.0f) << "not cumulative";
    reels().setKoyakuReelPos(false);
    EXPECT_EQ(reels().objKoyakuReel->position, rest);
}

TEST_F(ReelDisplay, NoneShowsNoPictureOnEitherRow) {
    reels().setKoyakuImg(KOYAKU_IMG::NONE, KOYAKU_IMG::SEVEN, KOYAKU_IMG::NONE);
    EXPECT_FALSE(reels().imgKoyakuL->image.has_value());
    EXPECT_FALSE(reels().imgKoyakuL2->image.has_value());
    EXPECT_FALSE(reels().imgKoyakuR2->image.has_value());
    EXPECT_EQ(pictureOf(reels().imgKoyakuC),
              symbolPicture(play.services().sprites, KOYAKU_IMG::SEVEN));
    // Reels 0 and 4 lie just outside 1 to 3. SEVEN has a picture, so an empty result here can only
    // come from the reel number.
    EXPECT_FALSE(reels().getKoyaku2Sprite(0, KOYAKU_IMG::SEVEN).has_value());
    EXPECT_FALSE(reels().getKoyaku2Sprite(4, KOYAKU_IMG::SEVEN).has_value());
}

TEST_F(ReelDisplay, UnknownReelNumbersAreIgnored) {
    reels().reelSpin(0);
    reels().reelSpin(4);
    reels().hiddenKoyakuReel(-1);
    for (int reel = 1; reel <= 3; ++reel) {
        EXPECT_FALSE(reels().isSpinning(reel));
    }
    EXPECT_TRUE(reels().imgKoyakuReelL_Base->activeSelf());
}

// The neighbour under each pay-line symbol, and how often each one shows.
struct NeighbourCase {
    int reel;
    KOYAKU_IMG payLine;
    std::map<KOYAKU_IMG, double> shares;
};

TEST_F(ReelDisplay, SecondRowFollowsTheNeighbourTableOfEachReel) {
    using K = KOYAKU_IMG;
    // Seven symbols on three reels give 21 cases. The first reads: under REP on reel 1, about 1500
    // of 2000 draws show BUDO and 500 show SEVEN.
    const NeighbourCase cases[] = {
        {1, K::REP, {{K::BUDO, 0.75}, {K::SEVEN, 0.25}}},
        {2, K::REP, {{K::CHERRY, 0.75}, {K::PIERROT, 0.25}}},
        {3, K::REP, {{K::BELL, 1.0}}},
        {1, K::BUDO, {{K::REP, 0.75}, {K::PIERROT, 0.25}}},
        {2, K::BUDO, {{K::BELL, 0.5}, {K::SEVEN, 0.5}}},
        {3, K::BUDO, {{K::REP, 1.0}}},
        {1, K::PIERROT, {{K::SEVEN, 1.0}}},
        {2, K::PIERROT, {{K::CHERRY, 1.0}}},
        {3, K::PIERROT, {{K::BUDO, 1.0}}},
        {1, K::BELL, {{K::BUDO, 1.0}}},
        {2, K::BELL, {{K::REP, 1.0}}},
        {3, K::BELL, {{K::PIERROT, 0.75}, {K::BAR, 0.25}}},
        {1, K::CHERRY, {{K::BUDO, 0.5}, {K::BAR, 0.5}}},
        {2, K::CHERRY, {{K::BUDO, 1.0}}},
        {3, K::CHERRY, {{K::BUDO, 1.0}}},
        {1, K::BAR, {{K::BUDO, 0.5}, {K::CHERRY, 0.5}}},
        {2, K::BAR, {{K::REP, 1.0}}},
        {3, K::BAR, {{K::SEVEN, 1.0}}},
        {1, K::SEVEN, {{K::BUDO, 0.5}, {K::BELL, 0.5}}},
        {2, K::SEVEN, {{K::REP, 1.0}}},
        {3, K::SEVEN, {{K::BUDO, 1.0}}},
    };
    constexpr int kDraws = 2000;
    for (const NeighbourCase& c : cases) {
        SCOPED_TRACE("reel " + std::to_string(c.reel) + " symbol " +
                     std::to_string(static_cast<int>(c.payLine)));
        std::map<std::string, int> seen;
        for (int i = 0; i < kDraws; ++i) {
            const auto sprite = reels().getKoyaku2Sprite(c.reel, c.payLine);
            ASSERT_TRUE(sprite.has_value());
            ++seen[sprite->name];
        }
        // Checked before the lookups below, since operator[] adds an entry for a symbol that never
        // came up. With equal sizes and each expected share at least 0.25, a stray neighbour
        // cannot go unnoticed.
        ASSERT_EQ(seen.size(), c.shares.size());
        for (const auto& [symbol, share] : c.shares) {
            // For an even split the standard deviation over 2000 draws is about 0.011, so 0.05
            // leaves more than four of them.
            EXPECT_NEAR(
                seen[symbolPicture(play.services().sprites, symbol)] / static_cast<double>(kDraws),
                share, 0.05);
        }
    }
}

TEST_F(ReelDisplay, ShowingTheSameStopAgainDrawsItsNeighbourAnew) {
    // REP on the left reel has two neighbours, at 0.75 and 0.25. Fifty independent draws would
    // miss the rarer one less than once in a million runs, so a single name means the draw was
    // skipped for an unchanged stop.
    std::set<std::string> neighbours;
    for (int i = 0; i < 50; ++i) {
        reels().setKoyakuImg(KOYAKU_IMG::REP, KOYAKU_IMG::REP, KOYAKU_IMG::REP);
        neighbours.insert(pictureOf(reels().imgKoyakuL2));
    }
    EXPECT_EQ(neighbours.size(), 2u);
}

}  // namespace
}  // namespace lumora::test
