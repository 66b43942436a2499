/*
 * Drives a whole play scene through presses, releases, taps and advancing frames, then compares
 * three views of the result: the game record in memory, the texts and pictures on screen, and the
 * rows in the database. A role is forced before the press, because the press takes the bet and
 * draws the symbols, while the release shows the stop and settles the game. The bonus tests follow
 * a fixed path: a winning game, the lamp's delay of about 2.6 seconds, one press for the bonus
 * spin, three presses for the reels, then the payout. The running play is saved in the D_Game row
 * with Idx = 2, which the tests read directly to tell what was stored from what is merely in
 * memory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "PlaySceneFixture.h"
#include "PlayScenePictures.h"
#include "services/MovieAdManager.h"
#include "ui/ActionControls.h"

namespace lumora::test {
namespace {

using KOYAKU = GlobalData::KOYAKU;
using BONUS = GlobalData::BONUS;
using MODE = LocalData::START_BUTTON_MODE;
using ALERT = MAlertAccess::ALERT_TYPE_ENUM;

// A new play whose starting medals have been lent.
class PlayCycle : public ::testing::Test {
  protected:
    // Runs the scene past the lending of the medals, so a test body starts from 500 medals and a
    // working button. A fatal failure here makes GoogleTest skip the body.
    void SetUp() override { ASSERT_TRUE(play.waitUntilReady()); }

    // Hands out the live record, so a test can write to it to set up a situation. To compare
    // before and after, take a copy.
    DGameEntity& game() { return play.local().dGameEntity; }
    // Reads the alert record and not the dialog itself, so a test that cares whether the notice is
    // open asks dialogShown() too.
    int alertOnScreen() { return play.global().mAlertEntity.AlertType; }
    bool dialogShown() { return play.visible("objDialog"); }
    // Takes 0, 1 or 2 for the left, centre and right reel. The index is not checked, so another
    // value would read outside the array.
    std::string payLine(int reel) {
        const char* names[] = {"imgKoyakuL", "imgKoyakuC", "imgKoyakuR"};
        return pictureOf(&play.node(names[reel]));
    }

    // GoogleTest builds a new fixture object for each test, so changes to the record, the switches
    // or the database do not carry over to the next one.
    PlayScene play;
};

TEST(PlayCycleStartUp, NewPlayLendsItsMedalsBeforeTheButtonWorks) {
    // Uses a scene of its own, since the fixture's SetUp() would already have waited until the
    // lending was over.
    PlayScene play;
    EXPECT_TRUE(play.local().medalLendNow);
    EXPECT_FALSE(play.local().startButtonEnable);
    EXPECT_EQ(play.local().startButtonMode, MODE::NORMAL_SPIN);
    // Neither a press nor the auto-play switch nor settling works meanwhile.
    play.press();
    play.frames(1);
    play.release();
    play.taps().tapAutoPlay();
    play.taps().tapExit();
    // The full press and release above must leave the count at 0: input during the lending is
    // dropped, not kept for later.
    EXPECT_EQ(play.local().dGameEntity.TotalGameCount, 0);
    EXPECT_FALSE(play.local().autoPlayEnable);
    EXPECT_FALSE(play.visible("objDialog"));

    ASSERT_TRUE(play.waitUntilReady());
    EXPECT_FALSE(play.local().medalLendNow);
    EXPECT_EQ(play.text("txtCurrentMedal"), "500");
    // By the time the play is ready its own row exists, so the saves that follow have something to
    // update.
    EXPECT_EQ(play.db().scalar("SELECT count(*) FROM D_Game WHERE Idx = 2"), 1);
}

TEST_F(PlayCycle, PressBetsAndSinksTheFacesAndTheReleaseShowsTheStopInTheSameFrame) {
    play.forceRole(KOYAKU::NONE);
    // Kept before the press, so that both the sinking by 15 and the exact return on release are
    // measured from the same place.
    const engine::Vec2 rest = play.node("objKoyakuReel").position;
    play.press();
    // The bet and the counters move on the press, before any frame runs: 500 - 3 = 497 medals, and
    // one of 1000 games is used.
    EXPECT_EQ(game().CurrentMedal, 497);
    EXPECT_EQ(game().TotalGameCount, 1);
    EXPECT_EQ(game().RemainingGameCount, 999);
    EXPECT_EQ(play.text("txtCurrentMedal"), "497");
    EXPECT_EQ(play.text("txtMedalDiff"), "-3");
    EXPECT_FLOAT_EQ(play.node("objKoyakuReel").position.y, rest.y - 15.0f);
    play.frames(2);

    play.release();
    // No frame has run: the pictures are in place before the next drawing.
    EXPECT_EQ(payLine(0), symbolPicture(play.services().sprites, game().LastStopL));
    EXPECT_EQ(payLine(1), symbolPicture(play.services().sprites, game().LastStopC));
    EXPECT_EQ(payLine(2), symbolPicture(play.services().sprites, game().LastStopR));
    EXPECT_EQ(play.node("objKoyakuReel").position, rest);
    EXPECT_TRUE(play.local().startButtonEnable);
}

TEST_F(PlayCycle, PaidRoleIsCountedUpAndTheButtonWaitsForTheCount) {
    play.forceRole(KOYAKU::BELL);
    play.press();
    play.frames(1);
    play.release();
    EXPECT_FALSE(play.local().startButtonEnable);
    std::vector<std::string> shown;
    // Samples the text before each frame, so the first entry is what stands right after the
    // release. The limit of 120 keeps the test from hanging if the button is not given back.
    while (!play.local().startButtonEnable && shown.size() < 120) {
        shown.push_back(play.text("txtPayOutNum"));
        play.frames(1);
    }
    ASSERT_FALSE(shown.empty());
    // A count that jumped from 0 straight to 14 would pass the final checks below, so at least one
    // value in between has to be seen.
    EXPECT_NE(std::find_if(shown.begin(), shown.end(),
                           [](const std::string& v) { return v != "0" && v != "14"; }),
              shown.end())
        << "the payout is counted, not shown at once";
    EXPECT_EQ(play.text("txtPayOutNum"), "14");
    // 500 - 3 for the bet + 14 for the bell = 511, on screen as well as in the record.
    EXPECT_EQ(play.text("txtCurrentMedal"), "511");
    EXPECT_EQ(game().CurrentMedal, 511);
}

TEST_F(PlayCycle, ReplayMakesTheNextGameFree) {
    play.forceRole(KOYAKU::REPLAY);
    play.playGame();
    // The replay itself pays no medals: the first game leaves 500 - 3 = 497, and its reward is the
    // flag checked next.
    EXPECT_EQ(game().CurrentMedal, 497);
    EXPECT_TRUE(play.local().isRepGame);
    play.forceRole(KOYAKU::NONE);
    play.playGame();
    EXPECT_EQ(game().CurrentMedal, 497);
    // Two games were played but just one bet of 3 went in. The free game still counts as a game.
    EXPECT_EQ(game().MedalInCount, 3);
    EXPECT_EQ(game().TotalGameCount, 2);
}

TEST_F(PlayCycle, PressRefusedForMedalsChangesNeitherMedalsNorSymbols) {
    // A paid game comes first, so that the refused press has an earlier win it could wrongly pay
    // out again.
    play.forceRole(KOYAKU::BELL);
    play.playGame();
    // One medal short of the bet of 3, the highest holding that must still be refused.
    game().CurrentMedal = 2;
    // A copy, not a reference: game() returns the live record, and a reference would compare it
    // with itself.
    const DGameEntity before = game();
    const std::string shownBefore = payLine(0);

    play.press();
    play.frames(1);
    play.release();
    play.frames(30);
    EXPECT_TRUE(dialogShown());
    EXPECT_EQ(alertOnScreen(), static_cast<int>(ALERT::NOT_CURRENT_MEDAL));
    EXPECT_EQ(game().CurrentMedal, 2);
    EXPECT_EQ(game().TotalGameCount, before.TotalGameCount);
    EXPECT_EQ(game().MedalOutCount, before.MedalOutCount) << "the last game is not paid again";
    EXPECT_EQ(payLine(0), shownBefore);
    play.tap("btnDialogA1");
    EXPECT_FALSE(dialogShown());
}

TEST_F(PlayCycle, LastGameCompletesAndTheNextPressOffersTheVideoOnce) {
    game().RemainingGameCount = 1;
    play.forceRole(KOYAKU::NONE);
    play.playGame();
    EXPECT_EQ(game().RemainingGameCount, 0);
    EXPECT_EQ(game().TotalGameCount, 1);

    // The offer checked below depends on a video being ready. Asserting it here separates a
    // missing video from a wrong choice of notice.
    ASSERT_TRUE(play.services().movieAds.checkStandby());
    play.press();
    play.release();
    play.frames(20);
    EXPECT_EQ(alertOnScreen(), static_cast<int>(ALERT::NOT_REMAINING_GAME_ADD_GAME));
    EXPECT_EQ(play.db().scalar("SELECT RemainingGameCount FROM D_Game WHERE Idx = 2"), 0)
        << "the record is saved when the games run out";

    // Watching the video adds the games, once per play.
    play.tap("btnDialogB2");
    play.frames(2);
    play.tap("btnRewardedClose");
    play.frames(2);
    // The games had run out, so the 500 are the video's whole gift: 0 + 500.
    EXPECT_EQ(game().RemainingGameCount, 500);
    EXPECT_EQ(game().CountForAutoPlay, 200);
    EXPECT_EQ(alertOnScreen(), static_cast<int>(ALERT::VIEW_MOVIE_COMP_MAIN));
    EXPECT_NE(play.text("txtDialog").find("500ゲーム"), std::string::npos);
    play.tap("btnDialogA1");

    // Running out a second time in the same play must lead to the plain notice, because the video
    // has been used. The test sets the count directly instead of playing 500 games.
    game().RemainingGameCount = 0;
    play.press();
    play.release();
    play.frames(20);
    EXPECT_EQ(alertOnScreen(), static_cast<int>(ALERT::NOT_REMAINING_GAME));
    // This notice has a single button; the second one answers nothing.
    play.taps().tapDialogB2();
    EXPECT_TRUE(dialogShown());
    play.tap("btnDialogA1");
    EXPECT_FALSE(dialogShown());
}

TEST_F(PlayCycle, EveryThirdManualGameEarnsOneAutoGame) {
    play.forceRole(KOYAKU::NONE);
    const int start = game().CountForAutoPlay;
    play.playGame();
    play.playGame();
    // Two manual games earn nothing yet. Checking here as well as after the third shows that the
    // credit comes on the third game and not earlier.
    EXPECT_EQ(game().CountForAutoPlay, start);
    play.playGame();
    EXPECT_EQ(game().CountForAutoPlay, start + 1);
    EXPECT_EQ(play.text("txtAutoPlay"), std::to_string(start + 1));
}

TEST_F(PlayCycle, AutoPlaySpendsItsCreditsWhileHeldAndEndsOnRelease) {
    play.forceRole(KOYAKU::NONE);
    // Few enough credits to run out well within the second of holding below, so the run has to
    // stop by itself while the button is still down.
    game().CountForAutoPlay = 3;
    play.tap("btnAutoPlay");
    ASSERT_TRUE(play.local().autoPlayEnable);
    EXPECT_EQ(pictureOf(&play.node("btnAutoPlay")), "Images/Cabinet/AutoOn");
    play.press();
    play.advance(1.0);
    EXPECT_EQ(game().TotalGameCount, 3) << "three credits, three games";
    EXPECT_EQ(game().CountForAutoPlay, 0);
    // Auto games pay the normal bet: 500 - 3 x 3 = 491.
    EXPECT_EQ(game().CurrentMedal, 491);
    play.release();
    EXPECT_FALSE(play.local().autoPlayEnable);
    EXPECT_EQ(pictureOf(&play.node("btnAutoPlay")), "Images/Cabinet/AutoOff");
    // Gives a leftover timer time to fire. The count must stay at 3 after the release.
    play.advance(0.5);
    EXPECT_EQ(game().TotalGameCount, 3);
}

TEST_F(PlayCycle, ReleaseDuringAutoPlayLetsTheRunningGameCompleteByItself) {
    play.forceRole(KOYAKU::NONE);
    play.tap("btnAutoPlay");
    play.press();
    // No frame runs between press and release, so the release arrives while the first auto game is
    // still under way.
    play.release();
    EXPECT_FALSE(play.local().autoPlayEnable);
    EXPECT_EQ(game().TotalGameCount, 1);
    // A manual game is completed by its release. This one was released as an auto game, so it has
    // to reach its stop on its own timer, and the count must still be 1 afterwards.
    play.advance(0.1);
    EXPECT_EQ(pictureOf(&play.node("imgKoyakuL")),
              symbolPicture(play.services().sprites, game().LastStopL));
    EXPECT_TRUE(play.local().startButtonEnable);
    EXPECT_EQ(game().TotalGameCount, 1);
}

// The next auto game is pressed by a timer set at the end of the last one; a
// release in that gap must leave no game started without its own release.
// Holds of every length from 1 to 30 frames, on the natural draws of several
// seeds (no bonus, so auto play never stops by itself), cover releases in
// every phase of a miss, a replay and a paid role.
TEST(PlayCycleAutoRelease, ReleaseAtAnyMomentLeavesNoGameHalfPlayed) {
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        PlaySceneOptions options;
        options.seed = seed;
        PlayScene play(options);
        ASSERT_TRUE(play.waitUntilReady());
        LocalData& local = play.local();
        // A reference, so the checks in the loop read the current values without fetching the
        // record again.
        const DGameEntity& game = local.dGameEntity;
        local.debug_noBonus = true;
        // Credits and medals must outlast the whole loop. The holds of one seed add up to 1 + 2 +
        // ... + 30 = 465 frames, so even one auto game per frame stays below 1000 credits and far
        // below 100000 medals.
        local.dGameEntity.CountForAutoPlay = 1000;
        local.dGameEntity.CurrentMedal = 100000;
        const engine::Vec2 rest = play.node("objKoyakuReel").position;
        for (int hold = 1; hold <= 30; ++hold) {
            // The holds share one scene, and the assertions in the loop are fatal, so the first
            // failing hold ends the test. The trace names the seed and the length that led to it.
            SCOPED_TRACE("seed " + std::to_string(seed) + ", held " + std::to_string(hold) +
                         " frames");
            play.tap("btnAutoPlay");
            ASSERT_TRUE(local.autoPlayEnable);
            play.press();
            play.frames(hold);
            play.release();
            // The count of a paid role, then time for any timer still set.
            ASSERT_TRUE(play.waitUntilReady());
            play.frames(6);
            ASSERT_EQ(play.node("objKoyakuReel").position, rest) << "the faces stay sunk";
            ASSERT_TRUE(local.startButtonEnable);
            ASSERT_EQ(pictureOf(&play.node("imgStartButtonBase")),
                      "Images/Cabinet/StartButtonBaseOn");
            ASSERT_EQ(pictureOf(&play.node("imgKoyakuL")),
                      symbolPicture(play.services().sprites, game.LastStopL))
                << "the last game's stop is shown";
            ASSERT_EQ(pictureOf(&play.node("imgKoyakuR")),
                      symbolPicture(play.services().sprites, game.LastStopR));
            // Nothing is left running: a manual game plays exactly one game.
            const int games = game.TotalGameCount;
            // Also a check for leftovers: a timer that survived the release would add a second
            // game here, or leave the faces sunk.
            play.playGame();
            ASSERT_EQ(game.TotalGameCount, games + 1);
            ASSERT_EQ(play.node("objKoyakuReel").position, rest);
        }
    }
}

// The key and the pointer are two inputs on one button: while one holds a
// game, the other neither starts a second game nor switches the game's
// completion over to the auto-play timer.
TEST_F(PlayCycle, AGameHeldByTheKeyIsPlayedAndPaidOnceWhateverThePointerDoes) {
    // Connects the keys to the game's actions. The test needs it because the space key stands for
    // the start button below.
    lumora::game::ui::bindActions(play.app().input());
    const engine::Vec2 rest = play.node("objKoyakuReel").position;
    const std::function<void()> pointerActions[] = {
        [this] {  // a second press and release of the start button
            play.press();
            play.frames(1);
            play.release();
        },
        [this] { play.tap("btnAutoPlay"); },  // auto play switched on
    };
    // Carried from one round to the next, since both rounds run in the same scene. Each adds 14 -
    // 3 = 11 medals, so 500 becomes 511 and then 522.
    int medals = game().CurrentMedal;
    int games = game().TotalGameCount;
    for (const auto& pointerAction : pointerActions) {
        play.forceRole(KOYAKU::BELL);
        play.app().input().keyDown(SDLK_SPACE);
        play.frames(1);
        // Runs between the key's down and up, so the pointer acts on a game that the key already
        // holds.
        pointerAction();
        play.frames(1);
        play.app().input().keyUp(SDLK_SPACE);
        ASSERT_TRUE(play.waitUntilReady());
        // The button is ready again, but a game wrongly handed to the auto-play timer could still
        // start a moment later. These frames would bring it to light before the counts are
        // compared.
        play.frames(6);
        EXPECT_EQ(game().TotalGameCount, games + 1);
        EXPECT_EQ(game().CurrentMedal, medals - 3 + 14) << "the bell is paid once";
        EXPECT_EQ(play.node("objKoyakuReel").position, rest);
        EXPECT_EQ(pictureOf(&play.node("imgKoyakuC")),
                  symbolPicture(play.services().sprites, game().LastStopC));
        medals = game().CurrentMedal;
        games = game().TotalGameCount;
        // The tap is a toggle, so it is made just when auto play was left on. Without the
        // condition, the round that never switched it on would switch it on here.
        if (play.local().autoPlayEnable) {
            play.tap("btnAutoPlay");
        }
    }
}

TEST_F(PlayCycle, AutoPlayGoesOnAfterAPaidRoleAndAfterAReplay) {
    game().CountForAutoPlay = 4;
    play.tap("btnAutoPlay");
    play.forceRole(KOYAKU::REPLAY);
    play.press();
    play.advance(0.3);
    EXPECT_GE(game().TotalGameCount, 2);
    // The first game pays its bet of 3 and the replay makes the following one free, so the total
    // stays at 3 although at least two games have been played.
    EXPECT_EQ(game().MedalInCount, 3) << "replays cost nothing";
    play.forceRole(KOYAKU::BUDO);
    play.advance(1.5);
    // Four credits make exactly four games: a free game after a replay costs no medals but still
    // uses up a credit.
    EXPECT_EQ(game().TotalGameCount, 4);
    EXPECT_EQ(game().CountForAutoPlay, 0);
    play.release();
}

// A new play used to open on 7-7-7, a layout that looks like a BIG.
TEST(PlayCycleStartUp, NewPlayOpensOnTheTemplatesLayoutWhichPaysNothing) {
    PlayScene play;
    // Reads a column of the template row, Idx = 0, from the database, so the test follows the
    // stored layout instead of repeating its symbols. The column name goes into the SQL as it is.
    const auto stops = [&play](const char* column) {
        return static_cast<int>(
            play.db().scalar(std::string("SELECT ") + column + " FROM D_Game WHERE Idx = 0"));
    };
    const int left = stops("LastStopL");
    const int centre = stops("LastStopC");
    const int right = stops("LastStopR");
    EXPECT_EQ(pictureOf(&play.node("imgKoyakuL")), symbolPicture(play.services().sprites, left));
    EXPECT_EQ(pictureOf(&play.node("imgKoyakuC")), symbolPicture(play.services().sprites, centre));
    EXPECT_EQ(pictureOf(&play.node("imgKoyakuR")), symbolPicture(play.services().sprites, right));
    EXPECT_FALSE(left == centre && centre == right);
    // Three equal symbols are excluded above. A cherry on the left reel is excluded separately,
    // whatever the other two reels show.
    EXPECT_NE(left, static_cast<int>(GlobalData::KOYAKU_IMG::CHERRY));
}

// --- The lamp and the bonus spin -------------------------------------------------

class BonusCycle : public PlayCycle {
  protected:
    // Plays the game that wins a BIG without a cherry and waits for the lamp's
    // delay to arm the bonus spin.
    void winBig() {
        // Returns with the lamp lit but the bonus spin not yet armed: a caller that wants the spin
        // advances 2.6 seconds itself. The assertions end just this helper when they fail, and the
        // test body goes on.
        play.forceRole(KOYAKU::BONUS_BIG);
        play.press();
        play.frames(1);
        play.release();
        ASSERT_EQ(play.local().compBonus, BONUS::BIG);
        ASSERT_TRUE(play.local().lightOnPekaNow);
    }
    // One full step of the button, with a frame after the release so that the next press is a
    // separate one. Four calls from BONUS_SPIN go through REEL_STOP_1ST, REEL_STOP_2ND and
    // REEL_STOP_3RD to NONE.
    void pressRelease() {
        play.press();
        play.frames(1);
        play.release();
        play.frames(1);
    }
};

TEST_F(BonusCycle, LampLightsOnTheReleaseAndArmsTheBonusSpinAfterItsDelay) {
    // The sound is checked as a rise from this count, so an earlier play of it would not upset the
    // result.
    const int pekaBefore = play.countSound("se_peka");
    winBig();
    play.frames(1);
    EXPECT_EQ(pictureOf(&play.node("imgPekaLamp")), "Images/Peka/LampOn_1");
    EXPECT_EQ(play.countSound("se_peka"), pekaBefore + 1);
    EXPECT_EQ(play.vibrations(), 1);
    EXPECT_FALSE(play.local().startButtonEnable);

    // A press while the lamp waits does nothing, and neither does its release.
    play.advance(1.0);
    pressRelease();
    EXPECT_EQ(play.local().startButtonMode, MODE::NORMAL_SPIN);
    EXPECT_EQ(game().TotalGameCount, 1);

    // Together with the 1.0 second above this makes 2.6 seconds from the win, so the ignored press
    // must not have restarted the delay.
    play.advance(1.6);
    EXPECT_EQ(play.local().startButtonMode, MODE::BONUS_SPIN);
    EXPECT_TRUE(play.local().startButtonEnable);
}

TEST_F(BonusCycle, ThreeStopsRevealTheBonusAndItIsPaidAndRecorded) {
    winBig();
    play.advance(2.6);
    ASSERT_EQ(play.local().startButtonMode, MODE::BONUS_SPIN);
    const int medals = game().CurrentMedal;

    // Starts the reels and takes the bet. The three presses that follow stop one reel each, from
    // left to right.
    pressRelease();
    EXPECT_EQ(play.local().startButtonMode, MODE::REEL_STOP_1ST);
    EXPECT_TRUE(play.reels().isSpinning(1));
    EXPECT_FALSE(play.visible("imgKoyakuReelL_Base"));
    EXPECT_EQ(game().CurrentMedal, medals - 3) << "the bonus spin is a game too";
    // Read while the left reel is still turning: the result is fixed when the spin starts, and the
    // stops just reveal it. The face is compared with this picture once the reel has landed.
    const std::string bonusSymbol = symbolPicture(play.services().sprites, game().LastStopL);

    // Taken just before the stop, to show later that the strip moved further and did not freeze
    // where it was.
    const float stoppedAt = play.node("imgSpinReelL_Base").position.y;
    pressRelease();
    EXPECT_FALSE(play.reels().isSpinning(1));
    // The strip slides on into the result before the face takes its place.
    EXPECT_TRUE(play.reels().isLanding(1));
    EXPECT_TRUE(play.visible("imgSpinReelL_Base"));
    EXPECT_FALSE(play.visible("imgKoyakuReelL_Base"));
    play.advance(0.3);
    EXPECT_FALSE(play.reels().isLanding(1));
    EXPECT_FALSE(play.visible("imgSpinReelL_Base"));
    EXPECT_TRUE(play.visible("imgKoyakuReelL_Base"));
    EXPECT_NE(play.node("imgSpinReelL_Base").position.y, stoppedAt) << "it ran on as it slowed";
    EXPECT_EQ(pictureOf(&play.node("imgKoyakuL")), bonusSymbol);
    EXPECT_TRUE(play.reels().isSpinning(2));
    pressRelease();
    EXPECT_EQ(play.local().startButtonMode, MODE::REEL_STOP_3RD);
    pressRelease();
    EXPECT_EQ(play.local().startButtonMode, MODE::NONE);
    EXPECT_EQ(play.countSound("se_big"), 1);
    // The bonus is counted and listed in the history at the third stop, before the medals are
    // counted out.
    EXPECT_EQ(game().BigBonusCount, 1);
    EXPECT_EQ(play.text("txtBB"), "1");
    // The history stores a BIG as 1, while the held bonus in D_Game.NowBonus stores it as 2. The
    // two columns must not be compared directly.
    EXPECT_EQ(play.db().scalar("SELECT count(*) FROM D_BonusHistory WHERE BonusType = 1"), 1);

    // 2.5 s later the 325 medals are counted out, then the lamp goes out.
    play.advance(2.4);
    EXPECT_EQ(play.text("txtPayOutNum"), "0");
    ASSERT_TRUE(play.waitUntilReady(6.0));
    EXPECT_EQ(play.text("txtPayOutNum"), "325");
    EXPECT_EQ(game().CurrentMedal, medals - 3 + 325);
    EXPECT_EQ(play.local().startButtonMode, MODE::NORMAL_SPIN);
    EXPECT_FALSE(play.local().lightOnPekaNow);
    EXPECT_EQ(pictureOf(&play.node("imgPekaLamp")), "Images/Peka/LampOff_1");
    EXPECT_EQ(game().BonusAfterGameCount, 0);
    // The BIG adds 75 auto games to the 100 that were there. The two manual games played here are
    // one short of earning another.
    EXPECT_EQ(game().CountForAutoPlay, 100 + 75);
    EXPECT_GE(play.countSound("se_payout"), 3);
}

// What a saved play holds right now, as a continue would read it: its games,
// its bonus counts, the bonuses its history lists and the held bonus.
std::string savedPlay(test::PlayScene& play) {
    // Reads the database alone, so a test sees the stored state even when memory has moved on. For
    // example, "1 games, 0/0 bonuses, held 2" means one game, no bonus counted, none listed in the
    // history, and a BIG still held. The counted and listed numbers should agree.
    return std::to_string(play.db().scalar("SELECT TotalGameCount FROM D_Game WHERE Idx = 2")) +
           " games, " +
           std::to_string(
               play.db().scalar("SELECT BigBonusCount + RegBonusCount FROM D_Game WHERE Idx = 2")) +
           "/" + std::to_string(play.db().scalar("SELECT count(*) FROM D_BonusHistory")) +
           " bonuses, held " +
           std::to_string(play.db().scalar("SELECT NowBonus FROM D_Game WHERE Idx = 2"));
}

TEST_F(BonusCycle, AtTheThirdStopThePayoutItsHistoryAndTheEndOfTheHeldBonusAreSavedTogether) {
    winBig();
    EXPECT_EQ(savedPlay(play), "1 games, 0/0 bonuses, held 2") << "the lamp game is saved";
    play.advance(2.6);
    for (int press = 0; press < 4; ++press) {  // the spin and its three stops
        pressRelease();
    }
    // Read at once, as a kill right after the payout would leave it.
    EXPECT_EQ(savedPlay(play), "2 games, 1/1 bonuses, held 0");
    // The stored medals already include the payout, although no time has passed for the display to
    // count it out.
    EXPECT_EQ(play.db().scalar("SELECT CurrentMedal FROM D_Game WHERE Idx = 2"),
              game().CurrentMedal);
}

TEST_F(BonusCycle, APayoutTheDiskRefusesLeavesTheOldSaveWholeAndTheNextSaveWritesIt) {
    winBig();
    play.advance(2.6);
    // Blocks the history insert alone, not the update of D_Game. If the two were saved separately,
    // the game row would go ahead without its history entry.
    play.db().exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON D_BonusHistory BEGIN SELECT RAISE(ABORT, 'disk "
        "full'); END;");
    for (int press = 0; press < 4; ++press) {  // the spin and its three stops
        pressRelease();
    }
    // The row still describes the state after the winning game, so a continue from here would find
    // the bonus held and unpaid.
    EXPECT_EQ(savedPlay(play), "1 games, 0/0 bonuses, held 2");
    EXPECT_TRUE(play.visible("objDialog"));
    EXPECT_EQ(play.global().mAlertEntity.AlertType, static_cast<int>(ALERT::SAVE_FAILED));

    play.db().exec("DROP TRIGGER refuse;");
    // The play carries on from memory despite the failed save, and pays the bonus on screen.
    ASSERT_TRUE(play.waitUntilReady(8.0));
    play.tap("btnDialogA1");
    play.forceRole(KOYAKU::NONE);
    play.playGame();
    // The winning game, the bonus spin and this last game make 3. The history entry that was
    // refused earlier is written along with them.
    EXPECT_EQ(savedPlay(play), "3 games, 1/1 bonuses, held 0");
}

// The lamp in the first game after a bonus completes its mission; a new
// play's first game has no bonus before it and completes nothing.
TEST_F(BonusCycle, LampInTheFirstGameAfterABonusNeedsABonusBeforeIt) {
    const std::string lampMission =
        "SELECT COUNT(*) FROM D_Achievement WHERE AchievementNo IN"
        " (SELECT AchievementNo FROM M_Achievement WHERE AchievementType = 9)";
    ASSERT_EQ(game().BonusAfterGameCount, 0);
    winBig();
    // The counter is 1 here and again at the second win below, so it cannot by itself tell a new
    // play's first game from the first game after a bonus. The mission needs to know that a bonus
    // came before.
    EXPECT_EQ(game().BonusAfterGameCount, 1);
    EXPECT_EQ(play.db().scalar(lampMission), 0) << "no bonus came before this one";
    play.advance(2.6);
    for (int i = 0; i < 4; ++i) {
        pressRelease();
    }
    ASSERT_TRUE(play.waitUntilReady(8.0));
    winBig();
    EXPECT_EQ(game().BonusAfterGameCount, 1);
    EXPECT_EQ(play.db().scalar(lampMission), 1);
}

// Settling forfeits a held bonus, so its question says so; going back keeps
// the bonus, and once it is paid the question is the plain one again.
TEST_F(BonusCycle, SettleQuestionWarnsOfAHeldBonus) {
    winBig();
    play.tap("btnExit");
    // The bonus is held from the winning game on, so the warning must already appear while the
    // lamp's delay is still running.
    EXPECT_EQ(alertOnScreen(), static_cast<int>(ALERT::SEISAN_KAKUNIN_BONUS));
    EXPECT_NE(play.text("txtDialog").find("ボーナスが成立しています"), std::string::npos);
    play.tap("btnDialogB1");
    play.frames(20);
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(play.local().compBonus, BONUS::BIG);

    play.advance(2.6);
    for (int i = 0; i < 4; ++i) {
        pressRelease();
    }
    ASSERT_TRUE(play.waitUntilReady(8.0));
    play.tap("btnExit");
    EXPECT_EQ(alertOnScreen(), static_cast<int>(ALERT::SEISAN_KAKUNIN));
    play.tap("btnDialogB1");
    play.frames(20);

    // Settling anyway is still the player's choice.
    winBig();
    // The second button confirms the settling. The first one, used above, goes back to the play.
    play.tap("btnExit");
    play.tap("btnDialogB2");
    play.advance(1.5);
    EXPECT_TRUE(play.visible("pnlResult"));
}

TEST_F(BonusCycle, LampLitWhileHeldOnlyArmsTheButtonOnRelease) {
    play.forceRole(KOYAKU::BONUS_BIG);
    play.press();
    play.frames(1);
    play.release();
    play.press();  // held through the lamp's delay
    // Longer than the delay of about 2.6 seconds, so the spin is armed while the button is still
    // down.
    play.advance(2.8);
    EXPECT_EQ(play.local().startButtonMode, MODE::BONUS_SPIN);
    // Marks a button that is held and must first be let go. The release below makes it usable
    // without starting the spin, and a new press is needed for that.
    EXPECT_TRUE(play.local().tapOffToStartEnable);
    play.release();
    EXPECT_EQ(play.local().startButtonMode, MODE::BONUS_SPIN);
    EXPECT_TRUE(play.local().startButtonEnable);
    pressRelease();
    EXPECT_EQ(play.local().startButtonMode, MODE::REEL_STOP_1ST);
}

TEST_F(BonusCycle, AutoPlayThatLightsTheLampStopsAtOnceWithoutTheWait) {
    play.forceRole(KOYAKU::BONUS_REG);
    play.tap("btnAutoPlay");
    play.press();
    // A few frames are far less than the lamp's usual delay, so the spin must be armed at once.
    // The count of 1 below shows that no further auto game slipped in.
    play.frames(4);
    EXPECT_FALSE(play.local().autoPlayEnable);
    EXPECT_EQ(play.local().startButtonMode, MODE::BONUS_SPIN);
    EXPECT_EQ(game().TotalGameCount, 1);
    play.release();
    EXPECT_TRUE(play.local().startButtonEnable);
    pressRelease();
    EXPECT_EQ(play.local().startButtonMode, MODE::REEL_STOP_1ST);
}

// Nothing else leads out of the bonus spin, so a held bonus is lined up and
// paid with no games left or with fewer medals than a bet: the spin takes the
// medals there are and counts only those.
TEST_F(BonusCycle, HeldBonusIsPaidWithoutGamesOrWithTooFewMedals) {
    struct Case {
        const char* what;
        // Set before the winning game, which uses one itself. With 1, none is left for the bonus
        // spin.
        int gamesLeft;  // when the winning game is played
        int medalsAtSpin;
        int medalsBet;
    };
    const Case cases[] = {{"won on the last game", 1, 100, 3},
                          {"two medals left", 500, 2, 2},
                          {"no medal left", 500, 0, 0}};
    // The cases share one scene, so each starts by waiting for the previous payout to end, and the
    // counters are compared as differences.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(play.waitUntilReady());
        game().RemainingGameCount = c.gamesLeft;
        winBig();
        play.advance(2.6);
        ASSERT_EQ(play.local().startButtonMode, MODE::BONUS_SPIN);
        // Set after the win, so the winning game still pays a full bet and just the bonus spin
        // meets the shortage.
        game().CurrentMedal = c.medalsAtSpin;
        const int medalsIn = game().MedalInCount;
        const int gamesLeft = game().RemainingGameCount;
        for (int i = 0; i < 4; ++i) {
            pressRelease();
        }
        EXPECT_FALSE(dialogShown());
        EXPECT_EQ(game().MedalInCount, medalsIn + c.medalsBet);
        // The count stops at 0 and does not go negative: the first case stays at 0, while 500
        // becomes 499 with the win and 498 with the spin.
        EXPECT_EQ(game().RemainingGameCount, std::max(0, gamesLeft - 1));
        ASSERT_TRUE(play.waitUntilReady(8.0));
        // The three cases end at 100 - 3 + 325 = 422, 2 - 2 + 325 = 325 and 0 - 0 + 325 = 325.
        EXPECT_EQ(game().CurrentMedal, c.medalsAtSpin - c.medalsBet + 325);
        EXPECT_EQ(play.text("txtCurrentMedal"), std::to_string(game().CurrentMedal));
        EXPECT_EQ(play.local().startButtonMode, MODE::NORMAL_SPIN);
        EXPECT_EQ(play.local().compBonus, BONUS::NONE);
    }
}

TEST_F(BonusCycle, LeavingDuringThePayoutWaitDoesNotKeepThePaidBonus) {
    winBig();
    play.advance(2.6);
    for (int i = 0; i < 4; ++i) {
        pressRelease();
    }
    ASSERT_EQ(game().BigBonusCount, 1);
    // Comes within the 2.5 seconds between the third stop and the count. The save must not show
    // the bonus as still held, or a continue would pay it again.
    play.manager().onApplicationLeaving();
    EXPECT_EQ(play.db().scalar("SELECT NowBonus FROM D_Game WHERE Idx = 2"), 0);
    EXPECT_EQ(play.db().scalar("SELECT BigBonusCount FROM D_Game WHERE Idx = 2"), 1);
}

TEST_F(BonusCycle, LeavingDuringThePayoutWaitEndsTheRunOfTheBonus) {
    winBig();
    play.advance(2.6);
    for (int i = 0; i < 4; ++i) {
        pressRelease();
    }
    play.manager().onApplicationLeaving();
    // The next bonus must count its games from this one, not from the last.
    EXPECT_EQ(play.db().scalar("SELECT BonusAfterGameCount FROM D_Game WHERE Idx = 2"), 0);
}

TEST_F(BonusCycle, LeavingBetweenTheReelStopsPaysTheBonusOnceAndChargesTheSpinOnce) {
    winBig();
    play.advance(2.6);
    pressRelease();  // the bonus spin: 3 medals and one game
    pressRelease();  // the left reel stops
    ASSERT_EQ(play.local().startButtonMode, MODE::REEL_STOP_2ND);
    // Read after the bonus spin has taken its bet, so the saved medals must be exactly this number
    // + 325. A second bet would show up as 3 less.
    const int medals = game().CurrentMedal;
    const int games = game().TotalGameCount;
    // Two reels are still turning here. The leaving settles the bonus in full: counted, listed,
    // paid and no longer held.
    play.manager().onApplicationLeaving();
    EXPECT_EQ(play.db().scalar("SELECT NowBonus FROM D_Game WHERE Idx = 2"), 0);
    EXPECT_EQ(play.db().scalar("SELECT BigBonusCount FROM D_Game WHERE Idx = 2"), 1);
    EXPECT_EQ(play.db().scalar("SELECT CurrentMedal FROM D_Game WHERE Idx = 2"), medals + 325);
    EXPECT_EQ(play.db().scalar("SELECT TotalGameCount FROM D_Game WHERE Idx = 2"), games);
    EXPECT_EQ(play.db().scalar("SELECT COUNT(*) FROM D_BonusHistory"), 1);

    // Should the application come back instead, stopping the last reels pays nothing more.
    pressRelease();
    pressRelease();
    // Long enough for the wait after the third stop and the whole count, so a second payout would
    // have shown itself by now.
    play.advance(8.0);
    EXPECT_EQ(game().BigBonusCount, 1);
    EXPECT_EQ(game().CurrentMedal, medals + 325);
    EXPECT_EQ(play.db().scalar("SELECT COUNT(*) FROM D_BonusHistory"), 1);
}

// --- Leaving and continuing --------------------------------------------------------

TEST_F(PlayCycle, EveryFinishedGameIsSavedAndAGameLeftHalfWayIsNot) {
    // Gives games and medals as one text, such as "2/508", so that a save mixing an old value with
    // a new one is caught.
    const auto saved = [this] {
        return std::to_string(play.db().scalar("SELECT TotalGameCount FROM D_Game WHERE Idx = 2")) +
               "/" +
               std::to_string(play.db().scalar("SELECT CurrentMedal FROM D_Game WHERE Idx = 2"));
    };
    play.forceRole(KOYAKU::BELL);
    play.playGame();
    EXPECT_EQ(saved(), "1/511") << "the bell's 14 medals are saved with the game";
    play.forceRole(KOYAKU::NONE);
    play.playGame();
    // 511 - 3 = 508: the miss takes its bet and pays nothing.
    EXPECT_EQ(saved(), "2/508");

    // Pressed but not released: its symbols are drawn and not yet paid, so
    // leaving keeps the last finished game.
    play.press();
    play.frames(1);
    EXPECT_EQ(play.local().dGameEntity.TotalGameCount, 3);
    play.manager().onApplicationLeaving();
    EXPECT_EQ(saved(), "2/508");
    play.release();
    play.frames(1);
    // The release finishes the game that was left half way, and it is then saved as usual: 508 - 3
    // = 505.
    EXPECT_EQ(saved(), "3/505");
}

TEST_F(PlayCycle, AFailedSaveIsToldOnceAndEverySaveAfterItTriesAgain) {
    play.forceRole(KOYAKU::NONE);
    const auto refuseSaves = [this] {
        // Makes SQLite refuse changes to the existing row, which is how a finished game is stored
        // here.
        play.db().exec(
            "CREATE TRIGGER refuse BEFORE UPDATE ON D_Game BEGIN SELECT RAISE(ABORT, 'disk "
            "full'); END;");
    };
    refuseSaves();
    play.playGame();
    EXPECT_TRUE(dialogShown());
    EXPECT_EQ(alertOnScreen(), static_cast<int>(ALERT::SAVE_FAILED));
    play.tap("btnDialogA1");
    play.advance(0.3);
    EXPECT_FALSE(dialogShown());
    play.playGame();
    EXPECT_FALSE(dialogShown()) << "the same run of failures is told once";
    EXPECT_EQ(game().TotalGameCount, 2);
    // Both games exist in memory, while the row keeps the 0 games it was created with.
    EXPECT_EQ(play.db().scalar("SELECT TotalGameCount FROM D_Game WHERE Idx = 2"), 0);

    play.db().exec("DROP TRIGGER refuse;");
    play.playGame();
    // A save writes the current totals, so the first one that works also covers the two games
    // whose saves failed.
    EXPECT_EQ(play.db().scalar("SELECT TotalGameCount FROM D_Game WHERE Idx = 2"), 3);
    refuseSaves();
    play.playGame();
    EXPECT_TRUE(dialogShown()) << "a new failure after a save that worked is told again";
}

TEST_F(BonusCycle, LeavingWithTheLampLitKeepsTheBonusForTheContinue) {
    winBig();
    play.manager().onApplicationLeaving();
    EXPECT_EQ(play.db().scalar("SELECT NowBonus FROM D_Game WHERE Idx = 2"),
              static_cast<int>(BONUS::BIG));
}

// A saved play holding a BIG, as leaving with the lamp lit stores it.
constexpr const char* kSavedPlayWithBig =
    "CREATE TEMP TABLE saved AS SELECT * FROM D_Game WHERE Idx = 1;"
    "UPDATE saved SET Idx = 2, Settei = 3, CurrentMedal = 420, TotalGameCount = 57,"
    " BonusAfterGameCount = 57, RemainingGameCount = 943, NowBonus = 2, LastStopL = 7,"
    " LastStopC = 6, LastStopR = 7, SaveYear = 2026, SaveMonth = 1, SaveDay = 1,"
    " SaveHour = 11, SaveMinute = 59, SaveSec = 0;"
    "INSERT INTO D_Game SELECT * FROM saved;"
    "DROP TABLE saved;";

TEST(PlayCycleContinue, HeldBonusLightsTheLampAgainAndLeadsToTheBonusSpin) {
    // The seed builds the saved row by copying row 1 and overwriting the columns that matter here.
    // NowBonus = 2 is what brings the BIG back.
    PlayScene play({.isContinue = true, .seedSql = kSavedPlayWithBig});
    LocalData& local = play.local();
    EXPECT_EQ(local.compBonus, BONUS::BIG);
    EXPECT_FALSE(local.medalLendNow);
    EXPECT_EQ(play.text("txtCurrentMedal"), "420");
    EXPECT_EQ(play.text("txtGameCount"), "57");
    // The seed's LastStopC = 6 is the BAR, so the reels show the saved stop and not the template's
    // layout.
    EXPECT_EQ(pictureOf(&play.node("imgKoyakuC")),
              symbolPicture(play.services().sprites, GlobalData::KOYAKU_IMG::BAR));
    EXPECT_TRUE(local.lightOnPekaNow);
    EXPECT_EQ(pictureOf(&play.node("imgPekaLamp")), "Images/Peka/LampOn_1");
    EXPECT_FALSE(local.startButtonEnable);
    // The lamp's delay runs again from the start on a continue, so the spin is armed after the
    // same 2.6 seconds as in a play that was not left.
    play.advance(2.6);
    EXPECT_EQ(local.startButtonMode, MODE::BONUS_SPIN);
    EXPECT_TRUE(local.startButtonEnable);
    // The bonus is lined up and paid as if the play had never been left.
    for (int i = 0; i < 4; ++i) {
        play.press();
        play.frames(1);
        play.release();
        play.frames(1);
    }
    EXPECT_EQ(local.dGameEntity.BigBonusCount, 1);
    ASSERT_TRUE(play.waitUntilReady(8.0));
    EXPECT_EQ(local.dGameEntity.CurrentMedal, 420 - 3 + 325);
}

TEST(PlayCycleContinue, TimeAwayIsCreditedAsAutoGamesWithItsNotice) {
    // Saved two hours before the pinned clock: the most there is, 100 games.
    const std::string seed =
        "CREATE TEMP TABLE saved AS SELECT * FROM D_Game WHERE Idx = 1;"
        "UPDATE saved SET Idx = 2, Settei = 1, CountForAutoPlay = 5, SaveYear = 2026,"
        " SaveMonth = 1, SaveDay = 1, SaveHour = 10, SaveMinute = 0, SaveSec = 0;"
        "INSERT INTO D_Game SELECT * FROM saved; DROP TABLE saved;";
    PlayScene play({.isContinue = true, .seedSql = seed});
    // The 5 saved credits are kept and the 100 for the time away are added to them: 5 + 100 = 105.
    EXPECT_EQ(play.local().dGameEntity.CountForAutoPlay, 105);
    EXPECT_EQ(play.text("txtAutoPlay"), "105");
    EXPECT_EQ(play.global().mAlertEntity.AlertType, static_cast<int>(ALERT::ADD_AUTO_GAME_COUNT));
    EXPECT_NE(play.text("txtDialog").find("100ゲーム"), std::string::npos);
    // The credit is in the database while its notice is still open, so it does not depend on the
    // player closing the dialog.
    EXPECT_EQ(play.db().scalar("SELECT CountForAutoPlay FROM D_Game WHERE Idx = 2"), 105);
    EXPECT_FALSE(play.local().lightOnPekaNow);
}

// --- The debug panel ---------------------------------------------------------------

TEST_F(PlayCycle, DebugActionsAndSwitches) {
    const int credits = game().CountForAutoPlay;
    play.manager().debug(1);
    EXPECT_EQ(game().CountForAutoPlay, credits + 100);
    EXPECT_EQ(play.text("txtAutoPlay"), std::to_string(credits + 100));

    play.manager().debug(5);
    EXPECT_TRUE(play.local().debug_bonusHigh);
    EXPECT_EQ(pictureOf(&play.node("btnDebug05")), "Images/UI/SwitchOn");
    // The same action switches back, so the flag and the picture on its button must change
    // together in both directions.
    play.manager().debug(5);
    EXPECT_FALSE(play.local().debug_bonusHigh);
    EXPECT_EQ(pictureOf(&play.node("btnDebug05")), "Images/UI/SwitchOff");
    play.manager().debug(6);
    EXPECT_TRUE(play.local().debug_noBonus);
    play.manager().debug(4);
    EXPECT_EQ(pictureOf(&play.node("btnDebug04")), "Images/UI/SwitchOn");

    play.manager().debug(7);
    EXPECT_TRUE(play.reels().isSpinning(1) && play.reels().isSpinning(3));
    play.manager().debug(8);
    EXPECT_FALSE(play.reels().isSpinning(2));
    // A number with no expectation after it: the test just requires that the call returns and the
    // panel still works below.
    play.manager().debug(42);

    EXPECT_FALSE(play.visible("objDebug"));
    play.manager().debugDisp();
    EXPECT_TRUE(play.visible("objDebug"));
    play.manager().debugDisp();
    EXPECT_FALSE(play.visible("objDebug"));
}

}  // namespace
}  // namespace lumora::test
