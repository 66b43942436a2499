/*
 * Checks how a play is settled and what the result panel then shows. Most tests continue the same
 * saved play, settle it through the buttons or by calling showResult directly, and compare the
 * labels, the database rows and the global state afterwards. The expected figures hang together:
 * 1500 medals count as 1000 net, which pay 14200 gold at the rate of 7. The remaining tests feed
 * tables of cases straight to the result controller's calculations.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "PlaySceneFixture.h"
#include "main/MainDataController.h"
#include "main/SettingEstimate.h"

namespace lumora::test {
namespace {

using RETURN_TITLE_EVENT = GlobalData::RETURN_TITLE_EVENT;
using game::ResultController;

// A saved play of 350 games, 2 BIG and 1 REG, ending on 1500 medals; the
// player holds 1000 gold.
constexpr const char* kSavedPlay =
    "UPDATE D_Game SET CurrentGold = 1000 WHERE Idx = 1;"
    "CREATE TEMP TABLE saved AS SELECT * FROM D_Game WHERE Idx = 1;"
    "UPDATE saved SET Idx = 2, Settei = 4, CurrentMedal = 1500, MedalInCount = 1050,"
    " MedalOutCount = 2050, BigBonusCount = 2, RegBonusCount = 1, TotalGameCount = 350,"
    " BonusAfterGameCount = 20, RemainingGameCount = 650, SaveYear = 2026, SaveMonth = 1,"
    " SaveDay = 1, SaveHour = 12;"
    "INSERT INTO D_Game SELECT * FROM saved; DROP TABLE saved;";

// The extra SQL runs after the saved play is in place, so it can change rows 1 and 2 or add
// triggers without disturbing how they are made.
PlaySceneOptions continued(std::string extraSql = {}) {
    PlaySceneOptions options;
    options.isContinue = true;
    options.seedSql = kSavedPlay + extraSql;
    return options;
}

// Follows one settlement from the exit button to the change of scene, in the order the player sees
// it. The later steps rely on the state the earlier ones left.
TEST(ResultScreen, SettlingClosesThePlayAndCountsUpTheGoldItEarned) {
    PlayScene play(continued());
    ASSERT_TRUE(play.waitUntilReady());
    play.tap("btnExit");
    play.tap("btnDialogB2");
    // The settlement goes through the progress overlay first.
    EXPECT_FALSE(play.visible("pnlResult"));
    EXPECT_NE(play.app().find("ObjProgress"), nullptr);
    play.advance(1.3);
    ASSERT_TRUE(play.visible("pnlResult"));
    EXPECT_EQ(play.app().find("ObjProgress"), nullptr);

    EXPECT_EQ(play.text("txtBigNum"), "2");
    EXPECT_EQ(play.text("txtRegNum"), "1");
    EXPECT_EQ(play.text("txtResultTotalGameCount"), "350");
    // 350 games over 3 bonuses is 116.67, and the fraction is cut off, not rounded.
    EXPECT_EQ(play.text("txtTotalRange"), "1/116");
    EXPECT_EQ(play.text("txtGetMedalNum"), "1500");
    // The net figure is the 1500 medals less 500, the same deduction that turns 750 into 250 in
    // the getMedalDiff test.
    EXPECT_EQ(play.text("txtGetMedalNumDiff"), "1000");
    EXPECT_EQ(play.text("txtChangeRate"), "7枚交換");
    EXPECT_EQ(play.text("txtHighModePoint"), "高設定ポイント:3");
    EXPECT_FALSE(play.visible("btnReturnTitle"));

    // 1000 net medals at 7 a hundred: 142 hundreds of gold, stored at once.
    EXPECT_EQ(play.db().scalar("SELECT count(*) FROM D_Game WHERE Idx = 2"), 0);
    EXPECT_EQ(play.db().scalar("SELECT CurrentGold FROM D_Game WHERE Idx = 1"), 1000 + 14200);
    EXPECT_EQ(play.db().scalar("SELECT SetteiHighPoint FROM D_Game WHERE Idx = 1"), 3);
    EXPECT_EQ(play.db().scalar("SELECT TotalGameCount FROM D_History WHERE Idx = 1"), 350);
    EXPECT_EQ(play.db().scalar("SELECT TotalBigBonus FROM D_History WHERE Idx = 1"), 2);
    // The medals reached a mission, which opens the missions menu.
    EXPECT_EQ(play.global().returnTitleEvent, RETURN_TITLE_EVENT::MISSION_OPEN);
    EXPECT_TRUE(play.global().mAchievementUpdateFlg);
    EXPECT_EQ(play.db().scalar("SELECT MenuB_OpenFlg FROM M_System"), 1);

    int waited = 0;
    // The limit of 400 frames, about 6.7 seconds, ends the loop if the final figure never appears.
    // The count must also last at least 210 frames, so a figure that jumps straight to its end
    // fails.
    while (play.text("txtLastResultNum") != "¥14200" && waited < 400) {
        play.frames(1);
        ++waited;
    }
    EXPECT_EQ(play.text("txtLastResultNum"), "¥14200");
    EXPECT_GE(waited, 60 * 3.5);
    // The two checks bracket the button's delay: still hidden 12 frames after the final figure,
    // shown by 36.
    play.advance(0.2);
    EXPECT_FALSE(play.visible("btnReturnTitle"));
    play.advance(0.4);
    EXPECT_TRUE(play.visible("btnReturnTitle"));
    EXPECT_EQ(play.countSound("se_cash"), 1);

    // The settled play is gone for good: neither a press nor leaving the
    // application writes it back.
    play.press();
    play.frames(1);
    play.release();
    play.manager().onApplicationLeaving();
    EXPECT_EQ(play.db().scalar("SELECT count(*) FROM D_Game WHERE Idx = 2"), 0);

    // Set by hand so that the check after the tap can see the button clear it.
    play.global().isSetteiHighByMovieAdReward = true;
    play.tap("btnReturnTitle");
    EXPECT_EQ(play.global().nextScene, GlobalData::SCENE::TITLE);
    EXPECT_FALSE(play.global().isSetteiHighByMovieAdReward);
    // The scene entered is the empty one the fixture registers; the real destination is kept in
    // nextScene.
    EXPECT_EQ(play.app().currentScene()->name(), "MiddleScene");
}

// A tap anywhere on the result but its button ends the gold count-up at
// once: whether it comes while the count waits to start or half way, the
// next frame shows the final figure, the stored gold is the same, and the
// count ends once, as it would have.
TEST(ResultScreen, ATapSkipsTheGoldCountUpToItsFinalFigure) {
    // The tap comes this many seconds after the panel is seen, with the text expected at that
    // moment.
    struct Case {
        double tapAfter;
        const char* shownAtTap;  // null: somewhere in the count
    };
    for (const Case c : {Case{0.0, "¥0"}, Case{2.0, nullptr}}) {
        SCOPED_TRACE(c.tapAfter);
        PlayScene play(continued());
        ASSERT_TRUE(play.waitUntilReady());
        play.tap("btnExit");
        play.tap("btnDialogB2");
        play.advance(1.3);
        ASSERT_TRUE(play.visible("pnlResult"));
        // Zero seconds runs no frame, so the first case taps while the count still shows ¥0. Two
        // seconds are 120 frames, well short of the 210 a full count needs at least.
        play.advance(c.tapAfter);
        if (c.shownAtTap != nullptr) {
            EXPECT_EQ(play.text("txtLastResultNum"), c.shownAtTap);
        } else {
            EXPECT_NE(play.text("txtLastResultNum"), "¥0");
            EXPECT_NE(play.text("txtLastResultNum"), "¥14200");
        }
        // Taken before the tap, to show that skipping the count adds no se_main sound.
        const int clicks = play.countSound("se_main");
        // On a label: everything of the panel but its button skips.
        play.tap("txtGetMedalNum");
        // The tap has already run one frame; this one gives the count time to show its final
        // figure.
        play.frames(1);
        EXPECT_EQ(play.text("txtLastResultNum"), "¥14200");
        EXPECT_EQ(play.db().scalar("SELECT CurrentGold FROM D_Game WHERE Idx = 1"), 1000 + 14200);
        EXPECT_FALSE(play.visible("btnReturnTitle"));
        EXPECT_EQ(play.countSound("se_main"), clicks);

        // The count's start delay, its last step and the button's delay.
        play.advance(1.5);
        EXPECT_EQ(play.text("txtLastResultNum"), "¥14200");
        EXPECT_TRUE(play.visible("btnReturnTitle"));
        EXPECT_EQ(play.countSound("se_cash"), 1);
        // Longer than the least time a full count takes, so a count still running behind the
        // skipped one would show up as a second se_cash.
        play.advance(4.0);
        EXPECT_EQ(play.text("txtLastResultNum"), "¥14200");
        EXPECT_EQ(play.countSound("se_cash"), 1);
    }
}

// What the settlement writes, read back in one line: the saved play, the
// gold, the high-setting points, the history's games, the missions reached
// and the missions menu flag.
std::string settledState(TestDatabase& db) {
    // Each value is followed by a space, the last one too, so the strings compared with it must
    // end in a space as well.
    std::string state;
    for (const char* sql :
         {"SELECT count(*) FROM D_Game WHERE Idx = 2",
          "SELECT CurrentGold FROM D_Game WHERE Idx = 1",
          "SELECT SetteiHighPoint FROM D_Game WHERE Idx = 1",
          "SELECT TotalGameCount FROM D_History WHERE Idx = 1",
          "SELECT count(*) FROM M_Achievement WHERE CompleteFlg = 1",
          "SELECT count(*) FROM D_Achievement", "SELECT MenuB_OpenFlg FROM M_System"}) {
        state += std::to_string(db.scalar(sql)) + " ";
    }
    return state;
}

// Each round refuses one write of the settlement with a trigger. Whichever it is, the database
// must read as before, which holds only if all the writes share one transaction.
TEST(ResultScreen, ASettlementRefusedAtAnyOfItsWritesWritesNoneAndCanBeRetried) {
    // One saved play and 1000 gold; the points, the history's games, the missions and the menu
    // flag are all still zero.
    const std::string before = "1 1000 0 0 0 0 0 ";
    // The mission the medals reached is merged into the missions with the
    // settlement, nothing left pending.
    const std::string settled = "0 15200 3 350 1 0 1 ";
    // An UPDATE OF trigger fires only for statements that set the named column, so the points and
    // the gold in D_Game can be refused separately. The order matches no requirement, as each
    // round has a scene and database of its own.
    const char* refusals[] = {
        "BEFORE UPDATE OF SetteiHighPoint ON D_Game",
        "BEFORE INSERT ON D_Achievement",
        "BEFORE UPDATE ON M_Achievement",
        "BEFORE DELETE ON D_Achievement",
        "BEFORE UPDATE ON D_History",
        "BEFORE DELETE ON D_Game",
        "BEFORE UPDATE ON M_System",
        "BEFORE UPDATE OF CurrentGold ON D_Game",
    };
    for (const char* refusal : refusals) {
        SCOPED_TRACE(refusal);
        // The trigger is created after the seed has written the saved play; created earlier, the
        // one on CurrentGold would refuse the seed's own update.
        PlayScene play(continued(std::string("CREATE TRIGGER refuse ") + refusal +
                                 " BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
        ASSERT_TRUE(play.waitUntilReady());
        ASSERT_EQ(settledState(play.db()), before);

        // Settles directly, without the exit button and its dialog.
        play.manager().showResult();
        play.advance(5.0);
        EXPECT_EQ(settledState(play.db()), before);
        EXPECT_FALSE(play.visible("pnlResult"));
        EXPECT_NE(play.text("txtDialog").find("精算を保存できませんでした"), std::string::npos);
        EXPECT_EQ(play.countSound("se_cash"), 0);
        // The state in memory must not run ahead of the database either: a refused settlement
        // leaves no event for the title.
        EXPECT_EQ(play.global().returnTitleEvent, RETURN_TITLE_EVENT::NONE);

        // The play goes on, and once the disk takes writes again it settles whole.
        play.tap("btnDialogA1");
        play.advance(0.5);
        EXPECT_FALSE(play.visible("objDialog"));
        play.playGame();
        EXPECT_EQ(play.local().dGameEntity.TotalGameCount, 351);
        // Takes back the game just played, so that the history ends on the 350 in the settled
        // string. The gold needs no such step as long as the net medals stay between 994 and 1000,
        // which all pay 142 hundreds at 7.
        play.local().dGameEntity.TotalGameCount = 350;
        play.db().exec("DROP TRIGGER refuse;");
        play.manager().showResult();
        EXPECT_EQ(settledState(play.db()), settled);
        EXPECT_TRUE(play.visible("pnlResult"));
        EXPECT_EQ(play.global().returnTitleEvent, RETURN_TITLE_EVENT::MISSION_OPEN);
    }
}

// The gold starts 100 below the largest 32-bit signed value, and the history's games 47 below it.
// Adding 14200 gold and 350 games would overflow, so the sums must stop at 2147483647. The gold
// update has no WHERE and so sets the saved play's row as well.
TEST(ResultScreen, GoldAndHistoryAtTheLimitStayThere) {
    PlayScene play(continued(
        "UPDATE D_Game SET CurrentGold = 2147483547;"
        "UPDATE D_History SET TotalGameCount = 2147483600, TotalGetMedalCount = 2147483000;"));
    ASSERT_TRUE(play.waitUntilReady());
    play.manager().showResult();
    EXPECT_EQ(play.db().scalar("SELECT CurrentGold FROM D_Game WHERE Idx = 1"), 2147483647);
    EXPECT_EQ(play.db().scalar("SELECT TotalGameCount FROM D_History WHERE Idx = 1"), 2147483647);
    EXPECT_EQ(play.db().scalar("SELECT TotalGetMedalCount FROM D_History WHERE Idx = 1"),
              2147483647);
}

// The expected chance is worked out with the game's own estimate functions, so this checks the
// text and which figure is shown, not the estimate itself.
TEST(ResultScreen, RevealsTheSettingOnlyWithItsService) {
    PlayScene play(continued("UPDATE M_Service SET OpenFlg = 1 WHERE ServiceType = 7;"));
    play.manager().showResult();
    play.advance(5.0);
    EXPECT_TRUE(play.visible("objOpenSettei"));
    // Beside it, the chance the estimate gave setting 4 at the end.
    const auto odds = estimate::settingPosterior(
        estimate::settingPrior(
            MainDataController::setteiLevelWidths(play.local().dSettingEntity.SetteiLevel)),
        estimate::evidenceOf(play.local().dGameEntity, GlobalData::BONUS::NONE, false, false));
    // Characters beyond ASCII take three bytes each here in UTF-8; even with 100.0 the text needs
    // about 28 bytes, so it is not cut short.
    char expected[64];
    // The odds are indexed from zero, so index 3 belongs to setting 4, the setting of the saved
    // play.
    std::snprintf(expected, sizeof expected, "設定:4（推測 %.1f%%）", odds[3] * 100.0);
    EXPECT_EQ(play.text("txtOpenSettei"), expected);
}

// The result announces the bests the play set, with their figures while
// two fit on the line, and nothing when it beat none.
TEST(ResultScreen, AnnouncesTheBestsThePlaySet) {
    struct Case {
        const char* stored;
        const char* announced;  // null: no announcement
    };
    // With nothing stored, the 1000 net medals are a best. A stored 1000 is only equalled, which
    // announces nothing. A stored 999 is beaten by one, and the added bonus history and longest
    // run bring two more bests, so the names stand without figures.
    const Case cases[] = {
        {"", "最大獲得枚数 +1000枚"},
        {"INSERT INTO D_PersonalRecord VALUES (1, 1000, 3, 2026, 12, 1);", nullptr},
        {"INSERT INTO D_PersonalRecord VALUES (1, 999, 3, 2026, 12, 1);"
         "INSERT INTO D_BonusHistory VALUES (1, 1, 12), (2, 2, 80), (3, 1, 258);"
         "UPDATE D_Game SET NoBonusGameCurrentMax = 258 WHERE Idx = 2;",
         "最大獲得枚数・最大ハマリ・最速初当たり"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        PlayScene play(continued(c.stored));
        ASSERT_TRUE(play.waitUntilReady());
        play.manager().showResult();
        play.advance(0.5);
        ASSERT_TRUE(play.visible("pnlResult"));
        EXPECT_EQ(play.visible("objNewRecord"), c.announced != nullptr);
        if (c.announced != nullptr) {
            EXPECT_EQ(play.text("txtNewRecord"), c.announced);
        }
    }
}

// The rate is stored in tenths, and only whole hundreds of gold are paid. At 56, 1000 medals make
// 178.57 hundreds, so 17800; at 70, 69 medals make 9.86, so 900, and 6 medals make none. A loss or
// a rate of zero pays nothing.
TEST(ResultScreen, GoldIsEarnedOnlyByANetGainAtTheExchangeRate) {
    PlayScene play(continued());
    struct Case {
        int rate, medals, gold;
    };
    const Case cases[] = {{56, 1000, 17800}, {70, 69, 900}, {70, 7, 100}, {70, 6, 0},
                          {70, 0, 0},        {70, -45, 0},  {0, 100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("rate " + std::to_string(c.rate) + ", " + std::to_string(c.medals));
        // Only the database row changes between cases, so the calculation has to read the rate
        // from there at each call.
        play.db().exec("UPDATE D_Setting SET ChangeRate = " + std::to_string(c.rate) + ";");
        EXPECT_EQ(play.result().getChangeGold(c.medals), c.gold);
    }
}

// The same 750 medals are worth 250 net without the flag and nothing with it. The entity is taken
// by reference, so the controller sees each change of the flag.
TEST(ResultScreen, VideoBonusMedalsAreNotCountedAsWinnings) {
    PlayScene play(continued());
    DGameEntity& game = play.local().dGameEntity;
    game.SetteiHighByAdMovie = 1;
    EXPECT_EQ(play.result().getMedalDiff(750), 0);
    game.SetteiHighByAdMovie = 0;
    EXPECT_EQ(play.result().getMedalDiff(750), 250);
}

// These functions are static, so no scene is built. The rate is given in tenths and a zero decimal
// is dropped: 70 becomes 7, while 65 stays 6.5.
TEST(ResultScreenFormat, ExchangeRateAndCountSpeed) {
    const std::pair<int, const char*> rates[] = {
        {56, "5.6"}, {70, "7"}, {65, "6.5"}, {105, "10.5"}};
    for (const auto& [rate, text] : rates) {
        EXPECT_EQ(ResultController::formatChangeRate(rate), text);
    }
    // Each pair of neighbours pins a limit that belongs to the lower band: 1500, 3000 and 30000.
    // The delay does not simply shrink with the amount, since it rises again from 3001.
    const std::pair<int, double> delays[] = {{0, 0.025},    {1500, 0.025}, {1501, 0.015},
                                             {3000, 0.015}, {3001, 0.025}, {30000, 0.025},
                                             {30001, 0.01}, {100000, 0.01}};
    for (const auto& [gold, delay] : delays) {
        EXPECT_DOUBLE_EQ(ResultController::goldStepDelay(gold), delay) << gold;
    }
}

// All cases share one scene, so each must set every input it depends on. The events also carry
// over, so setTitleEvent has to write NONE itself: the second case follows one that left
// AD_INTERSTITIAL.
TEST(ResultScreen, TitleEventFollowsBonusesMenusAndReview) {
    PlayScene play(continued());
    LocalData& local = play.local();
    DGameEntity& game = local.dGameEntity;
    struct Case {
        int bonuses, medals, gameStartCount, playCount, menuC, review;
        bool adHidden;
        RETURN_TITLE_EVENT event;
    };
    // Neighbouring rows mostly differ in one or two inputs, to show what decides. Hiding ads turns
    // the first event into none, and three plays open the history while menuC is 0. At a start
    // count of 2, 1400 medals ask for no review but 1501 do; at 3, 1001 are enough, unless the
    // review flag is set.
    const Case cases[] = {
        {2, 600, 10, 1, 0, 0, false, RETURN_TITLE_EVENT::AD_INTERSTITIAL},
        {2, 600, 10, 1, 0, 0, true, RETURN_TITLE_EVENT::NONE},
        {4, 600, 10, 1, 0, 0, false, RETURN_TITLE_EVENT::NONE},
        {4, 600, 10, 3, 0, 0, false, RETURN_TITLE_EVENT::HISTORY_OPEN},
        {4, 1400, 2, 1, 0, 0, false, RETURN_TITLE_EVENT::NONE},
        {4, 1501, 2, 1, 0, 0, false, RETURN_TITLE_EVENT::PLEASE_REVIEW},
        {4, 1001, 3, 1, 0, 0, false, RETURN_TITLE_EVENT::PLEASE_REVIEW},
        {4, 1001, 3, 1, 0, 1, false, RETURN_TITLE_EVENT::NONE},
        {4, 1001, 3, 3, 1, 0, false, RETURN_TITLE_EVENT::PLEASE_REVIEW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("bonuses " + std::to_string(c.bonuses) + ", medals " +
                     std::to_string(c.medals) + ", plays " + std::to_string(c.playCount));
        game.BigBonusCount = c.bonuses;
        // The saved play has one REG bonus, which would otherwise add to the case's number.
        game.RegBonusCount = 0;
        game.CurrentMedal = c.medals;
        game.GameStartCount = c.gameStartCount;
        local.dHistoryEntity.PlayGameCount = c.playCount;
        local.mSystemEntity.MenuC_OpenFlg = c.menuC;
        local.mSystemEntity.ReviewFlg = c.review;
        play.global().adHidden = c.adHidden;
        play.result().setTitleEvent();
        EXPECT_EQ(play.global().returnTitleEvent, c.event);
    }
}

}  // namespace
}  // namespace lumora::test
