// The master tables' statements against the shipped schema, with rows of
// the test's own so the checks do not depend on the shipped content.
#include <gtest/gtest.h>

#include "dbaccess/access/MAchievementAccess.h"
#include "dbaccess/access/MAchievementNmAccess.h"
#include "dbaccess/access/MAlertAccess.h"
#include "dbaccess/access/MHistoryNmAccess.h"
#include "dbaccess/access/MReelAccess.h"
#include "dbaccess/access/MServiceAccess.h"
#include "dbaccess/access/MServiceNmAccess.h"
#include "dbaccess/access/MSystemAccess.h"
#include "support/TestDatabase.h"

namespace lumora {
namespace {

using test::TestDatabase;

class ServiceTable : public ::testing::Test {
  protected:
    // Runs before each test of the fixture, so purchases made in one test do not reach the next.
    // The DELETE comes first because the expected counts hold only for the six rows inserted here.
    void SetUp() override {
        db.exec("DELETE FROM M_Service");
        // Line 1: three priced levels and the sold-out row; line 2: one level.
        db.exec(
            "INSERT INTO M_Service VALUES (1,1,1,0,100,1000,0),(1,2,1,0,200,2000,0),"
            "(1,3,1,0,300,3000,0),(1,4,1,0,0,-1,0),(2,1,8,0,200,500,0),(2,2,8,0,0,-1,0)");
    }
    // Declared before access, so the database is constructed first and destroyed last.
    TestDatabase db;
    MServiceAccess access;
};

TEST_F(ServiceTable, TheShopListGivesTheLowestUnboughtLevelOfEachLine) {
    auto list = access.selectData(MServiceAccess::M_SERVICE_SELECT_BY_SERVICE_NO_GROUP);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].ServiceSubNo, 1);
    EXPECT_EQ(list[0].ServiceValue, 100);

    access.updateData(MServiceAccess::OPEN_FLG, 1, 1, 1);
    access.updateData(MServiceAccess::OPEN_FLG, 1, 2, 1);
    list = access.selectData(MServiceAccess::M_SERVICE_SELECT_BY_SERVICE_NO_GROUP);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].ServiceNo, 1);
    EXPECT_EQ(list[0].ServiceSubNo, 3);
    EXPECT_EQ(list[0].ServicePrice, 3000);

    access.updateData(MServiceAccess::OPEN_FLG, 1, 3, 1);
    list = access.selectData(MServiceAccess::M_SERVICE_SELECT_BY_SERVICE_NO_GROUP);
    EXPECT_EQ(list[0].ServicePrice, -1);  // the sold-out row is what remains

    access.updateData(MServiceAccess::OPEN_FLG, 1, 4, 1);
    list = access.selectData(MServiceAccess::M_SERVICE_SELECT_BY_SERVICE_NO_GROUP);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].ServiceNo, 2);
}

// Goes through the other select patterns, which filter by none, one or two keys, then checks that
// the reset clears purchases.
TEST_F(ServiceTable, EveryPatternAndTheReset) {
    EXPECT_EQ(access.selectData(MServiceAccess::M_SERVICE_SELECT_ALL).size(), 6u);
    const auto line = access.selectData(MServiceAccess::M_SERVICE_SELECT_BY_SERVICE_NO, 1);
    ASSERT_EQ(line.size(), 4u);
    EXPECT_EQ(line.back().ServiceSubNo, 4);
    const auto byType = access.selectData(MServiceAccess::M_SERVICE_SELECT_BY_SERVICE_TYPE, 8);
    ASSERT_EQ(byType.size(), 2u);
    EXPECT_EQ(byType[0].ServiceNo, 2);
    const auto byKey = access.selectData(MServiceAccess::M_SERVICE_SELECT_BY_KEY, 1, 2);
    ASSERT_EQ(byKey.size(), 1u);
    EXPECT_EQ(byKey[0].ServiceValue, 200);

    access.updateData(MServiceAccess::OPEN_FLG, 2, 1, 1);
    // The sum over the whole table proves that exactly one row was flagged, not just that the
    // addressed one was.
    EXPECT_EQ(db.scalar("SELECT SUM(OpenFlg) FROM M_Service"), 1);
    access.updateInitAll();
    EXPECT_EQ(db.scalar("SELECT SUM(OpenFlg) FROM M_Service"), 0);
    // A pattern value that matches no select gives an empty list, not an error.
    EXPECT_TRUE(access.selectData(static_cast<MServiceAccess::SELECT_PATERN>(5)).empty());
}

