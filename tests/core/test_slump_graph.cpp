// The play's graph: how it is sampled as a play grows, that it is saved with
// the play and comes back on a continue, and the past plays kept at
// settlement.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/GameRandom.h"
#include "base/LocalClock.h"
#include "dbaccess/access/DBonusHistoryAccess.h"
#include "dbaccess/access/DPlayRecordAccess.h"
#include "dbaccess/access/DSlumpGraphAccess.h"
#include "global/GlobalData.h"
#include "main/LocalData.h"
#include "main/MainDataController.h"
#include "main/SlumpGraph.h"
#include "support/TestDatabase.h"

namespace lumora {
namespace {

using KOYAKU = GlobalData::KOYAKU;
using test::TestDatabase;

// --- sampling --------------------------------------------------------------------

TEST(SlumpGraphSampling, StaysSmallEvenlySpacedAndKeepsEveryBonus) {
    const int cap = SlumpGraph::POINT_CAP;
    // The lengths surround the cap: exactly at it, one game past it, and far beyond it, where the
    // spacing has to grow.
    for (const int games : {1, cap, cap + 1, 1000, 2500, 20000}) {
        SCOPED_TRACE(games);
        SlumpGraph graph;
        std::vector<int> bonusGames;
        for (int g = 1; g <= games; ++g) {
            // A bonus every 137 games, on games that thinning would drop.
            const int bonus = g % 137 == 0 ? 1 + (g / 137) % 2 : 0;
            // The types alternate: game 137 gives 1 + 1 = 2, game 274 gives 1 + 0 = 1, and a game
            // that is no multiple of 137 gives 0.
            if (bonus != 0) {
                bonusGames.push_back(g);
            }
            // Every figure is derived from the game number, so a stored point that took its values
            // from a neighbouring game can be told from its own GameCount.
            graph.record(g, -g, bonus, 500 - g);
        }
        const int stride = SlumpGraph::strideFor(games);
        EXPECT_EQ(graph.stride(), stride);
        // The cap limits the evenly spaced points only; bonus points off the spacing are kept on
        // top of it.
        EXPECT_LE(games / stride, cap);
        std::vector<int> marked;
        int ordinary = 0;
        int previous = 0;
        for (const DSlumpGraphEntity& p : graph.points()) {
            EXPECT_GT(p.GameCount, previous) << "in game order, each game once";
            previous = p.GameCount;
            EXPECT_EQ(p.MedalDiff, -p.GameCount) << "each point keeps its own game's figures";
            EXPECT_EQ(p.CurrentMedal, 500 - p.GameCount);
            if (p.BonusType != 0) {
                marked.push_back(p.GameCount);
            } else {
                // Only points without a bonus must lie on the spacing, since a bonus point stays
                // wherever it fell.
                EXPECT_EQ(p.GameCount % stride, 0);
                ++ordinary;
            }
        }
        EXPECT_EQ(marked, bonusGames);
        // Every multiple of the spacing is there: nothing between is lost.
        int covered = 0;
        for (const DSlumpGraphEntity& p : graph.points()) {
            covered += p.GameCount % stride == 0 ? 1 : 0;
        }
        // Bonus points count here too when they fall on a multiple, as they stand in for the
        // ordinary point of that game. With a spacing of 4, 1000 games would need 250 such points.
        EXPECT_EQ(covered, games / stride);
        // At worst every bonus falls on a multiple and takes the place of an ordinary point, hence
        // the subtraction.
        EXPECT_GE(ordinary, games / stride - static_cast<int>(bonusGames.size()));
    }
}

TEST(SlumpGraphSampling, SummaryCoversTheWholePlayInAFewPoints) {
    SlumpGraph graph;
    for (int g = 1; g <= 1500; ++g) {
        graph.record(g, g % 300, 0, 0);
    }
    // The last game handed in is 1503 although recording stopped at 1500, so the summary has to
    // add a closing point that the graph itself does not hold.
    const auto few = graph.summary(40, {1503, 77, 0, 577});
    ASSERT_LE(few.size(), 40u);
    EXPECT_GE(few.size(), 30u);
    EXPECT_EQ(few.front().GameCount, graph.points().front().GameCount);
    EXPECT_EQ(few.back(), (DSlumpGraphEntity{1503, 77, 0, 577})) << "ends on the play's last game";
    // A short play is kept whole.
    SlumpGraph shortPlay;
    shortPlay.record(1, -3, 0, 497);
    shortPlay.record(2, -6, 0, 494);
    // The point handed in equals the last one recorded and must not be added twice, which would
    // make three.
    EXPECT_EQ(shortPlay.summary(40, {2, -6, 0, 494}).size(), 2u);
}

// --- saved with the play ------------------------------------------------------------

class PlayGraph : public ::testing::Test {
  protected:
    PlayGraph() {
        // Row 0 is copied to row 1 by way of a temporary table, which changes the key without
        // naming the other columns. Only row 0 then gets the larger supply, enough for the longest
        // play here of 1300 games.
        db.exec(
            "CREATE TEMP TABLE t AS SELECT * FROM D_Game WHERE Idx = 0;"
            "UPDATE t SET Idx = 1;"
            "INSERT INTO D_Game SELECT * FROM t;"
            "UPDATE D_Game SET DefaultMedal = 100000, RemainingGameCount = 3000 WHERE Idx = 0;");
        // A fixed clock lets the past plays be checked for an exact date and time, 20260517 and
        // 2104.
        setLocalClock([] { return LocalDateTime{2026, 5, 17, 21, 4, 9}; });
    }
    // The clock is set for the whole process, so it is put back for the tests that follow.
    ~PlayGraph() override { setLocalClock({}); }

