// Bringing a player's file of the first release up to the packaged version:
// everything the player owns survives, master rows come from the package,
// and a failed upgrade leaves the file byte for byte as it was.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/LocalClock.h"
#include "dbaccess/DatabaseUpgrade.h"
#include "support/LogCapture.h"
#include "support/TestDatabase.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using OUTCOME = DatabaseUpgradeReport::OUTCOME;

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fixture is a file the first release wrote: gold, a bought level,
// collected missions and a saved play with its bonus history.
class UpgradeFromReleaseOne : public ::testing::Test {
  protected:
    UpgradeFromReleaseOne() {
        fs::copy_file(LUMORA_TEST_SOURCE_DIR "/tests/fixtures/release1_player.sqlite",
                      db.workingPath());
    }

    DatabaseUpgradeReport upgrade() const {
        return upgradeDatabase(db.workingPath(), db.assetDir() / "LUMORA.sqlite");
    }

    // Every row of a query as one text, to compare tables before and after.
    static std::string rowsOf(const std::string& select) {
        const auto from = select.find(" FROM ");
        return "SELECT group_concat(r, '|') FROM (SELECT " + select.substr(0, from) + " AS r" +
               select.substr(from) + ")";
    }
    std::string dump(const std::string& select) const { return db.scalarText(rowsOf(select)); }
    std::string packaged(const std::string& select) const {
        return test::TestDatabase::scalarTextIn(db.assetDir() / "LUMORA.sqlite", rowsOf(select));
    }

    long long packagedVersion() const { return std::stoll(packaged("DbVersion FROM M_System")); }

    test::TestDatabase db;
};

// Player rows and the player's state in master tables, as text.
const std::vector<std::string> kPlayerState = {
    "Idx || ',' || CurrentGold || ',' || TotalGameCount || ',' || CurrentMedal || ',' || "
    "MedalInCount || ',' || MedalOutCount || ',' || BigBonusCount || ',' || Settei FROM D_Game "
    "ORDER BY Idx",
    "HistoryNum || ',' || BonusType || ',' || GameCount FROM D_BonusHistory ORDER BY 1",
    "PlayGameCount || ',' || TotalGameCount || ',' || TotalGetMedalCount FROM D_History",
    "SetteiLevel || ',' || ChangeRate || ',' || TapScreenPlay FROM D_Setting",
    "AchievementNo || ',' || CompleteYear FROM D_Achievement ORDER BY AchievementNo",
    "ServiceNo || ',' || ServiceSubNo FROM M_Service WHERE OpenFlg = 1 ORDER BY 1",
    // The first release's missions, 1 to 43; later ones are judged anew.
    "AchievementNo || ',' || ReceivedReward || ',' || CompleteFlg || ',' || CompleteYear || ',' "
    "|| CompleteSec FROM M_Achievement WHERE (CompleteFlg = 1 OR ReceivedReward = 1) AND "
    "AchievementNo <= 43 ORDER BY AchievementNo",
    "TutorialComplete || ',' || ReviewFlg || ',' || MenuA_OpenFlg || ',' || MenuB_OpenFlg || "
    "',' || MenuC_OpenFlg || ',' || AdHiddenFlg FROM M_System",
};