TEST(AchievementTable, CompletionDatesAndTheResetThatKeepsRewards) {
    TestDatabase db;
    db.exec("DELETE FROM M_Achievement");
    // The rows start uncompleted with the date 1900/1/1 0:00:00, the same state updateInitAll is
    // expected to restore. Two rows share type 4 and differ in value, so the type-and-value select
    // has something to tell apart.
    db.exec(
        "INSERT INTO M_Achievement VALUES (1,1,4,1000,0,0,1900,1,1,0,0,0),"
        "(2,2,4,5000,0,0,1900,1,1,0,0,0),(3,1,8,3,0,0,1900,1,1,0,0,0)");
    MAchievementAccess access;
    EXPECT_EQ(access.selectData(MAchievementAccess::M_ACHIEVEMENT_SELECT_BY_TYPE, 4).size(), 2u);
    const auto exact =
        access.selectData(MAchievementAccess::M_ACHIEVEMENT_SELECT_BY_TYPE_AND_VAL, 4, 5000);
    ASSERT_EQ(exact.size(), 1u);
    EXPECT_EQ(exact[0].AchievementNo, 2);

    // The arguments are the key, then year to second, then the completion flag. Hour 21, minute 5
    // and second 9 all differ, so swapped time columns would show.
    access.updateCompDT(3, 2026, 12, 23, 21, 5, 9, 1);
    access.updateData(MAchievementAccess::RECEIVED_REWARD, 3, 1);
    MAchievementEntity done =
        access.selectData(MAchievementAccess::M_ACHIEVEMENT_SELECT_BY_KEY, 3).at(0);
    EXPECT_EQ(done.CompleteFlg, 1);
    EXPECT_EQ(done.CompleteYear, 2026);
    EXPECT_EQ(done.CompleteMonth, 12);
    EXPECT_EQ(done.CompleteHour, 21);
    EXPECT_EQ(done.CompleteSec, 9);

    // The reset clears the flag and date, but ReceivedReward stays 1, so a reward already
    // collected is not offered again as uncollected.
    access.updateInitAll();
    done = access.selectData(MAchievementAccess::M_ACHIEVEMENT_SELECT_BY_KEY, 3).at(0);
    EXPECT_EQ(done.CompleteFlg, 0);
    EXPECT_EQ(done.CompleteYear, 1900);
    EXPECT_EQ(done.CompleteDay, 1);
    EXPECT_EQ(done.CompleteMinute, 0);
    EXPECT_EQ(done.ReceivedReward, 1);
    EXPECT_EQ(access.selectData(MAchievementAccess::M_ACHIEVEMENT_SELECT_ALL).size(), 3u);
}