    // The caller must pass the same LocalData the machine was built on. The order matters:
    // setDGameData fills in the Settei that setKoyakuRange is then given, and the last two calls
    // clear the history and the graph for a new play.
    void startPlay(MainDataController& machine, const LocalData& local) {
        machine.setDSettingData();
        machine.setMSystemData();
        machine.setDHistoryData();
        machine.setDGameData(false);
        machine.setKoyakuRange(static_cast<GlobalData::SETTEI>(local.dGameEntity.Settei));
        machine.initBonusHistoryData();
        machine.initSlumpGraphData();
    }

    // One game as the play cycle runs it, the bonus lined up at once.
    static void playGame(MainDataController& machine, LocalData& local) {
        machine.spin();
        machine.koyakuProcess(local.compKoyaku);
        if (local.isPekaGame) {
            local.isPekaGame = false;
            machine.bonusSpin();
            machine.koyakuProcess(local.compKoyaku);
            // The run length has to be stored before the counter is cleared below; the other way
            // round each bonus would be recorded after 0 games and the history could not be
            // matched with the graph.
            machine.insertBonusHistory(local.compBonus, local.dGameEntity.BonusAfterGameCount);
            local.dGameEntity.BonusAfterGameCount = 0;
            local.compBonus = GlobalData::BONUS::NONE;
            local.yuguNow = false;
        }
    }

