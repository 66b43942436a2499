// The settlement of a play: its figures, its writes landing together, and a
// refused write at any table leaving everything as it was.
#include <gtest/gtest.h>

#include <string>

#include "main/MainDataController.h"
#include "main/Settlement.h"
#include "support/LogCapture.h"
#include "support/TestDatabase.h"
#include "util/AchievementCheckUtil.h"
#include "util/GoldExchange.h"

namespace lumora {
namespace {

using test::LogCapture;
using test::TestDatabase;
using TYPE = MAchievementAccess::ACHIEVE_TYPE;
using RETURN_TITLE_EVENT = GlobalData::RETURN_TITLE_EVENT;

// A saved play of 350 games and 5 bonuses that started with the default 500
// medals and ends with 1200, a player with 1000 gold, and one mission of
// the lifetime medals (1000) that this play completes.
class SettlementTest : public ::testing::Test {
  protected:
    SettlementTest() {
        db.exec(
            "CREATE TEMP TABLE t AS SELECT * FROM D_Game WHERE Idx = 0;"
            "UPDATE t SET Idx = 1, CurrentGold = 1000; INSERT INTO D_Game SELECT * FROM t;"
            "UPDATE t SET Idx = 2; INSERT INTO D_Game SELECT * FROM t;"
            "DELETE FROM M_Service; DELETE FROM D_Achievement; DELETE FROM M_Achievement;"
            "INSERT INTO M_Achievement VALUES (1, 1, 6, 1000, 0, 0, 1900, 1, 1, 0, 0, 0);"
            "UPDATE M_System SET MenuB_OpenFlg = 0, ReviewFlg = 1;");
        controller.setDSettingData();
        controller.setMSystemData();
        controller.setDHistoryData();
        controller.setDGameData(true);
        DGameEntity& game = local.dGameEntity;
        game.CurrentMedal = 1200;
        game.TotalGameCount = 350;
        game.BigBonusCount = 4;
        game.RegBonusCount = 1;
    }

    // Everything the settlement writes, as one text.
    std::string stored() const {
        return db.scalarText(
            "SELECT (SELECT COUNT(*) FROM D_Game WHERE Idx = 2) || '/' ||"
            " (SELECT CurrentGold || ',' || SetteiHighPoint FROM D_Game WHERE Idx = 1) || '/' ||"
            " (SELECT TotalGameCount || ',' || TotalGetMedalCount FROM D_History WHERE Idx = 1)"
            " || '/' || (SELECT COUNT(*) FROM D_PlayRecord) || '/' ||"
            " (SELECT MenuB_OpenFlg FROM M_System) || '/' || (SELECT COUNT(*) FROM D_Achievement) ||"
            " ',' || (SELECT CompleteFlg FROM M_Achievement WHERE AchievementNo = 1)");
    }

    TestDatabase db;
    GlobalData global;
    LocalData local;
    MainDataController controller{local, global};
    AchievementCheckUtil checker;
    Settlement settlement{local, controller, checker};
};

TEST_F(SettlementTest, TurnsTheNetMedalsIntoGoldAndWritesThePlayAway) {
    ASSERT_EQ(stored(), "1/1000,0/0,0/0/0/0,0");
    const SettlementResult result = settlement.settle(false);
    EXPECT_TRUE(result.written);
    EXPECT_EQ(result.medalDiff, 700);
    EXPECT_EQ(result.gold, exchangeGold(700, 70));
    EXPECT_EQ(result.gold, 10000);
    EXPECT_EQ(result.highSettingPoints, 3);
    EXPECT_EQ(result.achievementNo, 1);
    EXPECT_TRUE(result.achievementsWaiting);
    // The completed mission opens the missions menu.
    EXPECT_EQ(result.titleEvent, RETURN_TITLE_EVENT::MISSION_OPEN);
    EXPECT_EQ(stored(), "0/11000,3/350,1200/1/1/0,1");
}

TEST_F(SettlementTest, ARefusedWriteLeavesEverythingAsItWas) {
    const char* refusals[] = {"BEFORE UPDATE ON D_Game",       "BEFORE DELETE ON D_Game",
                              "BEFORE UPDATE ON D_History",    "BEFORE INSERT ON D_PlayRecord",
                              "BEFORE UPDATE ON M_System",     "BEFORE INSERT ON D_Achievement",
                              "BEFORE UPDATE ON M_Achievement"};
    for (const char* refusal : refusals) {
        SCOPED_TRACE(refusal);
        const std::string before = stored();
        db.exec(std::string("CREATE TRIGGER refuse ") + refusal +
                " BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
        {
            LogCapture log;
            const SettlementResult result = settlement.settle(false);
            EXPECT_FALSE(result.written);
            EXPECT_EQ(result.gold, 0);
        }
        EXPECT_EQ(stored(), before);
        db.exec("DROP TRIGGER refuse;");
    }
    // The next attempt settles it whole, its mission included.
    const SettlementResult result = settlement.settle(false);
    EXPECT_TRUE(result.written);
    EXPECT_EQ(result.achievementNo, 1);
    EXPECT_EQ(stored(), "0/11000,3/350,1200/1/1/0,1");
}

// The simulations' figures are the result screen's.
TEST_F(SettlementTest, TheSimulationsFiguresAreTheResultScreens) {
    struct Case {
        int medals;
        int videoReward;
    };
    for (const Case c : {Case{1200, 0}, Case{1200, 1}, Case{400, 0}, Case{750, 1}}) {
        local.dGameEntity.SetteiHighByAdMovie = c.videoReward;
        const int start = 500 + (c.videoReward != 0 ? 250 : 0);
        EXPECT_EQ(settlement.medalDiff(c.medals), Settlement::medalDiffOf(c.medals, start));
        const int diff = settlement.medalDiff(c.medals);
        EXPECT_EQ(settlement.gold(diff), Settlement::goldOf(diff, 70));
    }
    // Saturated at the edge, as the game's counters are.
    EXPECT_EQ(Settlement::medalDiffOf(-2147483647, 500), -2147483647 - 1);
}

}  // namespace
}  // namespace lumora
