// Stored values at the 32-bit edge: counters and sums stop at the limit
// instead of wrapping to the other sign.
#include <gtest/gtest.h>

#include <climits>

#include "global/GlobalData.h"
#include "main/LocalData.h"
#include "main/MainDataController.h"
#include "support/TestDatabase.h"
#include "util/GoldExchange.h"

namespace lumora {
namespace {

using KOYAKU = GlobalData::KOYAKU;
using test::TestDatabase;

// Pushes counters and sums to INT_MAX and checks that they hold there: first the record in memory
// through a game, payouts and a bonus, then the D_History totals and points in the database, and
// last the gold from exchangeGold. Saving is switched off here because the test sets up no
// database.
TEST(Saturation, ARecordAtTheLimitStaysThereThroughGamesAndPayouts) {
    GlobalData global;
    LocalData local;
    MainDataController controller(local, global);
    controller.setSavingEnabled(false);
    DGameEntity& game = local.dGameEntity;
    // One below the limit covers both ways of reaching it: the combo step of 1 lands exactly on
    // INT_MAX, while the 75 auto-play games of a BIG would pass it.
    for (int* field :
         {&game.CurrentMedal, &game.MedalInCount, &game.MedalOutCount, &game.TotalGameCount,
          &game.GameStartCount, &game.BonusAfterGameCount, &game.BigBonusCount, &game.KoyakuC_Count,
          &game.ComboCount, &game.CountForAutoPlay}) {
        *field = INT_MAX - 1;
    }
    game.RemainingGameCount = 100;
    controller.spin();
    controller.koyakuProcess(KOYAKU::BELL);
    controller.plusKoyakuCompCount(KOYAKU::BELL);
    controller.koyakuProcess(KOYAKU::BONUS_BIG);
    controller.checkToUpdateBonusCombo(1);
    controller.addAutoPlayCount(GlobalData::BONUS::BIG);
    for (const int value :
         {game.CurrentMedal, game.MedalInCount, game.MedalOutCount, game.TotalGameCount,
          game.GameStartCount, game.BonusAfterGameCount, game.BigBonusCount, game.KoyakuC_Count,
          game.ComboCount, game.CountForAutoPlay}) {
        EXPECT_EQ(value, INT_MAX);
    }
}

TEST(Saturation, HistoryTotalsAndPointsStopAtTheLimit) {
    TestDatabase db;
    // The totals stand 7, 0, 647 and 47 below the limit, and the update adds 100, 3, 1000 and
    // 5000, so each sum would pass it.
    db.exec(
        "UPDATE D_History SET TotalGameCount = 2147483640, TotalBigBonus = 2147483647,"
        " TotalRegBonus = 2147483000, TotalGetMedalCount = 2147483600 WHERE Idx = 1;"
        "CREATE TEMP TABLE t AS SELECT * FROM D_Game WHERE Idx = 0;"
        "UPDATE t SET Idx = 1; INSERT INTO D_Game SELECT * FROM t;");
    GlobalData global;
    LocalData local;
    MainDataController controller(local, global);
    controller.setDHistoryData();
    controller.updateHisttory(100, 3, 1000, 50, 5000, 2, 40);
    EXPECT_EQ(db.scalar("SELECT TotalGameCount FROM D_History WHERE Idx = 1"), INT_MAX);
    EXPECT_EQ(db.scalar("SELECT TotalBigBonus FROM D_History WHERE Idx = 1"), INT_MAX);
    EXPECT_EQ(db.scalar("SELECT TotalRegBonus FROM D_History WHERE Idx = 1"), INT_MAX);
    EXPECT_EQ(db.scalar("SELECT TotalGetMedalCount FROM D_History WHERE Idx = 1"), INT_MAX);

    // Only 2 points fit, so adding 20 in plain int would overflow before anything is stored.
    local.dGameEntity.SetteiHighPoint = INT_MAX - 2;
    controller.updateSetteiHighPoint(20);
    EXPECT_EQ(db.scalar("SELECT SetteiHighPoint FROM D_Game WHERE Idx = 1"), INT_MAX);
}

TEST(Saturation, GoldForTheLargestGainIsPositiveAndBounded) {
    struct Case {
        int medals, rate, gold;
    };
    // 2^31-1 medals at 7 a hundred: about 3.07e11 gold, held at the limit.
    const Case cases[] = {{INT_MAX, 70, INT_MAX}, {INT_MAX, 1, INT_MAX}, {21474836, 70, 306783300}};
    // The last case stays below the limit and checks the rounding: 21474836 medals hold 3067833
    // full lots of 7 with 5 left over, and 100 gold a lot makes 306783300.
    for (const Case& c : cases) {
        EXPECT_EQ(exchangeGold(c.medals, c.rate), c.gold) << c.medals << " at " << c.rate;
    }
}

}  // namespace
}  // namespace lumora