TEST_F(UpgradeFromReleaseOne, KeepsEveryPlayerValueAndRefreshesMasterRows) {
    // The player's state in M_System the fixture's play did not reach, and
    // master rows as an older release might have shipped them.
    db.exec(
        "UPDATE M_System SET TutorialComplete = 1, ReviewFlg = 1, AdHiddenFlg = 1;"
        "UPDATE M_Service SET ServicePrice = 1 WHERE ServiceNo = 1;"
        "UPDATE M_Alert SET AlertText = 'old text';"
        "DELETE FROM M_AchievementNm WHERE AchievementNo = 43;");
    std::vector<std::string> before;
    for (const std::string& query : kPlayerState) {
        before.push_back(dump(query));
    }
    ASSERT_NE(before[0].find("2,2100,232"), std::string::npos) << "the saved play is there";

    const DatabaseUpgradeReport report = upgrade();

    ASSERT_EQ(report.outcome, OUTCOME::UPGRADED) << report.reason;
    EXPECT_EQ(report.fromVersion, 1);
    EXPECT_EQ(report.toVersion, packagedVersion());
    for (std::size_t i = 0; i < kPlayerState.size(); ++i) {
        EXPECT_EQ(dump(kPlayerState[i]), before[i]) << kPlayerState[i];
    }
    EXPECT_EQ(db.scalar("SELECT DbVersion FROM M_System"), packagedVersion());
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM D_SlumpGraph"), 0);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM D_PlayRecord"), 0);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM D_PlayRecordGraph"), 0);
    // Master rows, the kept columns aside, are the packaged ones.
    for (const char* query :
         {"ServiceNo || ServiceSubNo || ServicePrice || ServiceValue FROM M_Service ORDER BY 1",
          "AlertType || AlertText FROM M_Alert ORDER BY AlertType",
          "AchievementNo || AchievementNm FROM M_AchievementNm ORDER BY 1",
          "ReelNo || KoyakuIdx || Koyaku FROM M_Reel ORDER BY 1"}) {
        EXPECT_EQ(dump(query), packaged(query)) << query;
    }
    // The backup holds the file as it was.
    ASSERT_TRUE(fs::exists(report.backupPath));
    EXPECT_EQ(report.backupPath.filename(), "LUMORA.sqlite.v1.bak");
    const auto inBackup = [&](const std::string& select) {
        return test::TestDatabase::scalarTextIn(report.backupPath, rowsOf(select));
    };
    EXPECT_EQ(inBackup("DbVersion FROM M_System"), "1");
    EXPECT_EQ(inBackup("DISTINCT AlertText FROM M_Alert"), "old text");
    for (std::size_t i = 0; i < kPlayerState.size(); ++i) {
        EXPECT_EQ(inBackup(kPlayerState[i]), before[i]) << kPlayerState[i];
    }
}

// The first release sold three video levels (4 or more, 5 or more, 6); now
// there is one (6) and row 2 is the sold-out row.
TEST_F(UpgradeFromReleaseOne, ALevelBoughtPastAShortenedLineLeavesItComplete) {
    db.exec("UPDATE M_Service SET OpenFlg = 1 WHERE ServiceNo = 5 AND ServicePrice >= 0;");
    ASSERT_EQ(db.scalar("SELECT COUNT(*) FROM M_Service WHERE ServiceNo = 5 AND OpenFlg = 1"), 3);

    ASSERT_EQ(upgrade().outcome, OUTCOME::UPGRADED);

    EXPECT_EQ(dump("ServiceSubNo || ':' || ServicePrice || ':' || OpenFlg FROM M_Service "
                   "WHERE ServiceNo = 5 ORDER BY ServiceSubNo"),
              "1:60000:1|2:-1:0");
}

// Each owned old level is matched by what it guaranteed after a video: only
// the 40,000 level (setting 6) reaches the one level sold now; a video
// guarantees 4 or more without any purchase.
TEST_F(UpgradeFromReleaseOne, TheVideoLineIsCarriedOverByWhatItsLevelsGave) {
    const struct {
        const char* ownedLevels;
        int newLevelOwned;
        int refund;
    } cases[] = {
        {"", 0, 0},
        {"1", 0, 8000},
        {"1, 2", 0, 8000 + 25000},
        {"1, 2, 3", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("owned levels: ") + c.ownedLevels);
        test::TestDatabase fresh;
        fs::copy_file(LUMORA_TEST_SOURCE_DIR "/tests/fixtures/release1_player.sqlite",
                      fresh.workingPath());
        fresh.exec(std::string("UPDATE M_Service SET OpenFlg = ServiceSubNo IN (") + c.ownedLevels +
                   ") WHERE ServiceNo = 5;");

        const DatabaseUpgradeReport report =
            upgradeDatabase(fresh.workingPath(), fresh.assetDir() / "LUMORA.sqlite");

        ASSERT_EQ(report.outcome, OUTCOME::UPGRADED) << report.reason;
        EXPECT_EQ(fresh.scalar("SELECT OpenFlg FROM M_Service WHERE ServiceNo = 5 AND "
                               "ServiceSubNo = 1"),
                  c.newLevelOwned);
        EXPECT_EQ(fresh.scalar("SELECT COUNT(*) FROM M_Service WHERE ServiceNo = 5 AND "
                               "ServicePrice < 0 AND OpenFlg <> 0"),
                  0);
        EXPECT_EQ(report.refundedGold, c.refund);
        EXPECT_EQ(fresh.scalar("SELECT CurrentGold FROM D_Game WHERE Idx = 1"), 2100 + c.refund);
        // The saved play's settlement writes back the gold it started from
        // plus its winnings: the refund must be in it too, or it is lost.
        EXPECT_EQ(fresh.scalar("SELECT CurrentGold FROM D_Game WHERE Idx = 2"), 2100 + c.refund);
    }
}

