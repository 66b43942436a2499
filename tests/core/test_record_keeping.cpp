// Keeping the game record: set-up of a new or continued play, the save, the
// bonus history, auto-play credits, the lifetime history, gold and points,
// and the questions the result screen and menus ask.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/GameRandom.h"
#include "base/LocalClock.h"
#include "global/GlobalData.h"
#include "main/LocalData.h"
#include "main/MainDataController.h"
#include "support/LogCapture.h"
#include "support/TestDatabase.h"

namespace lumora {
namespace {

using BONUS = GlobalData::BONUS;
using test::LogCapture;
using test::TestDatabase;

// A database with the player's standing row (row 1, made from the template)
// and the test's own shop: every service removed unless the test adds it.
class RecordKeeping : public ::testing::Test {
  protected:
    // Copying through a temporary table lets Idx change without naming the other columns.
    // D_Achievement is emptied too, so that a test starts with no achievement waiting.
    RecordKeeping() {
        db.exec(
            "CREATE TEMP TABLE t AS SELECT * FROM D_Game WHERE Idx = 0;"
            "UPDATE t SET Idx = 1;"
            "INSERT INTO D_Game SELECT * FROM t;"
            "DELETE FROM M_Service;"
            "DELETE FROM D_Achievement;");
    }
    // Replaces the pinned clock with an empty function, so that a fixed time does not outlive its
    // test.
    ~RecordKeeping() override { setLocalClock({}); }

    // The lambda keeps its own copy of now, so the clock stands still at that moment until the
    // next pinClock.
    void pinClock(LocalDateTime now) {
        setLocalClock([now] { return now; });
    }

    // Loads what the play scene loads before the game record.
    void loadPlayer() {
        // The outcome of a new play depends on the setting level and the play count, so tests of a
        // new play call this before setDGameData(false).
        controller.setDSettingData();
        controller.setMSystemData();
        controller.setDHistoryData();
    }

    long long value(const std::string& sql) const { return db.scalar(sql); }

