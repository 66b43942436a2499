// The player tables' statements against the shipped schema.
#include <gtest/gtest.h>

#include "dbaccess/access/DAchievementAccess.h"
#include "dbaccess/access/DBonusHistoryAccess.h"
#include "dbaccess/access/DGameAccess.h"
#include "dbaccess/access/DHistoryAccess.h"
#include "dbaccess/access/DSettingAccess.h"
#include "support/LogCapture.h"
#include "support/TestDatabase.h"

namespace lumora {
namespace {

using test::LogCapture;
using test::TestDatabase;

// These tests write rows through the player access classes and read them back, partly through the
// same class and partly with raw SQL that bypasses its column mapping. Each test owns a fresh
// TestDatabase, which must exist before any access object is used. The play tests depend on D_Game
// starting with just row 0, and the history and setting tests on a row with key 1. This helper
// copies row 0 as a complete record, so a test sets only the fields it cares about and gives the
// copy another Idx before inserting it; at(0) throws if the row is absent.
DGameEntity templateRow() {
    return DGameAccess().selectData(DGameAccess::D_GAME_SELECT_BY_KEY, 0).at(0);
}

// Follows one saved play through its whole life: absent, inserted, rewritten, changed in one
// column, deleted.
TEST(DGameTable, InsertSelectUpdateAndDeleteTheSavedPlay) {
    TestDatabase db;
    DGameAccess access;
    DGameEntity play = templateRow();
    // The copied record still carries key 0, so it needs a key of its own before the insert.
    play.Idx = 2;
    play.CurrentMedal = 1234;
    play.LastStopL = 7;
    play.SaveSec = 59;
    EXPECT_FALSE(access.checkDataExist(2));

    access.insertData(play);
    ASSERT_TRUE(access.checkDataExist(2));
    const auto all = access.selectData(DGameAccess::D_GAME_SELECT_ALL);
    // Two rows are row 0 and the new one, and they come back in key order.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].Idx, 0);
    EXPECT_EQ(all[1].Idx, 2);
    EXPECT_EQ(all[1].CurrentMedal, 1234);
    EXPECT_EQ(all[1].LastStopL, 7);
    EXPECT_EQ(all[1].SaveSec, 59);

    // A negative count checks that the sign survives the round trip. Both fields change in memory
    // first; updateDataAll then writes the record to the row its Idx names.
    play.KoyakuE_Count = -3;
    play.NoBonusGameCurrentMax = 812;
    access.updateDataAll(play);
    const auto saved = access.selectData(DGameAccess::D_GAME_SELECT_BY_KEY, 2);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].KoyakuE_Count, -3);
    EXPECT_EQ(saved[0].NoBonusGameCurrentMax, 812);

    access.updateData(DGameAccess::COUNT_FOR_AUTO_OLAY, 2, 55);
    // The raw query names the column itself, so it shows which one the constant stands for without
    // relying on the entity mapping.
    EXPECT_EQ(db.scalar("SELECT CountForAutoPlay FROM D_Game WHERE Idx = 2"), 55);

    access.deleteData(2);
    EXPECT_FALSE(access.checkDataExist(2));
    // Row 0 remains, so the delete was limited to its key.
    EXPECT_EQ(access.selectData(DGameAccess::D_GAME_SELECT_ALL).size(), 1u);
}

TEST(DGameTable, UpdateAllNeverMovesTheKey) {
    TestDatabase db;
    DGameAccess access;
    DGameEntity row = templateRow();
    // The record starts as a copy of row 0, so apart from the key the two rows are equal until
    // CurrentGold changes. A write that ignored the key would therefore show up as 500 in row 0.
    row.Idx = 1;
    access.insertData(row);
    // The key only selects the row; writing a record of row 1 leaves row 0 alone.
    row.CurrentGold = 500;
    access.updateDataAll(row);
    EXPECT_EQ(db.scalar("SELECT CurrentGold FROM D_Game WHERE Idx = 1"), 500);
    EXPECT_EQ(db.scalar("SELECT CurrentGold FROM D_Game WHERE Idx = 0"), 0);
    // Still two rows: the update neither added one nor merged the two.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM D_Game"), 2);
}