// A mission added by the upgrade whose value the player's figures (the
// lifetime history and the saved play, as the checks during play count
// them) have reached is completed with its reward waiting; others stay open.
TEST_F(UpgradeFromReleaseOne, NewMissionsAlreadyPassedAreCompletedWithTheirRewardWaiting) {
    const char* const start =
        "UPDATE D_History SET PlayGameCount = 1, TotalBigBonus = 0, TotalRegBonus = 0, "
        "TotalGameCount = 0, TotalGetMedalCount = 0, ViewAdMovieCount = 0;"
        "UPDATE D_Game SET BigBonusCount = 0, RegBonusCount = 0, TotalGameCount = 0 "
        "WHERE Idx = 2;";
    const struct {
        const char* figures;
        const char* completed;  // new missions completed, by number
    } cases[] = {
        {"", ""},
        {"UPDATE D_History SET PlayGameCount = 3;", "44|45"},
        {"UPDATE D_History SET TotalBigBonus = 3, TotalRegBonus = 1;"
         "UPDATE D_Game SET BigBonusCount = 1 WHERE Idx = 2;",
         "52"},
        {"UPDATE D_History SET TotalGameCount = 119000;"
         "UPDATE D_Game SET TotalGameCount = 1000 WHERE Idx = 2;",
         "186"},
        {"UPDATE D_History SET TotalGetMedalCount = 199999;", "191"},
        {"DELETE FROM D_Game WHERE Idx = 2; UPDATE D_History SET TotalRegBonus = 4;", ""},
    };
    setLocalClock([] { return LocalDateTime{2027, 1, 2, 3, 4, 5}; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.figures);
        test::TestDatabase fresh;
        fs::copy_file(LUMORA_TEST_SOURCE_DIR "/tests/fixtures/release1_player.sqlite",
                      fresh.workingPath());
        fresh.exec(std::string(start) + c.figures);

        const DatabaseUpgradeReport report =
            upgradeDatabase(fresh.workingPath(), fresh.assetDir() / "LUMORA.sqlite");

        ASSERT_EQ(report.outcome, OUTCOME::UPGRADED) << report.reason;
        const std::string completed = fresh.scalarText(
            "SELECT group_concat(AchievementNo, '|') FROM (SELECT AchievementNo FROM "
            "M_Achievement WHERE AchievementNo > 43 AND CompleteFlg <> 0 ORDER BY 1)");
        EXPECT_EQ(completed, c.completed);
        EXPECT_EQ(report.missionsCompleted,
                  fresh.scalar("SELECT COUNT(*) FROM M_Achievement WHERE AchievementNo > 43 "
                               "AND CompleteFlg <> 0"));
        EXPECT_EQ(fresh.scalar("SELECT COUNT(*) FROM M_Achievement WHERE AchievementNo > 43 AND "
                               "CompleteFlg = 1 AND (ReceivedReward <> 0 OR CompleteYear <> 2027 "
                               "OR CompleteSec <> 5)"),
                  0);
    }
    setLocalClock({});
}

