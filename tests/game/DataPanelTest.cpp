// The data panel over the play: its bonus list against the stored bonus
// history, its graph, and that it follows the play while it is open.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "PlaySceneFixture.h"
#include "main/MainDataController.h"
#include "main/SettingEstimate.h"
#include "ui/ActionControls.h"

namespace lumora::test {
namespace {

using KOYAKU = GlobalData::KOYAKU;

class DataPanel : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(play.waitUntilReady());
        game::ui::bindActions(play.app().input());
        play.forceRole(KOYAKU::NONE);
    }

    void key() {
        play.press();
        play.frames(1);
        play.release();
        play.frames(1);
    }
    void games(int count) {
        for (int i = 0; i < count; ++i) {
            key();
            ASSERT_TRUE(play.waitUntilReady());
        }
    }
    // Wins the bonus, lines it up and waits for its payout.
    void bonus(KOYAKU role) {
        play.forceRole(role);
        key();
        play.forceRole(KOYAKU::NONE);
        play.advance(2.6);
        for (int press = 0; press < 4; ++press) {
            key();
        }
        ASSERT_TRUE(play.waitUntilReady());
    }

    long long count(const std::string& sql) { return play.db().scalar(sql); }

    PlayScene play;
};

TEST_F(DataPanel, ListsTheBonusHistoryWithTheMedalsHeldAndItsGraph) {
    play.tap("btnData");
    ASSERT_TRUE(play.visible("pnlData"));
    EXPECT_TRUE(play.visible("txtDataNoBonus"));
    play.tap("btnDataClose");

    games(30);
    bonus(KOYAKU::BONUS_BIG);
    games(12);
    bonus(KOYAKU::BONUS_REG);
    games(3);
    play.tap("btnData");

    EXPECT_FALSE(play.visible("txtDataNoBonus"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM D_BonusHistory"), 2);
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        const std::string suffix = std::to_string(n);
        const std::string where = " FROM D_BonusHistory WHERE HistoryNum = " + suffix;
        EXPECT_EQ(play.text("txtDataRowNum" + suffix), suffix);
        EXPECT_EQ(play.text("txtDataRowType" + suffix),
                  count("SELECT BonusType" + where) == 1 ? "BIG" : "REG");
        EXPECT_EQ(play.text("txtDataRowGames" + suffix),
                  std::to_string(count("SELECT GameCount" + where)) + "G");
        // The medals held once the bonus was paid, as the graph keeps them.
        EXPECT_EQ(play.text("txtDataRowMedal" + suffix),
                  std::to_string(count("SELECT CurrentMedal FROM D_SlumpGraph WHERE GameCount = "
                                       "(SELECT SUM(GameCount) FROM D_BonusHistory WHERE "
                                       "HistoryNum <= " +
                                       suffix + ")")) +
                      "枚");
    }
    EXPECT_EQ(play.text("txtDataRowType1"), "BIG");
    EXPECT_EQ(play.text("txtDataRowGames1"), "32G") << "30 games, the lamp's game, the bonus spin";
    EXPECT_EQ(play.text("txtDataRowGames2"), "14G");
    // Newest first.
    EXPECT_GT(play.node("objDataRow2").position.y, play.node("objDataRow1").position.y);

    EXPECT_EQ(play.text("txtDataRowPaid1"), "325枚");
    EXPECT_EQ(play.text("txtDataRowPaid2"), "104枚");

    const DGameEntity& game = play.local().dGameEntity;
    const std::string total = std::to_string(game.TotalGameCount);
    const std::string odds = "1/" + total;
    EXPECT_EQ(play.text("txtDataSummary"), "BIG 1 " + odds + "　REG 1 " + odds + "　合算 1/" +
                                               std::to_string(game.TotalGameCount / 2));
    EXPECT_EQ(play.text("txtDataRuns"), "総回転 " + total + "G　ボーナス間 " +
                                            std::to_string(game.BonusAfterGameCount) + "G　最大 " +
                                            std::to_string(game.NoBonusGameCurrentMax) + "G");
    EXPECT_EQ(play.text("txtDataDiffs").rfind("差枚 +", 0), 0u) << play.text("txtDataDiffs");
    // One point per game from game 0, and a marker per bonus.
    const engine::Node& line = play.node("objGraphLine");
    ASSERT_TRUE(line.polyline.has_value());
    EXPECT_EQ(line.polyline->points.size(), static_cast<std::size_t>(game.TotalGameCount) + 1);
    EXPECT_EQ(play.node("objGraphMarkers").childCount(), 2u);
    EXPECT_EQ(play.text("txtGraphEndGame"), "100G");

    // The back key closes it.
    play.app().input().keyDown(SDLK_ESCAPE);
    play.app().input().keyUp(SDLK_ESCAPE);
    play.frames(1);
    EXPECT_FALSE(play.visible("pnlData"));
}

TEST_F(DataPanel, FollowsAutoPlayWhileOpen) {
    // The start key held for auto play, then the panel opened with the mouse.
    play.tap("btnAutoPlay");
    play.app().input().keyDown(SDLK_SPACE);
    play.frames(2);
    play.tap("btnData");
    ASSERT_TRUE(play.visible("pnlData"));
    const int before = play.local().dGameEntity.TotalGameCount;
    play.advance(3.0);
    const int after = play.local().dGameEntity.TotalGameCount;
    play.app().input().keyUp(SDLK_SPACE);
    ASSERT_GT(after, before + 2) << "auto play went on under the panel";
    EXPECT_NE(play.text("txtDataRuns").find("総回転 " + std::to_string(after) + "G"),
              std::string::npos);
    EXPECT_EQ(play.node("objGraphLine").polyline->points.size(),
              static_cast<std::size_t>(after) + 1);
}

TEST_F(DataPanel, ReadsLikeAHallCounterBeforeTheFirstBonus) {
    games(30);
    play.tap("btnData");
    EXPECT_EQ(play.text("txtDataSummary"), "BIG 0 1/---　REG 0 1/---　合算 1/---");
    EXPECT_EQ(play.text("txtDataRuns"), "総回転 30G　ボーナス間 30G　最大 30G");
    // Nothing but misses: the difference only fell, from 0.
    EXPECT_EQ(play.text("txtDataDiffs"), "差枚 -90　最高 0　最低 -90");
}

// The estimate's page, shown live: the percentages are the estimate of the
// play's record, and it says what they rest on.
TEST_F(DataPanel, TheEstimatePageShowsEachSettingsChanceAndItsBasis) {
    games(40);
    play.tap("btnData");
    play.tap("btnDataTabEstimate");
    EXPECT_TRUE(play.visible("objEstimateRow6"));
    EXPECT_FALSE(play.visible("scrlDataList"));
    const DGameEntity& game = play.local().dGameEntity;
    const auto prior = estimate::settingPrior(
        MainDataController::setteiLevelWidths(play.local().dSettingEntity.SetteiLevel));
    const auto odds = estimate::settingPosterior(prior, {game.TotalGameCount, 0, 0, {}});
    double shown = 0.0;
    for (std::size_t k = 0; k < 6; ++k) {
        const std::string pct = play.text("txtEstimatePct" + std::to_string(k + 1));
        EXPECT_NEAR(std::stod(pct), odds[k] * 100.0, 0.05) << "setting " << k + 1;
        shown += std::stod(pct);
    }
    EXPECT_NEAR(shown, 100.0, 0.3);
    EXPECT_EQ(play.text("txtEstimateBasis"), "設定レベルDの抽選と、40G・BIG 0・REG 0 から計算");

    // The panel opens again on its last page, with the BIG won since (its
    // game counts, its bonus spin does not).
    play.tap("btnDataClose");
    bonus(KOYAKU::BONUS_BIG);
    play.tap("btnData");
    EXPECT_EQ(play.text("txtEstimateBasis"), "設定レベルDの抽選と、41G・BIG 1・REG 0 から計算");
    play.tap("btnDataTabCounter");
    EXPECT_TRUE(play.visible("scrlDataList"));
    EXPECT_FALSE(play.visible("objEstimateRow1"));
}

TEST(DataPanelGrapes, TheGrapeCounterJoinsTheEstimate) {
    PlaySceneOptions options;
    options.seedSql =
        "UPDATE M_Service SET OpenFlg = 1 WHERE ServiceType = 9 AND ServiceSubNo = 1;";
    PlayScene play(options);
    ASSERT_TRUE(play.waitUntilReady());
    play.forceRole(KOYAKU::BUDO);
    play.press();
    play.frames(1);
    play.release();
    ASSERT_TRUE(play.waitUntilReady());
    play.tap("btnData");
    play.tap("btnDataTabEstimate");
    EXPECT_EQ(play.text("txtEstimateBasis"),
              "設定レベルDの抽選と、1G・BIG 0・REG 0・ブドウ 1 から計算");
}

TEST(DataPanelContinued, ABonusFromBeforeTheGraphWasKeptShowsNoMedals) {
    // A play saved by a release without the graph, continued after the
    // upgrade: its first bonus has no point on the graph, its second has.
    PlaySceneOptions options;
    options.isContinue = true;
    options.seedSql =
        "INSERT INTO D_BonusHistory VALUES (1, 1, 120);"
        "INSERT INTO D_BonusHistory VALUES (2, 2, 40);"
        "INSERT INTO D_SlumpGraph VALUES (150, -80, 0, 420);"
        "INSERT INTO D_SlumpGraph VALUES (160, 10, 2, 510);"
        "CREATE TEMP TABLE saved AS SELECT * FROM D_Game WHERE Idx = 1;"
        "UPDATE saved SET Idx = 2, Settei = 1, TotalGameCount = 170, BigBonusCount = 1,"
        " RegBonusCount = 1, MedalInCount = 500, MedalOutCount = 480, CurrentMedal = 480,"
        " SaveYear = 2100, SaveMonth = 1, SaveDay = 1;"
        "INSERT INTO D_Game SELECT * FROM saved; DROP TABLE saved;";
    PlayScene play(options);
    play.advance(1.0);
    play.tap("btnDialogA1");
    play.frames(2);
    play.tap("btnData");

    EXPECT_EQ(play.text("txtDataRowMedal1"), "-");
    EXPECT_EQ(play.text("txtDataRowMedal2"), "510枚");
    EXPECT_EQ(play.node("objGraphMarkers").childCount(), 1u);
    // The stored points, then the saved game itself.
    EXPECT_EQ(play.node("objGraphLine").polyline->points.size(), 4u);
    EXPECT_EQ(play.text("txtGraphEndGame"), "170G");
}

}  // namespace
}  // namespace lumora::test
