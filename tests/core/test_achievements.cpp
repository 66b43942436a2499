// The achievement checks against the test's own missions: exact values, the
// first bonus, the threshold walk, the bonus-total equality and the lamp in
// few games.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/LocalClock.h"
#include "support/LogCapture.h"
#include "support/TestDatabase.h"
#include "util/AchievementCheckUtil.h"

namespace lumora {
namespace {

using TYPE = MAchievementAccess::ACHIEVE_TYPE;
using test::LogCapture;
using test::TestDatabase;

// What a check returns when it completes no mission; otherwise it returns the mission's number.
constexpr int kNothing = -1;

// The shipped missions replaced by the test's own; the checker is made after
// the rows are in place, as the game reads its tables at creation.
class Achievements : public ::testing::Test {
  protected:
    // Both tables are emptied: the missions and the completions still pending. `exec` puts the
    // working copy in place first.
    Achievements() { db.exec("DELETE FROM M_Achievement; DELETE FROM D_Achievement;"); }
    ~Achievements() override { setLocalClock({}); }

    void mission(int no, TYPE type, int value, int completeFlg = 0) const {
        db.exec("INSERT INTO M_Achievement VALUES (" + std::to_string(no) + ", 1, " +
                std::to_string(static_cast<int>(type)) + ", " + std::to_string(value) + ", 0, " +
                std::to_string(completeFlg) + ", 1900, 1, 1, 0, 0, 0);");
    }

    // Made at the first check and not with the fixture, so a test can add its missions before the
    // tables are read. The same checker then serves the rest of the test and keeps what it
    // remembers between calls.
    AchievementCheckUtil& checker() {
        if (!_checker) {
            _checker = std::make_unique<AchievementCheckUtil>();
        }
        return *_checker;
    }

    int check(TYPE type, int value) { return checker().checkAchievement(type, value); }

    bool pending(int no) const {
        return db.scalar("SELECT COUNT(*) FROM D_Achievement WHERE AchievementNo = " +
                         std::to_string(no)) > 0;
    }
    long long pendingCount() const { return db.scalar("SELECT COUNT(*) FROM D_Achievement"); }

    // Declared before the checker, so the checker is destroyed while the database folder still
    // exists.
    TestDatabase db;