// A veteran of the first release: 50 plays, 300 bonuses, every line bought
// to the end but the video line, where only the cheapest level is owned.
TEST(UpgradeFromReleaseOneVeteran, OwnsWhatItPaidForAndCanCompleteEveryOpenMission) {
    test::TestDatabase db;
    fs::copy_file(LUMORA_TEST_SOURCE_DIR "/tests/fixtures/release1_veteran.sqlite",
                  db.workingPath());
    const auto rows = [&](const std::string& select) {
        return db.scalarText("SELECT group_concat(r, ' ') FROM (SELECT " + select + ")");
    };
    const std::string ownedBefore = rows(
        "ServiceNo || ':' || ServiceSubNo AS r FROM M_Service WHERE OpenFlg <> 0 AND "
        "ServiceNo <> 5 ORDER BY ServiceNo, ServiceSubNo");
    const std::string missionsBefore = rows(
        "AchievementNo || ':' || CompleteFlg || ReceivedReward AS r FROM M_Achievement "
        "ORDER BY AchievementNo");

    const DatabaseUpgradeReport report =
        upgradeDatabase(db.workingPath(), db.assetDir() / "LUMORA.sqlite");

    ASSERT_EQ(report.outcome, OUTCOME::UPGRADED) << report.reason;
    // Every other line of the release stays bought to the end; its sold-out
    // row is what the shop shows. The cabinet looks came later: all for sale.
    EXPECT_EQ(rows("ServiceNo || ':' || ServiceSubNo AS r FROM M_Service WHERE OpenFlg <> 0 AND "
                   "ServiceNo <> 5 ORDER BY ServiceNo, ServiceSubNo"),
              ownedBefore);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM M_Service WHERE ServiceNo <> 5 AND OpenFlg = 0 AND "
                        "ServicePrice >= 0 AND ServiceType <> 10"),
              0);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM M_Service WHERE ServiceType = 10 AND OpenFlg = 0 "
                        "AND ServicePrice >= 0"),
              4);
    // "Setting 4 or more" is what a video gives anyone now: its price comes
    // back and the 60,000 level is still to buy.
    EXPECT_EQ(db.scalar("SELECT OpenFlg FROM M_Service WHERE ServiceNo = 5 AND ServiceSubNo = 1"),
              0);
    EXPECT_EQ(report.refundedGold, 8000);
    EXPECT_EQ(db.scalar("SELECT CurrentGold FROM D_Game WHERE Idx = 1"), 5000 + 8000);
    // The first release's missions keep their state: mission 5 (100 plays)
    // and 11 (500 bonuses) are still open.
    EXPECT_EQ(rows("AchievementNo || ':' || CompleteFlg || ReceivedReward AS r FROM "
                   "M_Achievement WHERE AchievementNo <= 43 ORDER BY AchievementNo"),
              missionsBefore);
    // Plays 2 to 9 and bonus totals 5 to 290: 44 new missions, 44,000 gold
    // waiting in the missions menu.
    EXPECT_EQ(report.missionsCompleted, 44);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM M_Achievement WHERE CompleteFlg = 1 AND "
                        "ReceivedReward = 0"),
              44);
    EXPECT_EQ(db.scalar("SELECT SUM(AchievementRank) * 1000 FROM M_Achievement WHERE "
                        "CompleteFlg = 1 AND ReceivedReward = 0 AND AchievementRank < 6"),
              44000);
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM M_Achievement WHERE CompleteFlg = 0 AND "
                        "((AchievementType = 1 AND AchievementValue <= 50) OR "
                        "(AchievementType = 3 AND AchievementValue <= 300))"),
              0);
    // 32 missions of the first release and 44 new ones count towards the
    // completion rate (17 % of 425).
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM M_Achievement WHERE CompleteFlg <> 0"), 32 + 44);
    // What is left can still be reached: every open mission of the types
    // counted on equality lies above the veteran's figures.
    EXPECT_EQ(db.scalar("SELECT MIN(AchievementValue) FROM M_Achievement WHERE CompleteFlg = 0 "
                        "AND AchievementType = 1"),
              100);
    EXPECT_EQ(db.scalar("SELECT MIN(AchievementValue) FROM M_Achievement WHERE CompleteFlg = 0 "
                        "AND AchievementType = 3"),
              310);
}

TEST_F(UpgradeFromReleaseOne, RunsOnceAndLeavesACurrentFileAlone) {
    ASSERT_EQ(upgrade().outcome, OUTCOME::UPGRADED);
    fs::remove(db.workingPath().string() + ".v1.bak");
    const std::string upgraded = bytesOf(db.workingPath());

    const DatabaseUpgradeReport again = upgrade();

    EXPECT_EQ(again.outcome, OUTCOME::NONE);
    EXPECT_TRUE(bytesOf(db.workingPath()) == upgraded);
    EXPECT_FALSE(fs::exists(db.workingPath().string() + ".v1.bak"));
}

