// The settlement of a play: its figures, its writes landing together, and a
// refused write at any table leaving everything as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/LocalClock.h"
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
    // The rows have to be in place before the controller loads them. Both D_Game rows start as
    // copies of row 0: Idx 1 holds the player's gold and Idx 2 is the saved play. M_Service is
    // emptied, and MenuB_OpenFlg starts at 0 so that its opening shows.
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
        // The play's figures are set in memory after the load, so that the loaded row does not
        // replace them. 1200 medals less the 500 at the start make the net 700.
        game.CurrentMedal = 1200;
        game.TotalGameCount = 350;
        game.BigBonusCount = 4;
        game.RegBonusCount = 1;
    }

    // Everything the settlement writes, as one text.
    std::string stored() const {
        // In order: saved plays, gold and points, lifetime games and medals, past plays, the menu
        // flag, waiting missions and the completed flag, and bests. In SQL a NULL joined with ||
        // makes the whole text NULL, so the rows read directly must exist, while the tables that
        // may be empty are counted.
        return db.scalarText(
            "SELECT (SELECT COUNT(*) FROM D_Game WHERE Idx = 2) || '/' ||"
            " (SELECT CurrentGold || ',' || SetteiHighPoint FROM D_Game WHERE Idx = 1) || '/' ||"
            " (SELECT TotalGameCount || ',' || TotalGetMedalCount FROM D_History WHERE Idx = 1)"
            " || '/' || (SELECT COUNT(*) FROM D_PlayRecord) || '/' ||"
            " (SELECT MenuB_OpenFlg FROM M_System) || '/' || (SELECT COUNT(*) FROM D_Achievement) "
            "||"
            " ',' || (SELECT CompleteFlg FROM M_Achievement WHERE AchievementNo = 1) || '/' ||"
            " (SELECT COUNT(*) FROM D_PersonalRecord)");
    }

    // Members are built in this order: the database comes first, and the controller and settlement
    // after the objects they are given.
    TestDatabase db;
    GlobalData global;
    LocalData local;
    MainDataController controller{local, global};
    AchievementCheckUtil checker;
    Settlement settlement{local, controller, checker};
};

TEST_F(SettlementTest, TurnsTheNetMedalsIntoGoldAndWritesThePlayAway) {
    ASSERT_EQ(stored(), "1/1000,0/0,0/0/0/0,0/0");
    const SettlementResult result = settlement.settle(false);
    EXPECT_TRUE(result.written);
    EXPECT_EQ(result.medalDiff, 700);
    EXPECT_EQ(result.gold, exchangeGold(700, 70));
    // The line above ties the gold to the shared exchange, this one fixes the number: 700 medals
    // at 70 to the thousand give 10000, which takes the player from 1000 to 11000.
    EXPECT_EQ(result.gold, 10000);
    EXPECT_EQ(result.highSettingPoints, 3);
    EXPECT_EQ(result.achievementNo, 1);
    EXPECT_TRUE(result.achievementsWaiting);
    // The completed mission opens the missions menu.
    EXPECT_EQ(result.titleEvent, RETURN_TITLE_EVENT::MISSION_OPEN);
    // The lifetime medals grow by the 1200 held, not by the net 700, and so reach the mission's
    // 1000. The mission ends as a completed flag with no row left in D_Achievement.
    EXPECT_EQ(stored(), "0/11000,3/350,1200/1/1/0,1/1");
}