TEST(DGameTable, EveryColumnRoundTrips) {
    TestDatabase db;
    DGameAccess access;
    // Starts from zeros instead of the template, so a value from 100 up can only come from the
    // loop below.
    DGameEntity row{};
    row.Idx = 2;
    // Distinct values per field show a column written into another's place.
    int value = 100;
    // The fields are numbered in this order from 100: CurrentGold gets 100, KoyakuA_Count as the
    // 25th gets 124, and SaveSec as the 44th gets 143. Inserting or moving a field here shifts the
    // numbers after it, and the expected values below must follow.
    for (std::int32_t* field : {&row.CurrentGold,
                                &row.GameStartCount,
                                &row.Settei,
                                &row.DefaultMedal,
                                &row.CurrentMedal,
                                &row.MedalInCount,
                                &row.MedalOutCount,
                                &row.BigBonusCount,
                                &row.RegBonusCount,
                                &row.SlumpGraphDisp,
                                &row.MedalDiffDisp,
                                &row.RepGameFlg,
                                &row.CompBonusFlg,
                                &row.NowBonus,
                                &row.TotalGameCount,
                                &row.BonusAfterGameCount,
                                &row.RemainingGameCount,
                                &row.CountForAutoPlay,
                                &row.RemainingBonusGame,
                                &row.CurrentBonusGetMedal,
                                &row.ComboCount,
                                &row.NoBonusGameCurrentMax,
                                &row.ComboCountCurrentMax,
                                &row.SetteiHighByAdMovie,
                                &row.KoyakuA_Count,
                                &row.KoyakuB_Count,
                                &row.KoyakuC_Count,
                                &row.KoyakuD_Count,
                                &row.KoyakuE_Count,
                                &row.SetteiHighPoint,
                                &row.RemainingAddCount,
                                &row.OpenSetteiFlg,
                                &row.OpenSettei1,
                                &row.OpenSettei2,
                                &row.OpenSettei3,
                                &row.LastStopL,
                                &row.LastStopC,
                                &row.LastStopR,
                                &row.SaveYear,
                                &row.SaveMonth,
                                &row.SaveDay,
                                &row.SaveHour,
                                &row.SaveMinute,
                                &row.SaveSec}) {
        *field = value++;
    }
    access.insertData(row);
    const DGameEntity inserted = access.selectData(DGameAccess::D_GAME_SELECT_BY_KEY, 2).at(0);
    // Samples the first, a middle and the last field. If the columns slipped by one place, SaveSec
    // would read 142 instead of 143.
    EXPECT_EQ(inserted.CurrentGold, 100);
    EXPECT_EQ(inserted.KoyakuA_Count, 124);
    EXPECT_EQ(inserted.SaveSec, 143);

    // Only three fields move, to 1100, 1124 and 1143. GameStartCount and LastStopR must keep 101
    // and 137, which shows that neighbouring columns are not hit by the update.
    for (std::int32_t* field : {&row.CurrentGold, &row.KoyakuA_Count, &row.SaveSec}) {
        *field += 1000;
    }
    access.updateDataAll(row);
    const DGameEntity updated = access.selectData(DGameAccess::D_GAME_SELECT_BY_KEY, 2).at(0);
    EXPECT_EQ(updated.CurrentGold, 1100);
    EXPECT_EQ(updated.GameStartCount, 101);
    EXPECT_EQ(updated.KoyakuA_Count, 1124);
    EXPECT_EQ(updated.LastStopR, 137);
    EXPECT_EQ(updated.SaveSec, 1143);
}

// Both tables are used as one row with key 1: read it, change some fields, write the whole record,
// then change one more column on its own.
TEST(SingleRowTables, HistoryAndSettingReadAndWriteTheirRow) {
    TestDatabase db;
    DHistoryAccess history;
    DHistoryEntity h = history.selectData(DHistoryAccess::D_HISTORY_SELECT_BY_KEY, 1).at(0);
    h.PlayGameCount = 3;
    h.TotalGameCount = 4500;
    h.MaxGetMedal = -45;
    h.ViewAdMovieCount = 2;
    history.updateDataAll(h);
    // The single-column write comes after the whole-record write because h still holds the earlier
    // maximum. 612 must appear next to the values just saved.
    history.updateData(DHistoryAccess::MAX_NO_BONUS_COUNT, 1, 612);
    const DHistoryEntity stored = history.selectData(DHistoryAccess::D_HISTORY_SELECT_ALL).at(0);
    EXPECT_EQ(stored.PlayGameCount, 3);
    EXPECT_EQ(stored.TotalGameCount, 4500);
    EXPECT_EQ(stored.MaxGetMedal, -45);
    EXPECT_EQ(stored.MaxNoBonusGameCount, 612);
    EXPECT_EQ(stored.ViewAdMovieCount, 2);

    DSettingAccess settings;
    DSettingEntity s = settings.selectData(DSettingAccess::D_SETTING_SELECT_BY_KEY, 1).at(0);
    s.ChangeRate = 55;
    s.LampDesign = 2;
    s.BackGroundDesign = 3;
    settings.updateDataAll(s);
    // Likewise made last, since s was read before this change and does not contain it.
    settings.updateData(DSettingAccess::TAP_SCREEN_PLAY, 1, 1);
    const DSettingEntity read = settings.selectData(DSettingAccess::D_SETTING_SELECT_ALL).at(0);
    EXPECT_EQ(read.ChangeRate, 55);
    EXPECT_EQ(read.LampDesign, 2);
    EXPECT_EQ(read.BackGroundDesign, 3);
    EXPECT_EQ(read.TapScreenPlay, 1);
}