    // Members are built in this order and destroyed in reverse: db exists before the controller
    // and outlasts it, and so do global and local, which the controller is built on.
    TestDatabase db;
    GlobalData global;
    LocalData local;
    MainDataController controller{local, global};
};

// --- new play ------------------------------------------------------------------

TEST(NewPlay, StartsWithBoughtServicesAndTheVideoBonus) {
    struct Case {
        bool video;
        int storedPlays;  // D_History.PlayGameCount before this play
        int medals;
        int autoPlay;
        int highByVideo;
        bool yugu;
    };
    // Medals are the standing row's DefaultMedal of 500 plus the owned services 100 + 200, which
    // makes 800; the 400 of the unowned one does not count. The video adds 250 medals and 100
    // auto-play games, giving 1050 and 200, and it sets yuguNow even after three stored plays.
    const Case cases[] = {
        {false, 0, 800, 100, 0, true},  // the first play arms the favour rule
        {false, 3, 800, 100, 0, false},
        {true, 3, 1050, 200, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("video ") + (c.video ? "yes" : "no") + ", plays " +
                     std::to_string(c.storedPlays));
        TestDatabase db;
        // The standing row and the template get different values in the same columns, so each
        // result shows which row it came from: 500 medals from row 1, but 1000 games and 100
        // auto-play games from row 0. Row 1 is copied before the template changes and keeps its
        // own values.
        db.exec(
            "CREATE TEMP TABLE t AS SELECT * FROM D_Game WHERE Idx = 0;"
            "UPDATE t SET Idx = 1, DefaultMedal = 500, RemainingGameCount = 5, "
            "CountForAutoPlay = 7, CurrentGold = 900;"
            "INSERT INTO D_Game SELECT * FROM t;"
            "UPDATE D_Game SET DefaultMedal = 999, RemainingGameCount = 1000, "
            "CountForAutoPlay = 100 WHERE Idx = 0;"
            "DELETE FROM M_Service;"
            "INSERT INTO M_Service VALUES (1,1,1,0,100,3000,1);"
            "INSERT INTO M_Service VALUES (1,2,1,0,200,6000,1);"
            "INSERT INTO M_Service VALUES (1,3,1,0,400,9000,0);"
            "INSERT INTO M_Service VALUES (8,1,8,0,50,3000,1);"
            "INSERT INTO M_Service VALUES (8,2,8,0,70,6000,0);"
            "UPDATE D_History SET PlayGameCount = " +
            std::to_string(c.storedPlays) + ";");
        GlobalData globalData;
        globalData.isSetteiHighByMovieAdReward = c.video;
        LocalData data;
        MainDataController machine(data, globalData);
        machine.setDSettingData();
        // A stored 0 stands at 1 after this call, because it counts the new play in memory before
        // the record is set up.
        machine.setDHistoryData();
        machine.setDGameData(false);

        ASSERT_TRUE(data.hasGameEntity);
        const DGameEntity& game = data.dGameEntity;
        EXPECT_EQ(game.CurrentMedal, c.medals);
        EXPECT_EQ(game.RemainingGameCount, 1050) << "the template's games plus the bought ones";
        EXPECT_EQ(game.CountForAutoPlay, c.autoPlay);
        EXPECT_EQ(game.SetteiHighByAdMovie, c.highByVideo);
        EXPECT_EQ(game.CurrentGold, 900) << "everything else from the standing row";
        EXPECT_EQ(data.yuguNow, c.yugu);
        // The setting is a random draw and the generator is not seeded here, so only its bounds
        // can be checked: 4 to 6 after a video, 1 to 6 without.
        EXPECT_GE(game.Settei, c.video ? 4 : 1);
        EXPECT_LE(game.Settei, 6);
        // Saved at once, as row 2.
        EXPECT_EQ(db.scalar("SELECT CurrentMedal FROM D_Game WHERE Idx = 2"), c.medals);
        EXPECT_EQ(db.scalar("SELECT Settei FROM D_Game WHERE Idx = 2"), game.Settei);
        EXPECT_EQ(db.scalar("SELECT CurrentMedal FROM D_Game WHERE Idx = 1"), 0)
            << "the standing row is not touched";
    }
}

// Predicts the draw instead of fixing a result. A copy of the seeded shared generator yields the
// number the controller is about to draw without moving the original, and lotSetteiWithValue turns
// it into the expected setting. An extra draw from gameRandom() ahead of the setting draw would
// break the match.
TEST_F(RecordKeeping, NewPlayDrawsItsSettingFromThePlayersLevel) {
    db.exec("UPDATE D_Setting SET SetteiLevel = 5;");
    loadPlayer();
    gameRandom().seed(99);
    GameRandom shadow = gameRandom();
    // The upper bound is exclusive, so r lies in 1 to 999. These bounds must stay the same as
    // those used for the draw inside setDGameData.
    const int r = shadow.range(1, 1000);
    controller.setDGameData(false);
    EXPECT_EQ(local.dGameEntity.Settei,
              static_cast<int>(controller.lotSetteiWithValue(r, 5, false)));
    EXPECT_GE(local.dGameEntity.Settei, 3);
}

// With no row 2, setDGameData(true) falls back to row 1. That row is given a bonus and a replay
// flag on purpose: both must be ignored, since held state is taken from a saved play and not from
// the standing row.
TEST_F(RecordKeeping, ContinueWithoutASavedPlayLoadsTheStandingRowUnchanged) {
    db.exec(
        "UPDATE D_Game SET CurrentMedal = 321, Settei = 4, NowBonus = 2, RepGameFlg = 1 "
        "WHERE Idx = 1;");
    loadPlayer();
    gameRandom().seed(5);
    // Copies of the generator from before and after the call must give the same next value; a
    // single draw in between would shift the second one.
    const GameRandom before = gameRandom();
    controller.setDGameData(true);

    ASSERT_TRUE(local.hasGameEntity);
    EXPECT_EQ(local.dGameEntity.Idx, 1);
    EXPECT_EQ(local.dGameEntity.CurrentMedal, 321) << "no new start values";
    EXPECT_EQ(local.dGameEntity.Settei, 4) << "no setting draw";
    GameRandom after = gameRandom();
    GameRandom expected = before;
    EXPECT_EQ(after.next(), expected.next()) << "nothing drawn";
    EXPECT_EQ(value("SELECT COUNT(*) FROM D_Game WHERE Idx = 2"), 0) << "no save";
    EXPECT_EQ(local.compBonus, BONUS::NONE) << "only a saved play carries a held bonus";
    EXPECT_FALSE(local.isRepGame);
    EXPECT_FALSE(local.yuguNow);
}

// Saves through one controller and loads through another with its own LocalData, so the held bonus
// and the replay flag can only have come from the database. Each round replaces row 2 of the round
// before.
TEST_F(RecordKeeping, ContinuedPlayKeepsItsHeldBonusAndPendingReplay) {
    struct Case {
        BONUS held;
        bool replay;
    };
    for (const Case c : {Case{BONUS::BIG, true}, Case{BONUS::REG, false}, Case{BONUS::NONE, true},
                         Case{BONUS::NONE, false}}) {
        local.dGameEntity.TotalGameCount = 77;
        local.compBonus = c.held;
        local.isRepGame = c.replay;
        controller.saveGameData();
        EXPECT_EQ(value("SELECT NowBonus FROM D_Game WHERE Idx = 2"), static_cast<int>(c.held));
        EXPECT_EQ(value("SELECT RepGameFlg FROM D_Game WHERE Idx = 2"), c.replay ? 1 : 0);

        GlobalData otherGlobal;
        LocalData visit;
        MainDataController later(visit, otherGlobal);
        later.setDGameData(true);
        ASSERT_TRUE(visit.hasGameEntity);
        EXPECT_EQ(visit.dGameEntity.TotalGameCount, 77);
        // The record is read from row 2 but carries the standing row's index in memory; the next
        // save sets it to 2 again.
        EXPECT_EQ(visit.dGameEntity.Idx, 1);
        EXPECT_EQ(visit.compBonus, c.held);
        EXPECT_EQ(visit.isRepGame, c.replay);
        EXPECT_FALSE(visit.yuguNow) << "the favour rule is not carried over";
    }
}

// The save comes first because NowBonus is read from row 2 alone. The 9 matches no BONUS value, so
// loading has to turn it into NONE instead of passing the number on.
TEST_F(RecordKeeping, DamagedStoredBonusIsNoBonus) {
    local.dGameEntity.TotalGameCount = 1;
    controller.saveGameData();
    db.exec("UPDATE D_Game SET NowBonus = 9 WHERE Idx = 2;");
    controller.setDGameData(true);
    EXPECT_EQ(local.compBonus, BONUS::NONE);
}

TEST_F(RecordKeeping, MissingGameRecordIsLoggedAndLeavesNoRecord) {
    db.exec("DELETE FROM D_Game;");
    for (const bool isContinue : {false, true}) {
        // A new LogCapture and a new LocalData for each round make the new and the continued start
        // each report the failure for themselves.
        LogCapture log;
        LocalData visit;
        MainDataController machine(visit, global);
        machine.setDGameData(isContinue);
        EXPECT_FALSE(visit.hasGameEntity);
        EXPECT_TRUE(log.contains("DGameのデータ取得に失敗しました"));
    }
    // The failed starts must not have created a row, neither a standing one nor a save.
    EXPECT_EQ(value("SELECT COUNT(*) FROM D_Game"), 0);
}

// --- saving ------------------------------------------------------------------

TEST_F(RecordKeeping, SaveStampsTheLocalTimeAndReplacesTheSavedPlay) {
    // The two saves lie on either side of midnight at the end of February in a leap year, so
    // month, day and hour change together and a stamp left from the first save would show.
    pinClock({2024, 2, 29, 23, 58, 7});
    local.dGameEntity.CurrentMedal = 10;
    controller.saveGameData();
    pinClock({2024, 3, 1, 0, 1, 2});
    local.dGameEntity.CurrentMedal = 20;
    controller.saveGameData();

    EXPECT_EQ(value("SELECT COUNT(*) FROM D_Game WHERE Idx = 2"), 1);
    EXPECT_EQ(value("SELECT CurrentMedal FROM D_Game WHERE Idx = 2"), 20);
    EXPECT_EQ(
        value("SELECT SaveYear * 10000 + SaveMonth * 100 + SaveDay FROM D_Game WHERE Idx = 2"),
        20240301);
    // Packs the time as hours, minutes and seconds: 00:01:02 becomes 0 * 10000 + 1 * 100 + 2 =
    // 102.
    EXPECT_EQ(
        value("SELECT SaveHour * 10000 + SaveMinute * 100 + SaveSec FROM D_Game WHERE Idx = 2"),
        102);
    // Saving changes the index of the record in memory as well, while row 1 in the table keeps its
    // medals.
    EXPECT_EQ(local.dGameEntity.Idx, 2);
    EXPECT_EQ(value("SELECT CurrentMedal FROM D_Game WHERE Idx = 1"), 0);
}

// The count of row 2 follows each step: no row while saving is off, one row after it is switched
// on again, none after deleteSaveGameData. Deleting must leave the standing row, from which a
// continue without a save is loaded.
TEST_F(RecordKeeping, SavingSwitchedOffWritesNothing) {
    controller.setSavingEnabled(false);
    controller.saveGameData();
    EXPECT_EQ(value("SELECT COUNT(*) FROM D_Game WHERE Idx = 2"), 0);
    controller.setSavingEnabled(true);
    controller.saveGameData();
    EXPECT_EQ(value("SELECT COUNT(*) FROM D_Game WHERE Idx = 2"), 1);
    controller.deleteSaveGameData();
    EXPECT_EQ(value("SELECT COUNT(*) FROM D_Game WHERE Idx = 2"), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM D_Game WHERE Idx = 1"), 1);
}

// --- auto-play credit for time away --------------------------------------------

TEST_F(RecordKeeping, AutoPlayCreditIsTenGamesPerFullTenMinutesAwayAtMostAHundred) {
    struct Case {
        int secondsAway;
        int games;
    };
    // Ten games for each whole 600 seconds, held at 100: 1199 seconds are one block and give 10,
    // while 36000 would give 600 and are cut to 100. There is no lower limit, so a clock 600
    // seconds behind the stamp gives -10. Division truncates toward zero, so -599 gives 0.
    const Case cases[] = {{0, 0},      {599, 0},     {600, 10}, {1199, 10}, {5999, 90},
                          {6000, 100}, {36000, 100}, {-599, 0}, {-600, -10}};
    DGameEntity& game = local.dGameEntity;
    game.SaveYear = 2024;
    game.SaveMonth = 2;
    game.SaveDay = 29;
    game.SaveHour = 12;
    game.SaveMinute = 0;
    game.SaveSec = 0;
    for (const Case& c : cases) {
        // Seconds of the day, counted from the noon stamp: 36000 away is 79200, or 22:00:00, and
        // -600 is 11:50:00. All cases therefore stay on the day of the stamp, and hour, minute and
        // second can be split off without a date change.
        const int at = 12 * 3600 + c.secondsAway;
        pinClock({2024, 2, 29, at / 3600, at / 60 % 60, at % 60});
        LogCapture log;
        EXPECT_EQ(controller.getAutoPlayGameAddCount(), c.games) << c.secondsAway;
        EXPECT_TRUE(log.contains("AutoGameを" + std::to_string(c.games) + "G 加算するよ"));
    }
}

// From 23:55 on the 28th to 00:05 on the 29th is 600 seconds, one block of 10 games. Taking the
// 29th for a day that does not exist, or comparing the time of day alone, would give another
// number.
TEST_F(RecordKeeping, AutoPlayCreditCountsAcrossALeapDayAndSurvivesADamagedStamp) {
    DGameEntity& game = local.dGameEntity;
    game.SaveYear = 2024;
    game.SaveMonth = 2;
    game.SaveDay = 28;
    game.SaveHour = 23;
    game.SaveMinute = 55;
    game.SaveSec = 0;
    pinClock({2024, 2, 29, 0, 5, 0});
    const LogCapture log;
    EXPECT_EQ(controller.getAutoPlayGameAddCount(), 10);
    // Two thousand million years in seconds go far beyond 32 bits, so the difference has to be
    // formed in a wider type for the limit of 100 to apply. For the stamp in the far future only
    // the sign is checked.
    game.SaveYear = -2000000000;
    EXPECT_EQ(controller.getAutoPlayGameAddCount(), 100);
    game.SaveYear = 2000000000;
    EXPECT_LT(controller.getAutoPlayGameAddCount(), 0);
}

// --- counters of a play ------------------------------------------------------------

TEST_F(RecordKeeping, BonusWithinNinetyNineGamesExtendsTheComboALaterOneEndsIt) {
    struct Case {
        int combo, best, gamesSince;
        int comboAfter, bestAfter;
    };
    // The 99th game still extends the combo, from 2 to 3, and raises the best with it. At 100 the
    // combo falls to 0 but the best stays 2. In the third case the combo grows to 2 below a best
    // of 5, which must not move.
    const Case cases[] = {{2, 2, 99, 3, 3}, {2, 2, 100, 0, 2}, {1, 5, 1, 2, 5}, {0, 0, 250, 0, 0}};
    for (const Case& c : cases) {
        local.dGameEntity.ComboCount = c.combo;
        local.dGameEntity.ComboCountCurrentMax = c.best;
        controller.checkToUpdateBonusCombo(c.gamesSince);
        EXPECT_EQ(local.dGameEntity.ComboCount, c.comboAfter) << c.gamesSince;
        EXPECT_EQ(local.dGameEntity.ComboCountCurrentMax, c.bestAfter) << c.gamesSince;
    }
}

// insertBonusHistory appends to the list in memory and numbers the entries from 1; the table gets
// its rows when saveGameData runs. This keeps the history in step with the record it belongs to.
TEST_F(RecordKeeping, BonusHistoryStoresTheReversedCodesInOrder) {
    controller.initBonusHistoryData();
    controller.insertBonusHistory(BONUS::BIG, 120);
    controller.insertBonusHistory(BONUS::REG, 30);
    controller.insertBonusHistory(BONUS::NONE, 5);

    ASSERT_EQ(local.dBonusHistory.size(), 3u);
    EXPECT_EQ(local.dBonusHistory[0].HistoryNum, 1);
    // The history has codes of its own: BIG is 1, REG is 2 and NONE is 0. NowBonus in D_Game holds
    // the plain BONUS value instead, so the two columns cannot be compared directly.
    EXPECT_EQ(local.dBonusHistory[0].BonusType, 1);
    EXPECT_EQ(local.dBonusHistory[0].GameCount, 120);
    EXPECT_EQ(local.dBonusHistory[1].HistoryNum, 2);
    EXPECT_EQ(local.dBonusHistory[1].BonusType, 2);
    EXPECT_EQ(local.dBonusHistory[2].BonusType, 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM D_BonusHistory"), 0) << "written with the record";
    EXPECT_TRUE(controller.saveGameData());
    EXPECT_EQ(value("SELECT GameCount FROM D_BonusHistory WHERE HistoryNum = 2"), 30);

    // The second LocalData starts with an empty list, so the three entries must have been read
    // back from the table.
    LocalData visit;
    MainDataController later(visit, global);
    later.setBonusHistory();
    EXPECT_EQ(visit.dBonusHistory.size(), 3u) << "a continued play keeps its history";
    // Unlike an insert, this takes effect on both sides at once: the list and the table are empty
    // without a save in between.
    controller.initBonusHistoryData();
    EXPECT_TRUE(local.dBonusHistory.empty());
    EXPECT_EQ(value("SELECT COUNT(*) FROM D_BonusHistory"), 0);
}

// A refused write anywhere in a save leaves the stored record and history as
// they were, and the next save that the disk takes writes what was missed.
TEST(SavedPlay, TheRecordAndItsBonusesAreSavedTogetherOrNotAtAll) {
    // One trigger refuses the new history row, the other the update of the record. Whichever of
    // the two is written first, one of the rounds fails after it and shows whether that first
    // write is undone.
    for (const char* refusal : {"BEFORE INSERT ON D_BonusHistory", "BEFORE UPDATE ON D_Game"}) {
        SCOPED_TRACE(refusal);
        TestDatabase db;
        GlobalData global;
        LocalData visit;
        MainDataController machine(visit, global);
        // Gives the bonuses counted in the record and the rows in the history as one text, such as
        // 1/1. Unequal numbers would mean that half a save was stored.
        const auto stored = [&db] {
            return std::to_string(db.scalar(
                       "SELECT BigBonusCount + RegBonusCount FROM D_Game WHERE Idx = 2")) +
                   "/" + std::to_string(db.scalar("SELECT COUNT(*) FROM D_BonusHistory"));
        };
        machine.initBonusHistoryData();
        visit.dGameEntity.BigBonusCount = 1;
        machine.insertBonusHistory(BONUS::BIG, 40);
        // This save has to succeed before the trigger exists: it creates row 2, so that the next
        // save has an UPDATE on D_Game to be refused.
        ASSERT_TRUE(machine.saveGameData());
        ASSERT_EQ(stored(), "1/1");
        // In SQLite, RAISE(ABORT) undoes only the statement that failed and leaves an open
        // transaction as it is. Taking back the writes made before it is up to saveGameData.
        db.exec(std::string("CREATE TRIGGER refuse ") + refusal +
                " BEGIN SELECT RAISE(ABORT, 'disk full'); END;");

        visit.dGameEntity.RegBonusCount = 1;
        machine.insertBonusHistory(BONUS::REG, 7);
        {
            LogCapture log;
            EXPECT_FALSE(machine.saveGameData());
        }
        EXPECT_EQ(stored(), "1/1");

        db.exec("DROP TRIGGER refuse;");
        // The REG entry is not inserted again, so it must have stayed pending in memory after the
        // refusal. A stored 2/2 and the 7 games of entry 2 show that the retry wrote it.
        EXPECT_TRUE(machine.saveGameData());
        EXPECT_EQ(stored(), "2/2");
        EXPECT_EQ(db.scalar("SELECT GameCount FROM D_BonusHistory WHERE HistoryNum = 2"), 7);
    }
}

// The history of the last play may go only when the first save of the new one is stored. Refusing
// the insert of row 2 shows that the two old bonuses survive a failed start; a second start
// without the trigger then removes them.
TEST_F(RecordKeeping, ANewPlayIsSavedWithoutTheBonusesOfThePlayBefore) {
    db.exec("INSERT INTO D_BonusHistory VALUES (1, 1, 80), (2, 2, 12);");
    loadPlayer();
    db.exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON D_Game BEGIN SELECT RAISE(ABORT, 'full'); END;");
    {
        LogCapture log;
        controller.setDGameData(false);
    }
    EXPECT_EQ(value("SELECT COUNT(*) FROM D_Game WHERE Idx = 2"), 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM D_BonusHistory"), 2) << "a refused first save keeps both";

    db.exec("DROP TRIGGER refuse;");
    // A new LocalData and controller repeat the whole start, so the result owes nothing to what
    // the refused start left in memory.
    LocalData visit;
    MainDataController machine(visit, global);
    machine.setDSettingData();
    machine.setDHistoryData();
    machine.setDGameData(false);
    EXPECT_EQ(value("SELECT COUNT(*) FROM D_Game WHERE Idx = 2"), 1);
    EXPECT_EQ(value("SELECT COUNT(*) FROM D_BonusHistory"), 0) << "cleared by the first save";
}

// BIG earns 75 games and REG 25, so 10 becomes 85 and then 110; NONE adds nothing.
TEST_F(RecordKeeping, BonusesEarnAutoPlayGamesAndAVideoAddsToTheGamesAddedCount) {
    local.dGameEntity.CountForAutoPlay = 10;
    controller.addAutoPlayCount(BONUS::BIG);
    EXPECT_EQ(local.dGameEntity.CountForAutoPlay, 85);
    controller.addAutoPlayCount(BONUS::REG);
    EXPECT_EQ(local.dGameEntity.CountForAutoPlay, 110);
    controller.addAutoPlayCount(BONUS::NONE);
    EXPECT_EQ(local.dGameEntity.CountForAutoPlay, 110);

    // This counts the additions and not the games they bring, so one call leaves 1.
    controller.addRemainingGameAddCount();
    EXPECT_EQ(local.dGameEntity.RemainingAddCount, 1);
}

// --- loading the player -----------------------------------------------------------

TEST_F(RecordKeeping, HistoryCountsThisPlayInMemoryOnly) {
    db.exec("UPDATE D_History SET PlayGameCount = 6;");
    loadPlayer();
    // The stored 6 becomes 7 in memory while the row keeps 6. The higher count reaches the row
    // when updateHisttory runs at the end of the play.
    EXPECT_EQ(local.dHistoryEntity.PlayGameCount, 7);
    EXPECT_EQ(value("SELECT PlayGameCount FROM D_History WHERE Idx = 1"), 6);
    EXPECT_EQ(local.dSettingEntity.Idx, 1);
    EXPECT_EQ(local.dSettingEntity.ChangeRate, value("SELECT ChangeRate FROM D_Setting"));
    EXPECT_EQ(local.mSystemEntity.MenuA_OpenFlg, value("SELECT MenuA_OpenFlg FROM M_System"));
}

// Both calls need the row: the first to load it, the second to add to it. Without it each logs its
// own message, the count of 9 is neither cleared nor raised, and no row is made in its place.
TEST_F(RecordKeeping, MissingHistoryIsLoggedAndKeepsWhatWasLoaded) {
    db.exec("DELETE FROM D_History;");
    local.dHistoryEntity.PlayGameCount = 9;
    LogCapture log;
    controller.setDHistoryData();
    controller.updateHisttory(1, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(local.dHistoryEntity.PlayGameCount, 9);
    EXPECT_TRUE(log.contains("DHistoryのデータ取得に失敗しました"));
    EXPECT_TRUE(log.contains("Historyデータの取得に失敗しました"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM D_History"), 0);
}

// getChangeRate follows the table with no load in between: it gives 56 right after the update and
// 70 as soon as the row is gone.
TEST_F(RecordKeeping, ChangeRateFallsBackToSeventyWithoutTheSettingsRow) {
    db.exec("UPDATE D_Setting SET ChangeRate = 56;");
    EXPECT_EQ(controller.getChangeRate(), 56);
    db.exec("DELETE FROM D_Setting;");
    EXPECT_EQ(controller.getChangeRate(), 70);
    controller.setDSettingData();
    // The loaded row has index 1, so an index still at 0 shows that the entity was left as
    // constructed.
    EXPECT_EQ(local.dSettingEntity.Idx, 0) << "nothing loaded";
}

// --- the end of a play ------------------------------------------------------------

TEST_F(RecordKeeping, HistoryAddsThePlayAndKeepsTheBestsOnATie) {
    db.exec(
        "UPDATE D_History SET PlayGameCount = 2, TotalGameCount = 1000, TotalBigBonus = 5, "
        "TotalRegBonus = 4, TotalGetMedalCount = 3000, MaxGetMedal = 500, "
        "MaxNoBonusGameCount = 800, MaxComboCount = 3, ViewAdMovieCount = 1;");
    // Totals are added to the stored row, but these two counts are copied from memory. That is why
    // PlayGameCount still reads 3 after three updates, since writing the same number again changes
    // nothing.
    local.dHistoryEntity.PlayGameCount = 3;
    local.dHistoryEntity.ViewAdMovieCount = 2;
    struct Case {
        int medalDiff, hamari, combo;
        int bestMedal, bestHamari, bestCombo;
    };
    // Each play adds itself; the bests move only when beaten.
    const Case cases[] = {
        {500, 800, 3, 500, 800, 3}, {499, 100, 1, 500, 800, 3}, {501, 801, 4, 501, 801, 4}};
    int play = 0;
    for (const Case& c : cases) {
        ++play;
        // Mind the order of the arguments: combo comes before hamari, the reverse of the fields in
        // Case. The fourth value competes for MaxGetMedal, whereas the fifth, 700, is added to
        // TotalGetMedalCount.
        controller.updateHisttory(100, 2, 1, c.medalDiff, 700, c.combo, c.hamari);
        EXPECT_EQ(value("SELECT MaxGetMedal FROM D_History"), c.bestMedal);
        EXPECT_EQ(value("SELECT MaxNoBonusGameCount FROM D_History"), c.bestHamari);
        EXPECT_EQ(value("SELECT MaxComboCount FROM D_History"), c.bestCombo);
        EXPECT_EQ(value("SELECT TotalGameCount FROM D_History"), 1000 + 100 * play);
        EXPECT_EQ(value("SELECT TotalBigBonus FROM D_History"), 5 + 2 * play);
        EXPECT_EQ(value("SELECT TotalRegBonus FROM D_History"), 4 + play);
        EXPECT_EQ(value("SELECT TotalGetMedalCount FROM D_History"), 3000 + 700 * play);
    }
    EXPECT_EQ(value("SELECT PlayGameCount FROM D_History"), 3);
    EXPECT_EQ(value("SELECT ViewAdMovieCount FROM D_History"), 2);
}

TEST_F(RecordKeeping, HighSettingPointsAndGoldGoToTheStandingRow) {
    struct Case {
        int games, points;
    };
    // One point for each full hundred games with the rest dropped, so 1999 games give 19.
    for (const Case c : {Case{0, 0}, Case{99, 0}, Case{100, 1}, Case{250, 2}, Case{1999, 19}}) {
        EXPECT_EQ(controller.getSetteiHighPoint(c.games), c.points) << c.games;
    }
    // The 2 is added to the 5 held in memory, and the sum of 7 is what row 1 receives.
    local.dGameEntity.SetteiHighPoint = 5;
    controller.updateSetteiHighPoint(2);
    EXPECT_EQ(value("SELECT SetteiHighPoint FROM D_Game WHERE Idx = 1"), 7);
    controller.updateCurrentGold(4321);
    EXPECT_EQ(value("SELECT CurrentGold FROM D_Game WHERE Idx = 1"), 4321);
    // Row 0 is the template, so gold won in a play must not reach it.
    EXPECT_EQ(value("SELECT CurrentGold FROM D_Game WHERE Idx = 0"), 0);
}

// A mission already merged counts too: a play left and continued has its
// missions merged at the title that continued it, before its settlement.
TEST_F(RecordKeeping, MissionMenuOpensOnceAnAchievementWaits) {
    struct Case {
        int menuOpen;
        bool achievement;
        bool merged;
        bool opens;
    };
    for (const Case c :
         {Case{0, false, false, false}, Case{0, true, false, true}, Case{1, true, false, false},
          Case{0, false, true, true}, Case{1, false, true, false}}) {
        db.exec(
            "DELETE FROM D_Achievement; UPDATE M_Achievement SET CompleteFlg = 0;" +
            std::string(c.achievement ? "INSERT INTO D_Achievement VALUES (3,2024,1,1,0,0,0);"
                                      : "") +
            (c.merged ? "UPDATE M_Achievement SET CompleteFlg = 1 WHERE AchievementNo = 1;" : ""));
        local.mSystemEntity.MenuB_OpenFlg = c.menuOpen;
        EXPECT_EQ(controller.chackDAchievementExist(), c.achievement);
        EXPECT_EQ(controller.checkOpenMissionMenu(), c.opens)
            << c.menuOpen << c.achievement << c.merged;
    }
}

// PlayGameCount includes the play that loading has just counted, so 3 means two plays before this
// one. With the menu already open the answer is false at any of these counts.
TEST_F(RecordKeeping, HistoryMenuOpensAfterTheSecondPlay) {
    struct Case {
        int menuOpen, plays;
        bool opens;
    };
    for (const Case c : {Case{0, 3, true}, Case{0, 2, false}, Case{1, 5, false}}) {
        local.mSystemEntity.MenuC_OpenFlg = c.menuOpen;
        local.dHistoryEntity.PlayGameCount = c.plays;
        EXPECT_EQ(controller.checkOpenHistoryMenu(), c.opens) << c.menuOpen << " " << c.plays;
    }
}

TEST_F(RecordKeeping, FeaturesOpenWithTheirBoughtServices) {
    struct Case {
        const char* rows;
        bool settei;
        bool budo;
    };
    // The last column marks a service as bought. For service 7 the second row is enough even
    // though the first is not bought; service 9 looks at its first row alone, so buying only the
    // second leaves the counter closed.
    const Case cases[] = {
        {"", false, false},
        {"INSERT INTO M_Service VALUES (7,1,7,0,1,100,0);"
         "INSERT INTO M_Service VALUES (9,1,9,0,1,100,0);",
         false, false},
        {"INSERT INTO M_Service VALUES (7,1,7,0,1,100,0);"
         "INSERT INTO M_Service VALUES (7,2,7,0,1,100,1);"
         "INSERT INTO M_Service VALUES (9,1,9,0,1,100,1);",
         true, true},
        // Only the first grape counter row decides.
        {"INSERT INTO M_Service VALUES (9,1,9,0,1,100,0);"
         "INSERT INTO M_Service VALUES (9,2,9,0,1,100,1);",
         false, false},
    };
    for (const Case& c : cases) {
        db.exec(std::string("DELETE FROM M_Service;") + c.rows);
        EXPECT_EQ(controller.checkOpenSettei(), c.settei) << c.rows;
        EXPECT_EQ(controller.checkBudoCountIsOpen(), c.budo) << c.rows;
    }
}

// The fifth column is the amount a bought service adds. Medals are 500 + 100 = 600, as the 200 is
// not bought, and games are 1000 + 30 + 40 = 1070. The bought service 2 with its 1000 belongs to
// neither sum.
TEST_F(RecordKeeping, StartValuesAddOnlyOwnedServicesOfTheirType) {
    db.exec(
        "INSERT INTO M_Service VALUES (1,1,1,0,100,3000,1);"
        "INSERT INTO M_Service VALUES (1,2,1,0,200,6000,0);"
        "INSERT INTO M_Service VALUES (8,1,8,0,30,3000,1);"
        "INSERT INTO M_Service VALUES (8,2,8,0,40,3000,1);"
        "INSERT INTO M_Service VALUES (2,1,2,0,1000,3000,1);");
    EXPECT_EQ(controller.getStartMedal(500), 600);
    EXPECT_EQ(controller.getStartRemainingGameCount(1000), 1070);
}

}  // namespace
}  // namespace lumora