// The packaged file is only read: another process writing it (another
// player's upgrade, a parallel test) does not hold the upgrade up, and a path
// with characters a URI escapes is found.
TEST_F(UpgradeFromReleaseOne, ReadsThePackagedFileWhileAnotherProcessHoldsItsWriteLock) {
    const fs::path folder = db.assetDir() / "odd %3F name?#";
    fs::create_directories(folder);
    const fs::path packagedCopy = folder / "LUMORA.sqlite";
    fs::copy_file(db.assetDir() / "LUMORA.sqlite", packagedCopy);
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(packagedCopy.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    const DatabaseUpgradeReport report = upgradeDatabase(db.workingPath(), packagedCopy);

    sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    EXPECT_EQ(report.outcome, OUTCOME::UPGRADED) << report.reason;
    EXPECT_EQ(db.scalar("SELECT DbVersion FROM M_System"),
              std::stoll(test::TestDatabase::scalarTextIn(packagedCopy,
                                                          "SELECT DbVersion FROM M_System")));
}

TEST_F(UpgradeFromReleaseOne, AWriteRefusedHalfWayLeavesTheFileAsItWas) {
    // M_Alert is refreshed after the new tables are made and other master
    // tables are refreshed, so the refusal comes half-way.
    db.exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON M_Alert "
        "BEGIN SELECT RAISE(ABORT, 'write refused'); END;");
    const std::string before = bytesOf(db.workingPath());
    test::LogCapture log;

    const DatabaseUpgradeReport report = upgrade();

    EXPECT_EQ(report.outcome, OUTCOME::FAILED);
    EXPECT_NE(report.reason.find("write refused"), std::string::npos) << report.reason;
    EXPECT_TRUE(bytesOf(db.workingPath()) == before);
    EXPECT_FALSE(fs::exists(db.workingPath().string() + "-journal"));
    EXPECT_TRUE(log.contains("left as it was"));
}

// A file of the release before this one, the desktop's quit question not yet
// among its alerts: the upgrade brings the new row and keeps what the player bought.
TEST(DatabaseUpgrade, AFileOfTheReleaseBeforeGainsTheNewAlert) {
    test::TestDatabase db;
    db.exec(
        "UPDATE M_System SET DbVersion = 4, TutorialComplete = 1, AdHiddenFlg = 1;"
        "DELETE FROM M_Alert WHERE AlertType = 12;");

    const DatabaseUpgradeReport report =
        upgradeDatabase(db.workingPath(), db.assetDir() / "LUMORA.sqlite");

    ASSERT_EQ(report.outcome, OUTCOME::UPGRADED) << report.reason;
    EXPECT_EQ(report.fromVersion, 4);
    EXPECT_EQ(db.scalarText("SELECT AlertText FROM M_Alert WHERE AlertType = 12"),
              "ゲームを終了しますか？");
    EXPECT_EQ(db.scalar("SELECT AdHiddenFlg FROM M_System"), 1);
    EXPECT_EQ(db.scalar("SELECT TutorialComplete FROM M_System"), 1) << "the first lamp's help";
}

// A file of the release before the cabinet looks: the shop gains the looks
// line, none of it owned, and what the player bought and chose is kept.
TEST(DatabaseUpgrade, AFileWithoutTheLooksGainsTheLineAndKeepsItsPurchases) {
    test::TestDatabase db;
    db.exec(
        "UPDATE M_System SET DbVersion = 6;"
        "DELETE FROM M_Service WHERE ServiceNo = 10;"
        "DELETE FROM M_ServiceNm WHERE ServiceNo = 10;"
        "UPDATE M_Service SET OpenFlg = 1 WHERE ServiceNo = 4 AND ServiceSubNo <= 2;"
        "UPDATE D_Setting SET SetteiLevel = 3, LampDesign = 2 WHERE Idx = 1;");

    const DatabaseUpgradeReport report =
        upgradeDatabase(db.workingPath(), db.assetDir() / "LUMORA.sqlite");

    ASSERT_EQ(report.outcome, OUTCOME::UPGRADED) << report.reason;
    EXPECT_EQ(report.fromVersion, 6);
    EXPECT_EQ(report.refundedGold, 0);
    EXPECT_EQ(
        db.scalarText("SELECT group_concat(ServiceValue || ':' || OpenFlg, ',') FROM "
                      "(SELECT * FROM M_Service WHERE ServiceType = 10 ORDER BY ServiceSubNo)"),
        "2:0,3:0,4:0,5:0,0:0");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM M_ServiceNm WHERE ServiceNo = 10"), 5);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM M_Service WHERE ServiceNo = 4 AND OpenFlg = 1"), 2);
    EXPECT_EQ(db.scalarText("SELECT SetteiLevel || ',' || LampDesign || ',' || BackGroundDesign "
                            "FROM D_Setting WHERE Idx = 1"),
              "3,2,1");
}