TEST(MasterTables, ReadingPatternsOfTheRemainingTables) {
    TestDatabase db;
    // Position 1 of reel 1 is inserted before position 0, so finding Koyaku 7 first shows that the
    // select sorts by position and does not return insertion order.
    db.exec("DELETE FROM M_Reel; INSERT INTO M_Reel VALUES (1,1,5),(1,0,7),(2,0,1);");
    const auto reel = MReelAccess().selectData(MReelAccess::M_REEL_SELECT_BY_REEL_NO, 1);
    ASSERT_EQ(reel.size(), 2u);
    EXPECT_EQ(reel[0].Koyaku, 7);
    EXPECT_EQ(MReelAccess().selectData(MReelAccess::M_REEL_SELECT_BY_KEY, 1, 1).at(0).Koyaku, 5);
    EXPECT_EQ(MReelAccess().selectData(MReelAccess::M_REEL_SELECT_ALL).size(), 3u);

    MSystemAccess system;
    system.updateData(MSystemAccess::MENU_B_OPEN_FLG, 1);
    // at(0) throws on an empty result, so a missing system row fails the test here.
    EXPECT_EQ(system.selectData(MSystemAccess::M_SYSTEM_SELECT).at(0).MenuB_OpenFlg, 1);

    // Number 4 goes in before number 2, again to make the sorted order visible. The Japanese text
    // also has to come back unchanged.
    db.exec(
        "DELETE FROM M_AchievementNm; INSERT INTO M_AchievementNm VALUES "
        "(1,4,'四番'),(1,2,'二番');");
    const auto names =
        MAchievementNmAccess().selectData(MAchievementNmAccess::M_ACHIEVEMENT_NM_SELECT_ALL);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].AchievementNm, "二番");
    EXPECT_EQ(MAchievementNmAccess()
                  .selectData(MAchievementNmAccess::M_ACHIEVEMENT_NM_SELECT_BY_KEY, 1, 4)
                  .at(0)
                  .AchievementNm,
              "四番");

    db.exec(
        "DELETE FROM M_HistoryNm; INSERT INTO M_HistoryNm VALUES "
        "(1,2,'総ゲーム数'),(1,1,'プレイ回数');");
    EXPECT_EQ(
        MHistoryNmAccess().selectData(MHistoryNmAccess::M_HISTORY_NM_SELECT_ALL).at(0).HistoryNo,
        1);
    EXPECT_EQ(MHistoryNmAccess()
                  .selectData(MHistoryNmAccess::M_HISTORY_NM_SELECT_BY_KEY, 1, 2)
                  .at(0)
                  .HistoryNm,
              "総ゲーム数");

    // Service names and alerts are not replaced, so these checks rest on the rows TestDatabase
    // provides: at least one service name, and an alert with key 1 whose text is not NULL.
    EXPECT_FALSE(MServiceNmAccess().selectData(MServiceNmAccess::M_SERVICE_NM_SELECT_ALL).empty());
    const auto alert = MAlertAccess().selectData(MAlertAccess::M_ALERT_SELECT_BY_KEY, 1);
    ASSERT_EQ(alert.size(), 1u);
    EXPECT_TRUE(alert[0].AlertText.has_value());
    EXPECT_FALSE(MAlertAccess().selectData(MAlertAccess::M_ALERT_SELECT_ALL).empty());
}

// Checks the mapping from stored colour number to drawn colour. Numbers are cast to the enum so
// that values without a colour of their own, such as 10 and -1, can be tried; they fall back to
// black.
TEST(AlertColors, EveryValueMapsToItsColour) {
    using C = MAlertAccess::COLOR_ENUM;
    const RgbaColor black{0, 0, 0, 1};
    const RgbaColor grey{0.5f, 0.5f, 0.5f, 1};
    // Channels run from 0 to 1, so value 5 has green 235/255, about 0.92. The number is kept
    // beside its colour so a failure can print which case broke, as several cases expect the same
    // colour.
    const struct {
        int value;
        RgbaColor colour;
    } cases[] = {
        {0, black},
        {1, black},
        {2, black},  // WHITE renders black
        {3, {1, 0.196f, 0.15f, 1}},
        {4, {0.325f, 0.71f, 1, 1}},
        {5, {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}},
        {6, {0, 1, 0, 1}},
        {7, {1, 0, 1, 1}},
        {8, grey},
        {9, grey},  // LIGHT_GRAY is the same grey as DARK_GRAY
        {10, black},
        {-1, black},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MAlertAccess::getColor(static_cast<C>(c.value)), c.colour) << c.value;
    }
}

}  // namespace
}  // namespace lumora