    TestDatabase db;
    GlobalData global;
};

TEST_F(PlayGraph, SurvivesLeavingAndContinuingAndMatchesTheBonusHistory) {
    gameRandom().seed(3);
    LocalData first;
    MainDataController machine(first, global);
    startPlay(machine, first);
    while (first.dGameEntity.TotalGameCount < 1300) {
        playGame(machine, first);
    }
    machine.saveGameData();  // leaving the application
    const std::vector<DSlumpGraphEntity> played = first.slumpGraph.points();
    // Without thinning the later comparisons would still pass but would say nothing about removed
    // rows, so the play has to be long enough for it.
    ASSERT_GT(SlumpGraph::strideFor(1300), 1) << "the play outgrew one point per game";

    LocalData second;
    MainDataController again(second, global);
    // A continued play loads its graph with setSlumpGraph. Going through startPlay instead would
    // empty the saved graph before it could be read.
    again.setDGameData(true);
    again.setKoyakuRange(static_cast<GlobalData::SETTEI>(second.dGameEntity.Settei));
    again.setSlumpGraph();
    EXPECT_EQ(second.slumpGraph.points(), played);
    EXPECT_EQ(DSlumpGraphAccess().selectData(DSlumpGraphAccess::D_SLUMP_GRAPH_SELECT_ALL), played)
        << "the thinned rows are gone from the table too";
    EXPECT_GT(played.back().GameCount, second.dGameEntity.TotalGameCount - played.size())
        << "the graph reaches the saved game";

    // Each bonus of the history is marked on the graph, in order, at the game
    // the runs add up to.
    const auto history =
        DBonusHistoryAccess().selectData(DBonusHistoryAccess::D_BONUS_HISTORY_SELECT_ALL);
    ASSERT_GE(history.size(), 3u);
    std::vector<std::string> fromHistory;
    int game = 0;
    for (const DBonusHistoryEntity& bonus : history) {
        // The history stores the games since the previous bonus, the graph the game number within
        // the play: runs of 100 and 50 belong to points at games 100 and 150.
        game += bonus.GameCount;
        // Type and game are joined into one text, such as "1@150", so both are compared at once
        // and a failure prints readably.
        fromHistory.push_back(std::to_string(bonus.BonusType) + "@" + std::to_string(game));
    }
    std::vector<std::string> onGraph;
    for (const DSlumpGraphEntity& p : played) {
        if (p.BonusType != 0) {
            onGraph.push_back(std::to_string(p.BonusType) + "@" + std::to_string(p.GameCount));
        }
    }
    EXPECT_EQ(onGraph, fromHistory);

    // The continued play goes on from there, and a new play starts empty.
    playGame(again, second);
    again.saveGameData();
    // The second save goes over rows already in the table; equal counts show that it neither
    // doubled them nor left thinned ones behind.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM D_SlumpGraph"),
              static_cast<long long>(second.slumpGraph.points().size()));
    LocalData third;
    MainDataController fresh(third, global);
    startPlay(fresh, third);
    EXPECT_TRUE(third.slumpGraph.points().empty());
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM D_SlumpGraph"), 0);
}

// --- past plays ------------------------------------------------------------------------

TEST_F(PlayGraph, ThreeSettledPlaysAreListedNewestFirstWithTheirGraphs) {
    gameRandom().seed(8);
    // The lengths neither rise nor fall throughout, so a list sorted by length could not pass for
    // one sorted by newest first.
    const int lengths[] = {300, 120, 450};
    for (const int length : lengths) {
        LocalData local;
        MainDataController machine(local, global);
        startPlay(machine, local);
        while (local.dGameEntity.TotalGameCount < length) {
            playGame(machine, local);
        }
        const DGameEntity& game = local.dGameEntity;
        // Gold of 3000, 1200 and 4500 differs for each play, so a record mixed up with another is
        // noticed.
        machine.insertPlayRecord(game.MedalOutCount - game.MedalInCount, length * 10);
    }

    const auto plays =
        DPlayRecordAccess().selectData(DPlayRecordAccess::D_PLAY_RECORD_SELECT_LATEST, 50);
    ASSERT_EQ(plays.size(), 3u);
    for (std::size_t i = 0; i < plays.size(); ++i) {
        const DPlayRecordEntity& play = plays[i];
        // The newest play comes first: index 0 is matched with the last length, 450, and with play
        // number 3.
        const int length = lengths[2 - i];
        SCOPED_TRACE(length);
        EXPECT_EQ(play.PlayNo, static_cast<int>(3 - i));
        EXPECT_GE(play.TotalGameCount, length);
        EXPECT_EQ(play.GetGold, length * 10);
        EXPECT_EQ(play.PlayYear * 10000 + play.PlayMonth * 100 + play.PlayDay, 20260517);
        EXPECT_EQ(play.PlayHour * 100 + play.PlayMinute, 2104);
        EXPECT_GE(play.Settei, 1);
        EXPECT_EQ(play.OpenSetteiFlg, 0) << "the setting is not revealed without the service";
        const auto graph = DPlayRecordAccess().selectGraph(play.PlayNo);
        ASSERT_GE(graph.size(), 20u);
        EXPECT_LE(graph.size(), 40u);
        // The kept graph is shortened to at most 40 points, but its last one must still be the
        // game at which the play was settled.
        EXPECT_EQ(graph.back().GameCount, play.TotalGameCount);
        EXPECT_EQ(graph.back().MedalDiff, play.MedalDiff) << "the graph ends where the play did";
    }
}

TEST_F(PlayGraph, OnlyTheLastFiftyPlaysKeepTheirGraphs) {
    LocalData local;
    MainDataController machine(local, global);
    startPlay(machine, local);
    local.slumpGraph.record(1, -3, 0, 497);
    // The same one-point graph is settled 52 times. All the records stay, while plays 1 and 2 lose
    // their graphs, which leaves 3 as the lowest number and 50 plays with a graph.
    for (int i = 0; i < DPlayRecordAccess::GRAPH_KEPT_PLAYS + 2; ++i) {
        machine.insertPlayRecord(-3, 0);
    }
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM D_PlayRecord"), 52);
    EXPECT_EQ(db.scalar("SELECT MIN(PlayNo) FROM D_PlayRecordGraph"), 3);
    EXPECT_EQ(db.scalar("SELECT COUNT(DISTINCT PlayNo) FROM D_PlayRecordGraph"), 50);
}

}  // namespace
}  // namespace lumora
