/*
 * Calls the counter and bonus history controllers directly on a scene and reads their labels and
 * light pictures. Counts run over time, so a test steps the scene and waits for the flag that the
 * end of the count changes: startButtonEnable for lending and a plain payout, lightOnPekaNow for a
 * bonus payout. That flag must be put in the opposite state before the count starts, or the wait
 * is over at once. The last history test builds its own scene from a seeded saved play.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlaySceneFixture.h"
#include "PlayScenePictures.h"

namespace lumora::test {
namespace {

using game::BonusHistoryController;

class CounterPanel : public ::testing::Test {
  protected:
    // The lending of the starting medals must be over, or its count would write to the same label
    // and flag as the tests. A fatal failure here keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(play.waitUntilReady()); }

    // Steps the scene in 5 ms steps (shorter than any count step) and keeps
    // every value the label shows, until `done` holds.
    template <class Done>
    std::vector<std::string> watch(const char* label, Done done) {
        // The list starts with the text before the first step, and later only changes are added,
        // so steps that leave the label alone do not show up.
        std::vector<std::string> shown{play.text(label)};
        // At most 4000 steps of 5 ms, or 20 s of play, so a count that never ends fails the
        // comparison instead of hanging.
        for (int i = 0; i < 4000 && !done(); ++i) {
            play.scene().step(0.005f);
            if (play.text(label) != shown.back()) {
                shown.push_back(play.text(label));
            }
        }
        return shown;
    }

    PlayScene play;
};

// 48 is no multiple of five: nine steps reach 45 and the last one adds just 3. The first entry is
// "0" and not the 500 lent before, so the call writes its start value at once.
TEST_F(CounterPanel, LendingCountsInFivesAndEndsOnTheExactAmount) {
    play.local().startButtonEnable = false;
    play.counters().incrementCurrentMedalNum(0, 48);
    const auto shown = watch("txtCurrentMedal", [this] { return play.local().startButtonEnable; });
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "5", "10", "15", "20", "25", "30", "35", "40",
                                               "45", "48"}));
}

// Even an empty count ends on a later step and not inside the call, so the flag is still false
// right after it.
TEST_F(CounterPanel, PayoutOfNothingShowsZeroAndEndsAfterOneStep) {
    play.local().startButtonEnable = false;
    play.counters().incrementPayOutNum(0, 0, 1, 0, false);
    EXPECT_EQ(play.text("txtPayOutNum"), "0");
    EXPECT_FALSE(play.local().startButtonEnable);
    play.scene().step(0.01f);
    EXPECT_TRUE(play.local().startButtonEnable);
}

// Steps of 10 ms are shorter than a frame; the count still takes its 3.25 s.
TEST_F(CounterPanel, BonusPayoutKeepsItsSpeedAndSoundsEvery110Steps) {
    // Lit by hand, because a bonus payout ends by putting the lamp out and the loop below waits
    // for that.
    play.local().lightOnPekaNow = true;
    const int before = play.countSound("se_payout");
    play.counters().incrementPayOutNum(0, 325, 1, 0, true);
    int frames = 0;
    while (play.local().lightOnPekaNow && frames < 600) {
        play.frames(1);
        ++frames;
    }
    EXPECT_EQ(play.text("txtPayOutNum"), "325");
    // 325 steps of 10 ms are 3.25 s, or 195 frames at 60 a second, with four frames to spare.
    // Taking just one step per frame would need 325.
    EXPECT_GE(frames, 195);
    EXPECT_LE(frames, 199);
    EXPECT_EQ(play.countSound("se_payout") - before, 3) << "at the steps showing 0, 109 and 219";
}

TEST_F(CounterPanel, NumbersAndColoursOfTheLabels) {
    game::DataDispController& counters = play.counters();
    // 99 and 100 lie on either side of the colour change: orange below, grey from 100 on.
    counters.dispRemainingGameCount(99);
    EXPECT_EQ(play.node("txtRemainingGameCount").label->color,
              (engine::Color{1.0f, 0.5f, 0.0f, 1.0f}));
    counters.dispRemainingGameCount(100);
    EXPECT_EQ(play.node("txtRemainingGameCount").label->color,
              (engine::Color{0.745f, 0.745f, 0.745f, 1.0f}));
    // The first number minus the second: 10 - 55 = -45.
    counters.dispMedalDiff(10, 55);
    EXPECT_EQ(play.text("txtMedalDiff"), "-45");
    counters.dispKakuritsu(123);
    counters.dispDataAll(2, 3, 40, 1234);
    EXPECT_EQ(play.text("txtRange"), "1 / 0");
    EXPECT_EQ(play.text("txtBB"), "2");
    EXPECT_EQ(play.text("txtRB"), "3");
    EXPECT_EQ(play.text("txtGameCount"), "40");
    EXPECT_EQ(play.text("txtTotalGameCount"), "1234");
    counters.dispBudoCountObject(true);
    EXPECT_TRUE(play.visible("objBudoCount"));
    counters.dispBudoCountObject(false);
    EXPECT_FALSE(play.visible("objBudoCount"));
}

// --- Bonus history ----------------------------------------------------------------

int litLights(BonusHistoryController& history, int slot) {
    int lit = 0;
    for (engine::Node* light : history.gage(slot)) {
        lit += pictureOf(light) == "Images/History/PointGreen" ? 1 : 0;
    }
    return lit;
}

TEST_F(CounterPanel, OneLightPerHundredGamesOfARun) {
    BonusHistoryController& history = play.history();
    // The expected values follow games / 100 + 1, capped at the ten lights. Integer division
    // rounds toward zero, so -99 still gives 0 + 1 = 1 and -100 gives -1 + 1 = 0.
    const std::pair<int, int> cases[] = {{0, 1},    {99, 1},    {100, 2}, {199, 2}, {900, 10},
                                         {999, 10}, {1500, 10}, {-99, 1}, {-100, 0}};
    for (const auto& [games, lit] : cases) {
        SCOPED_TRACE(std::to_string(games) + " games");
        // Clears the previous case, whose lights could otherwise stay lit where fewer are
        // expected.
        history.initDisp();
        history.dispBonusHistory(3, 1, games);
        EXPECT_EQ(litLights(history, 3), lit);
    }
    // The current run is slot 0, where 250 games light 2 + 1 = 3. Unlike a stored bonus of 0
    // games, which lights one, a current run of 0 lights none.
    history.dispBonusHistoryCurrent(250);
    EXPECT_EQ(litLights(history, 0), 3);
    history.dispBonusHistoryCurrent(0);
    EXPECT_EQ(litLights(history, 0), 0) << "a run of no games lights nothing";
}

TEST_F(CounterPanel, MarkersShowTheBonusKindAsStored) {
    BonusHistoryController& history = play.history();
    // The order matters: the slot is not cleared between cases, so -1 has to find the orange of
    // type 2 still there.
    const std::pair<int, const char*> cases[] = {{1, "Images/History/PointRed"},
                                                 {2, "Images/History/PointOrange"},
                                                 // the current run's kind leaves it alone
                                                 {-1, "Images/History/PointOrange"},
                                                 {0, "Images/History/PointNone"}};
    for (const auto& [bonusType, picture] : cases) {
        history.dispBonusHistory(2, bonusType, 10);
        // The markers have no entry for the current run, so slot 2 is index 1.
        EXPECT_EQ(pictureOf(history.imgHitory_Bottom[1]), picture) << "type " << bonusType;
    }
    history.dispBonusHistory(9, 1, 10);  // no such slot: ignored
}

TEST(CounterPanelHistory, ShowsTheNewestEightBonusesNewestFirst) {
    std::string seed;
    for (int n = 1; n <= 10; ++n) {
        // Bonus n took n * 100 games; odd ones were BIG.
        seed += "INSERT INTO D_BonusHistory VALUES (" + std::to_string(n) + ", " +
                std::to_string(n % 2 == 1 ? 1 : 2) + ", " + std::to_string(n * 100) + ");";
    }
    // Makes the saved play, Idx 2, from row 1. The copy goes through a temporary table so that Idx
    // can be changed before the insert without listing every column.
    seed +=
        "CREATE TEMP TABLE saved AS SELECT * FROM D_Game WHERE Idx = 1;"
        "UPDATE saved SET Idx = 2, Settei = 1, SaveYear = 2026, SaveMonth = 1, SaveDay = 1,"
        " SaveHour = 12; INSERT INTO D_Game SELECT * FROM saved; DROP TABLE saved;";
    PlaySceneOptions options;
    options.isContinue = true;
    options.seedSql = seed;
    PlayScene play(options);
    BonusHistoryController& history = play.history();
    for (int slot = 1; slot <= 8; ++slot) {
        // Slot 1 shows bonus 10 and slot 8 shows bonus 3, so bonuses 1 and 2 are left out.
        const int bonus = 11 - slot;
        SCOPED_TRACE("slot " + std::to_string(slot));
        // Bonus n took n * 100 games and lights n + 1: four for bonus 3, and ten for both 9 and 10
        // because of the cap.
        EXPECT_EQ(litLights(history, slot), std::min(bonus + 1, 10));
        EXPECT_EQ(pictureOf(history.imgHitory_Bottom[static_cast<std::size_t>(slot - 1)]),
                  bonus % 2 == 1 ? "Images/History/PointRed" : "Images/History/PointOrange");
    }
}

}  // namespace
}  // namespace lumora::test