TEST_F(SettlementTest, ARefusedWriteLeavesEverythingAsItWas) {
    const char* refusals[] = {
        "BEFORE UPDATE ON D_Game",        "BEFORE DELETE ON D_Game",
        "BEFORE UPDATE ON D_History",     "BEFORE INSERT ON D_PlayRecord",
        "BEFORE UPDATE ON M_System",      "BEFORE INSERT ON D_Achievement",
        "BEFORE UPDATE ON M_Achievement", "BEFORE INSERT ON D_PersonalRecord"};
    for (const char* refusal : refusals) {
        SCOPED_TRACE(refusal);
        const std::string before = stored();
        // RAISE(ABORT) undoes only the statement that hit the trigger. Writes made earlier in the
        // same settlement stay unless the settlement rolls its transaction back, which is what the
        // comparison with before tests.
        db.exec(std::string("CREATE TRIGGER refuse ") + refusal +
                " BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
        {
            LogCapture log;
            const SettlementResult result = settlement.settle(false);
            EXPECT_FALSE(result.written);
            EXPECT_EQ(result.gold, 0);
        }
        EXPECT_EQ(stored(), before);
        // The next trigger takes the same name, and the last attempt needs a database that refuses
        // nothing.
        db.exec("DROP TRIGGER refuse;");
    }
    // The next attempt settles it whole, its mission included.
    const SettlementResult result = settlement.settle(false);
    EXPECT_TRUE(result.written);
    EXPECT_EQ(result.achievementNo, 1);
    // The same objects went through eight refused attempts, so this also shows that none left gold
    // or games behind in memory: the gold rises by 10000 once.
    EXPECT_EQ(stored(), "0/11000,3/350,1200/1/1/0,1/1");
}

// Each best stays with the play that set it until a later play beats it: a
// tie keeps the first, fewer games to the first bonus are the better, and an
// unrevealed setting is no best at all.
TEST_F(SettlementTest, EachBestIsKeptWithThePlayThatSetItUntilBeaten) {
    using records::NewRecord;
    using RECORD = records::RECORD_TYPE;
    struct Play {
        int day;
        int medals;
        int combo;
        int hamari;
        int firstBonusGames;  // 0: no bonus
        int settei;
        bool revealed;
        // Each entry is the kind of best, its new value and the value it beat, which is empty when
        // there was none.
        std::vector<NewRecord> expected;
    };
    // Play 2 ties the 700 medals and the 150 games, and its setting 6 is unrevealed, so only its
    // run of 500 counts. Play 3 ends 100 medals down and without a bonus, but its revealed 5 beats
    // 4. Play 4 ties the combo of 2 and beats the medals with 1400 - 500 = 900.
    const Play plays[] = {
        {1,
         1200,
         2,
         300,
         150,
         4,
         true,
         {{RECORD::MAX_GET_MEDAL, 700, {}},
          {RECORD::MAX_COMBO, 2, {}},
          {RECORD::MAX_HAMARI, 300, {}},
          {RECORD::MAX_SETTEI, 4, {}},
          {RECORD::FASTEST_BONUS, 150, {}}}},
        {2, 1200, 1, 500, 150, 6, false, {{RECORD::MAX_HAMARI, 500, 300}}},
        {3, 400, 0, 0, 0, 5, true, {{RECORD::MAX_SETTEI, 5, 4}}},
        {4,
         1400,
         2,
         200,
         20,
         3,
         true,
         {{RECORD::MAX_GET_MEDAL, 900, 700}, {RECORD::FASTEST_BONUS, 20, 150}}},
    };
    // The fixture emptied M_Service, so the row whose OpenFlg marks the setting as revealed has to
    // be added before the loop can update it.
    db.exec("INSERT INTO M_Service VALUES (7, 1, 7, 0, 1, 26000, 0);");
    for (const Play& p : plays) {
        SCOPED_TRACE(p.day);
        // Each play gets its own day, so the date stored with a best tells which play set it.
        setLocalClock([&p] { return LocalDateTime{2027, 1, p.day, 20, 0, 0}; });
        db.exec(std::string("UPDATE M_Service SET OpenFlg = ") + (p.revealed ? "1" : "0") +
                " WHERE ServiceType = 7;");
        DGameEntity& game = local.dGameEntity;
        game.CurrentMedal = p.medals;
        game.ComboCountCurrentMax = p.combo;
        game.NoBonusGameCurrentMax = p.hamari;
        game.Settei = p.settei;
        local.dBonusHistory.clear();
        if (p.firstBonusGames > 0) {
            // The second bonus came after only 10 games. It must not pass for the fastest, since
            // just the games before the first bonus count.
            local.dBonusHistory = {{1, 1, p.firstBonusGames}, {2, 2, 10}};
        }
        const SettlementResult result = settlement.settle(false);
        ASSERT_TRUE(result.written);
        EXPECT_EQ(result.newRecords, p.expected);
    }
    // The clock still refers to an element of plays, so it is reset before that array goes away
    // and before other tests read the time.
    setLocalClock({});
    // The stored rows have to agree with the results returned above. The combo of 2 still belongs
    // to play 1 although play 4 reached it too.
    EXPECT_EQ(db.scalarText("SELECT group_concat(r, ' | ') FROM (SELECT RecordType || ':' ||"
                            " RecordValue || ' play ' || PlayNo || ' ' || RecordMonth || '/' ||"
                            " RecordDay AS r FROM D_PersonalRecord ORDER BY RecordType)"),
              "1:900 play 4 1/4 | 2:2 play 1 1/1 | 3:500 play 2 1/2 | 4:5 play 3 1/3 |"
              " 5:20 play 4 1/4");
}

// The simulations' figures are the result screen's.
TEST_F(SettlementTest, TheSimulationsFiguresAreTheResultScreens) {
    struct Case {
        int medals;
        int videoReward;
    };
    for (const Case c : {Case{1200, 0}, Case{1200, 1}, Case{400, 0}, Case{750, 1}}) {
        local.dGameEntity.SetteiHighByAdMovie = c.videoReward;
        // The video reward raises the starting medals from 500 to 750, so 1200 medals count as 450
        // up instead of 700, and 750 as exactly even. The case of 400 medals covers a loss.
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