TEST(DatabaseUpgrade, DamagedOrMissingFiles) {
    test::TestDatabase db;
    const fs::path packaged = db.assetDir() / "LUMORA.sqlite";
    // Nothing to upgrade before the first start provisions the file.
    EXPECT_EQ(upgradeDatabase(db.workingPath(), packaged).outcome, OUTCOME::NONE);

    std::ofstream(db.workingPath()) << "this is not a database";
    const DatabaseUpgradeReport damaged = upgradeDatabase(db.workingPath(), packaged);
    EXPECT_EQ(damaged.outcome, OUTCOME::FAILED);
    EXPECT_EQ(bytesOf(db.workingPath()), "this is not a database");
}

// A player file of the release before the personal records gains them from
// what it holds: the past plays give the most medals and the highest revealed
// setting with their play and date, the lifetime totals what no past play
// shows, undated; the unsettled saved play counts for nothing yet.
TEST(UpgradeFromReleaseFive, SeedsThePersonalRecordsFromThePlayersHistory) {
    const auto bests = [](const test::TestDatabase& db) {
        return db.scalarText(
            "SELECT group_concat(r, ' | ') FROM (SELECT RecordType || ':' || RecordValue || ' '"
            " || PlayNo || ' ' || RecordYear || '-' || RecordMonth || '-' || RecordDay AS r"
            " FROM D_PersonalRecord ORDER BY RecordType)");
    };
    struct Case {
        const char* fixture;
        const char* change;
        const char* bests;
    };
    const Case cases[] = {
        // Medals: 1840 in plays 3 and 7, the earlier kept; setting 6 of play 1
        // was never shown, so 5 of play 6 is the highest seen.
        {"release5_player.sqlite", "",
         "1:1840 3 2026-11-23 | 2:6 0 0-0-0 | 3:812 0 0-0-0 | 4:5 6 2026-12-2"},
        // A best from before the past plays were kept is larger than theirs.
        {"release5_player.sqlite", "UPDATE D_History SET MaxGetMedal = 2300;",
         "1:2300 0 0-0-0 | 2:6 0 0-0-0 | 3:812 0 0-0-0 | 4:5 6 2026-12-2"},
        // Nothing won, no past plays: nothing to seed.
        {"release5_player.sqlite",
         "DELETE FROM D_PlayRecord; UPDATE D_History SET MaxGetMedal = 0, MaxComboCount = 0,"
         " MaxNoBonusGameCount = 0;",
         ""},
        // The first release kept no past plays at all.
        {"release1_veteran.sqlite", "", "1:3100 0 0-0-0 | 2:6 0 0-0-0 | 3:910 0 0-0-0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " " + c.change);
        test::TestDatabase db;
        fs::copy_file(std::string(LUMORA_TEST_SOURCE_DIR "/tests/fixtures/") + c.fixture,
                      db.workingPath());
        db.exec(c.change);
        const std::string saved = db.scalarText(
            "SELECT CurrentGold || ',' || ComboCountCurrentMax FROM D_Game WHERE Idx = 2");

        const DatabaseUpgradeReport report =
            upgradeDatabase(db.workingPath(), db.assetDir() / "LUMORA.sqlite");

        ASSERT_EQ(report.outcome, OUTCOME::UPGRADED) << report.reason;
        EXPECT_EQ(bests(db), c.bests);
        EXPECT_EQ(report.recordsSeeded, db.scalar("SELECT COUNT(*) FROM D_PersonalRecord"));
        EXPECT_EQ(
            db.scalarText(
                "SELECT CurrentGold || ',' || ComboCountCurrentMax FROM D_Game WHERE Idx = 2"),
            saved);
    }
}

// Seeding happens once, when the table is made: a later upgrade of a file
// that has records leaves them, however its history reads.
TEST(UpgradeFromReleaseFive, RecordsAlreadyKeptAreLeftAsTheyAre) {
    test::TestDatabase db;
    db.exec(
        "INSERT INTO D_PersonalRecord VALUES (2, 3, 12, 2027, 1, 2);"
        "UPDATE D_History SET MaxComboCount = 6, MaxGetMedal = 900;"
        "UPDATE M_System SET DbVersion = DbVersion - 1;");

    const DatabaseUpgradeReport report =
        upgradeDatabase(db.workingPath(), db.assetDir() / "LUMORA.sqlite");

    ASSERT_EQ(report.outcome, OUTCOME::UPGRADED) << report.reason;
    EXPECT_EQ(report.recordsSeeded, 0);
    EXPECT_EQ(db.scalarText("SELECT group_concat(RecordType || ':' || RecordValue || ' ' || PlayNo)"
                            " FROM D_PersonalRecord"),
              "2:3 12");
}

}  // namespace
}  // namespace lumora