// Both kinds of update only change existing rows. With key 1 gone they have nothing to match, and
// they do not insert the record instead.
TEST(SingleRowTables, WithTheirRowMissingNothingIsWrittenAndNothingRead) {
    TestDatabase db;
    db.exec("DELETE FROM D_History; DELETE FROM D_Setting;");
    DHistoryAccess history;
    // The first value is the key; the rest are nonzero so that a row created by mistake would be
    // noticeable.
    history.updateDataAll(DHistoryEntity{1, 5, 5, 5, 5, 5, 5, 5, 5, 5});
    history.updateData(DHistoryAccess::PLAY_GAME_COUNT, 1, 9);
    DSettingAccess settings;
    settings.updateDataAll(DSettingEntity{1, 1, 1, 1, 1, 70, 1, 1, 1});
    EXPECT_TRUE(history.selectData(DHistoryAccess::D_HISTORY_SELECT_BY_KEY, 1).empty());
    EXPECT_TRUE(settings.selectData(DSettingAccess::D_SETTING_SELECT_BY_KEY, 1).empty());
    // Counts cannot be negative, so a sum of 0 means both tables are empty, including under keys
    // other than 1.
    EXPECT_EQ(
        db.scalar("SELECT COUNT(*) FROM D_History") + db.scalar("SELECT COUNT(*) FROM D_Setting"),
        0);
}

TEST(DBonusHistoryTable, RowsComeBackInOrderAndAreClearedTogether) {
    TestDatabase db;
    DBonusHistoryAccess access;
    // The values are history number, bonus type and game count. Number 2 is inserted first, so
    // getting number 1 at index 0 proves the ordering.
    access.insertData({2, 2, 45});
    access.insertData({1, 1, 120});
    const auto rows = access.selectData(DBonusHistoryAccess::D_BONUS_HISTORY_SELECT_ALL);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].HistoryNum, 1);
    EXPECT_EQ(rows[0].BonusType, 1);
    EXPECT_EQ(rows[0].GameCount, 120);
    EXPECT_EQ(
        access.selectData(DBonusHistoryAccess::D_BONUS_HISTORY_SELECT_BY_KEY, 2).at(0).GameCount,
        45);
    access.deleteDataAll();
    EXPECT_TRUE(access.selectData(DBonusHistoryAccess::D_BONUS_HISTORY_SELECT_ALL).empty());
}

// The first completion date of an achievement has to stand, so a second insert with the same key
// is logged and skipped.
TEST(DAchievementTable, ADuplicateInsertIsRefusedAndKeepsTheFirstCompletion) {
    TestDatabase db;
    DAchievementAccess access;
    access.insertData({12, 2026, 12, 23, 9, 30, 15});
    // Set up after the first insert, so the message found belongs to the second one.
    LogCapture log;
    access.insertData({12, 2027, 1, 1, 0, 0, 0});

    // The message says the data already exists and no insert was made. The text is compared
    // literally, so rewording it in the access class breaks this check.
    EXPECT_TRUE(log.contains("データが存在するためInsert処理を行いませんでした"));
    const auto rows = access.selectData(DAchievementAccess::D_ACHIEVEMENT_SELECT_ALL);
    // One row with year 2026 and second 15 means the later date neither replaced the first nor was
    // added beside it.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].CompleteYear, 2026);
    EXPECT_EQ(rows[0].CompleteSec, 15);
    EXPECT_TRUE(access.checkDataExist(12));
    EXPECT_FALSE(access.checkDataExist(13));

    // An explicit update may still change the stored row: the minute goes from 30 to 45.
    access.updateData(DAchievementAccess::COMPLETE_MINUTE, 12, 45);
    EXPECT_EQ(
        access.selectData(DAchievementAccess::D_ACHIEVEMENT_SELECT_BY_KEY, 12).at(0).CompleteMinute,
        45);
    access.deleteDataAll();
    EXPECT_FALSE(access.checkDataExist(12));
}

// The casts produce pattern values that select nothing, both above and below the usual range. The
// tables are readable here, so the empty lists come from the pattern.
TEST(SelectPatterns, AnUnknownPatternGivesAnEmptyList) {
    TestDatabase db;
    EXPECT_TRUE(DGameAccess().selectData(static_cast<DGameAccess::SELECT_PATERN>(7)).empty());
    EXPECT_TRUE(
        DHistoryAccess().selectData(static_cast<DHistoryAccess::SELECT_PATERN>(-1)).empty());
    EXPECT_TRUE(
        DAchievementAccess().selectData(static_cast<DAchievementAccess::SELECT_PATERN>(2)).empty());
}

}  // namespace
}  // namespace lumora