  private:
    std::unique_ptr<AchievementCheckUtil> _checker;
};

TEST_F(Achievements, ThresholdWalkCompletesOneMissionPerCallLowestFirst) {
    mission(1, TYPE::GET_MEDAL_IN_GAME, 1000);
    mission(2, TYPE::GET_MEDAL_IN_GAME, 2000);
    // 1999 is enough for the 1000 mission only. The second call finds that one pending and the
    // next threshold out of reach.
    EXPECT_EQ(check(TYPE::GET_MEDAL_IN_GAME, 1999), 1);
    EXPECT_EQ(check(TYPE::GET_MEDAL_IN_GAME, 1999), kNothing) << "1999 does not reach 2000";
    EXPECT_EQ(check(TYPE::GET_MEDAL_IN_GAME, 2000), 2);
    EXPECT_EQ(check(TYPE::GET_MEDAL_IN_GAME, 5000), kNothing);
    EXPECT_TRUE(pending(1));
    EXPECT_TRUE(pending(2));
}

TEST_F(Achievements, TwoThresholdsPassedAtOnceCompleteAtTwoCalls) {
    mission(1, TYPE::GET_MEDAL_IN_GAME, 1000);
    mission(2, TYPE::GET_MEDAL_IN_GAME, 2000);
    // 2000 reaches both thresholds, yet only the lower is recorded. The higher one waits for
    // another call with the same value.
    EXPECT_EQ(check(TYPE::GET_MEDAL_IN_GAME, 2000), 1);
    EXPECT_EQ(pendingCount(), 1);
    EXPECT_EQ(check(TYPE::GET_MEDAL_IN_GAME, 2000), 2);
    EXPECT_EQ(pendingCount(), 2);
}

TEST_F(Achievements, OnlyMedalsInPlayCountInWholeHundreds) {
    struct Case {
        TYPE type;
        // The mission asks for 1950. Medals in play count 1999 as 1900 and miss it; the other
        // types take 1999 as it is and reach it.
        int completedBy1999;
    };
    const Case cases[] = {{TYPE::GET_MEDAL_IN_GAME, kNothing},
                          {TYPE::GET_MEDAL_GRAND_TOTAL, 1},
                          {TYPE::HAMARI, 1},
                          {TYPE::GAME_COUNT_GRAND_TOTAL, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(static_cast<int>(c.type)));
        db.exec("DELETE FROM M_Achievement; DELETE FROM D_Achievement;");
        mission(1, c.type, 1950);
        // A new checker for each case, because the thresholds are read when it is made and the
        // missions have just been replaced.
        AchievementCheckUtil checker;
        EXPECT_EQ(checker.checkAchievement(c.type, 1999), c.completedBy1999);
        EXPECT_EQ(checker.checkAchievement(c.type, 1949), kNothing);
    }
}

// The title merges completions into the master table after the checker has
// read its tables (a play left, the game started again, the play continued):
// a threshold completed that way, or one still pending, is passed over and
// the next one of the ladder completes.
TEST_F(Achievements, ThresholdsCompletedAfterTheTablesWereReadArePassedOver) {
    struct Case {
        const char* what;
        const char* completeFirst;
        // Whether mission 1 has a pending row at the end: only where the case itself put one
        // there.
        bool firstPending;
    };
    const Case cases[] = {
        {"merged", "UPDATE M_Achievement SET CompleteFlg = 1 WHERE AchievementNo = 1;", false},
        {"pending", "INSERT INTO D_Achievement VALUES (1, 2024, 1, 1, 0, 0, 0);", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db.exec("DELETE FROM M_Achievement; DELETE FROM D_Achievement;");
        mission(1, TYPE::HAMARI, 500);
        mission(2, TYPE::HAMARI, 800);
        mission(3, TYPE::HAMARI, 1000);
        // Made while mission 1 is still open. The completion is written afterwards, so the
        // thresholds it has read do not show it.
        AchievementCheckUtil checker;
        db.exec(c.completeFirst);
        // 900 reaches 500 and 800. Mission 1 is done already, so 2 completes; the repeat finds
        // 1000 out of reach, and only a value of 1000 completes 3.
        EXPECT_EQ(checker.checkAchievement(TYPE::HAMARI, 900), 2);
        EXPECT_EQ(checker.checkAchievement(TYPE::HAMARI, 900), kNothing);
        EXPECT_EQ(checker.checkAchievement(TYPE::HAMARI, 1000), 3);
        EXPECT_EQ(pending(1), c.firstPending) << "the completed mission is not recorded again";
    }
}

TEST_F(Achievements, MissionsCompletedBeforeThisRunAreSkipped) {
    mission(1, TYPE::GET_MEDAL_GRAND_TOTAL, 1000, 1);
    mission(2, TYPE::GET_MEDAL_GRAND_TOTAL, 2000);
    // 2500 reaches both thresholds, but the first mission carries the complete flag.
    EXPECT_EQ(check(TYPE::GET_MEDAL_GRAND_TOTAL, 2500), 2);
}

TEST_F(Achievements, ExactValueChecksNeedTheValueAnOpenRowAndNoPendingCompletion) {
    struct Case {
        TYPE type;
        // The type of the rows the check reads, which need not be the type it is called with.
        TYPE rowType;
    };
    // SERVICE_LEVEL_MAX looks at the SPECIAL_PEKA rows.
    const Case cases[] = {{TYPE::GAME_START, TYPE::GAME_START},
                          {TYPE::SPECIAL_PEKA, TYPE::SPECIAL_PEKA},
                          {TYPE::SERVICE_LEVEL_MAX, TYPE::SPECIAL_PEKA},
                          {TYPE::VIEW_AD_MOVIE, TYPE::VIEW_AD_MOVIE}};
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(static_cast<int>(c.type)));
        db.exec("DELETE FROM M_Achievement; DELETE FROM D_Achievement;");
        // Mission 7 is the open one, 8 is completed already, and 9 is a decoy: its value is 4, yet
        // a SERVICE_LEVEL_MAX check with 4 must not find it. The fixture's one checker runs
        // through all the cases, so these checks have to see the current rows and not those from
        // when it was made.
        mission(7, c.rowType, 5);
        mission(8, c.rowType, 6, 1);
        mission(9, TYPE::SERVICE_LEVEL_MAX, 4);
        EXPECT_EQ(check(c.type, 4), kNothing);
        EXPECT_EQ(check(c.type, 6), kNothing) << "completed in the master table";
        EXPECT_EQ(check(c.type, 5), 7);
        EXPECT_TRUE(pending(7));
        EXPECT_EQ(check(c.type, 5), kNothing) << "already pending";
    }
}

TEST_F(Achievements, ComboOfTwoNeverCompletesAnything) {
    mission(1, TYPE::BONUS_COMBO, 2);
    mission(2, TYPE::BONUS_COMBO, 3);
    // The value matches an open mission exactly, so the refusal comes from the combo of two
    // itself. The check with 3 shows that the type does work.
    EXPECT_EQ(check(TYPE::BONUS_COMBO, 2), kNothing);
    EXPECT_EQ(pendingCount(), 0);
    EXPECT_EQ(check(TYPE::BONUS_COMBO, 3), 2);
}

TEST_F(Achievements, LampWithinTheMissionsGamesAfterABonus) {
    mission(4, TYPE::SPECIAL_PEKA_1G, 1);
    // Here the mission's value is an upper limit and a smaller number is better: 2 games are more
    // than the 1 allowed.
    EXPECT_EQ(check(TYPE::SPECIAL_PEKA_1G, 2), kNothing) << "the second game is too late";
    EXPECT_EQ(check(TYPE::SPECIAL_PEKA_1G, 1), 4);
    EXPECT_EQ(check(TYPE::SPECIAL_PEKA_1G, 1), kNothing) << "already pending";
    // With the pending row gone, only the complete flag is left to stop the mission.
    db.exec("DELETE FROM D_Achievement; UPDATE M_Achievement SET CompleteFlg = 1;");
    EXPECT_EQ(check(TYPE::SPECIAL_PEKA_1G, 1), kNothing) << "already completed";
}

TEST_F(Achievements, BonusTotalCompletesOnlyOnAnEqualTotalAndRepeatsWhilePending) {
    mission(1, TYPE::BONUS_TOTAL_COUNT, 10);
    mission(2, TYPE::BONUS_TOTAL_COUNT, 20);
    EXPECT_EQ(check(TYPE::BONUS_TOTAL_COUNT, 11), kNothing) << "passing 10 is not hitting it";
    EXPECT_EQ(check(TYPE::BONUS_TOTAL_COUNT, 21), kNothing);
    EXPECT_EQ(check(TYPE::BONUS_TOTAL_COUNT, 10), 1);
    // Listens from here on, so the line found below comes from the repeated completion and not
    // from the first.
    LogCapture log;
    EXPECT_EQ(check(TYPE::BONUS_TOTAL_COUNT, 10), 1) << "it does not look at D_Achievement";
    EXPECT_TRUE(log.contains("データが存在するためInsert処理を行いませんでした"));
    // The mission is reported a second time, but no second row is written.
    EXPECT_EQ(pendingCount(), 1);
    EXPECT_EQ(check(TYPE::BONUS_TOTAL_COUNT, 20), 2);
}

TEST_F(Achievements, FirstBonusCompletesOncePerRunAndFollowsTheLoadedStatus) {
    mission(1, TYPE::FIRST_BONUS, 1);  // first REG
    mission(2, TYPE::FIRST_BONUS, 2);  // first BIG
    EXPECT_EQ(check(TYPE::FIRST_BONUS, 1), 1);
    // Without the pending row, only the checker's own memory can refuse the second call.
    db.exec("DELETE FROM D_Achievement;");
    EXPECT_EQ(check(TYPE::FIRST_BONUS, 1), kNothing) << "the run remembers the first REG";

    // The status is loaded while mission 2 is complete and mission 1 is open. The flags are
    // cleared straight after, so the table no longer explains the refusal of 2; the loaded status
    // does. Loading also replaces what the checker remembered, which lets mission 1 complete
    // again.
    db.exec("UPDATE M_Achievement SET CompleteFlg = 1 WHERE AchievementNo = 2;");
    checker().initAchieveCompStatus();
    db.exec("UPDATE M_Achievement SET CompleteFlg = 0;");
    EXPECT_EQ(check(TYPE::FIRST_BONUS, 2), kNothing) << "the loaded status marks the first BIG";
    EXPECT_EQ(check(TYPE::FIRST_BONUS, 1), 1) << "and clears the first REG";
}

TEST_F(Achievements, TypesWithoutACheckRecordNothing) {
    for (const int type : {0, 11, 12, 13, 16, -1}) {
        // Each type gets an open mission with just the value checked, so only the type can be the
        // reason that nothing completes. The numbers stay positive and distinct: type -1 gives 20,
        // type 16 gives 37.
        mission(20 + type + 1, static_cast<TYPE>(type), 1);
        EXPECT_EQ(check(static_cast<TYPE>(type), 1), kNothing) << type;
    }
    EXPECT_EQ(pendingCount(), 0);
}

TEST_F(Achievements, CompletionIsStampedWithTheLocalTime) {
    // A leap day just before midnight, with six parts that are all different, so swapped columns
    // would show.
    setLocalClock([] { return LocalDateTime{2024, 2, 29, 23, 59, 58}; });
    mission(5, TYPE::GAME_START, 1);
    EXPECT_EQ(check(TYPE::GAME_START, 1), 5);
    // Packs the date into one number, as `scalar` returns a single value: 2024 * 10000 + 2 * 100 +
    // 29 = 20240229. The time below is packed the same way.
    EXPECT_EQ(db.scalar("SELECT CompleteYear * 10000 + CompleteMonth * 100 + CompleteDay "
                        "FROM D_Achievement"),
              20240229);
    EXPECT_EQ(db.scalar("SELECT CompleteHour * 10000 + CompleteMinute * 100 + CompleteSec "
                        "FROM D_Achievement"),
              235958);
}

TEST_F(Achievements, MedalGrandTotalUpdateRecordsEveryOpenMissionReached) {
    mission(1, TYPE::GET_MEDAL_GRAND_TOTAL, 1000);
    mission(2, TYPE::GET_MEDAL_GRAND_TOTAL, 1200, 1);
    mission(3, TYPE::GET_MEDAL_GRAND_TOTAL, 1400);
    mission(4, TYPE::GET_MEDAL_GRAND_TOTAL, 2000);
    // One call with 1500 records both open missions it reaches, 1000 and 1400, where
    // `checkAchievement` would record one. The completed 1200 is left out and 2000 is not reached.
    // The result is false although rows were written, so it does not tell whether anything was
    // recorded.
    EXPECT_FALSE(checker().checkToUpdateGetMedalGrandTotal(1500));
    EXPECT_TRUE(pending(1));
    EXPECT_FALSE(pending(2));
    EXPECT_TRUE(pending(3));
    EXPECT_FALSE(pending(4));
}

}  // namespace
}  // namespace lumora
