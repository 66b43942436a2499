// The settlement killed (SIGKILL) at each row it writes and just before its
// commit: the file the next start finds is sound and holds the play either
// wholly settled (gold, history, past play, missions, bests) or still saved
// and untouched, never a part of it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "dbaccess/SharedConnection.h"
#include "main/MainDataController.h"
#include "main/Settlement.h"
#include "support/TestDatabase.h"
#include "util/AchievementCheckUtil.h"

namespace lumora {
namespace {

using test::TestDatabase;

// A saved play of 350 games, 700 medals up, with a chain, a long run and a
// first bonus: every kind of best, a mission of the lifetime medals and the
// missions menu opened, on a player with 1000 gold and one best already.
void seedPlayer(const TestDatabase& db) {
    db.exec(
        "CREATE TEMP TABLE t AS SELECT * FROM D_Game WHERE Idx = 0;"
        "UPDATE t SET Idx = 1, CurrentGold = 1000; INSERT INTO D_Game SELECT * FROM t;"
        "UPDATE t SET Idx = 2, CurrentMedal = 1200, TotalGameCount = 350, BigBonusCount = 2,"
        " RegBonusCount = 1, ComboCountCurrentMax = 2, NoBonusGameCurrentMax = 180, Settei = 5;"
        "INSERT INTO D_Game SELECT * FROM t;"
        "INSERT INTO D_BonusHistory VALUES (1, 1, 40), (2, 1, 30), (3, 2, 60);"
        "DELETE FROM M_Achievement; INSERT INTO M_Achievement VALUES"
        " (1, 1, 6, 1000, 0, 0, 1900, 1, 1, 0, 0, 0);"
        "UPDATE M_Service SET OpenFlg = 1 WHERE ServiceType = 7 AND ServicePrice >= 0;"
        "UPDATE M_System SET MenuB_OpenFlg = 0, ReviewFlg = 1;"
        "INSERT INTO D_PersonalRecord VALUES (3, 400, 0, 0, 0, 0);");
}

// Everything the settlement writes, as one text.
std::string stored(const TestDatabase& db) {
    return db.scalarText(
        "SELECT (SELECT COUNT(*) FROM D_Game WHERE Idx = 2) || '/' ||"
        " (SELECT CurrentGold || ',' || SetteiHighPoint FROM D_Game WHERE Idx = 1) || '/' ||"
        " (SELECT TotalGameCount || ',' || MaxGetMedal FROM D_History WHERE Idx = 1) || '/' ||"
        " (SELECT COUNT(*) FROM D_PlayRecord) || ',' || (SELECT COUNT(*) FROM D_PlayRecordGraph)"
        " || '/' || (SELECT MenuB_OpenFlg FROM M_System) || '/' ||"
        " (SELECT COUNT(*) FROM D_Achievement) || ',' ||"
        " (SELECT CompleteFlg FROM M_Achievement WHERE AchievementNo = 1) || '/' ||"
        " (SELECT group_concat(RecordType || ':' || RecordValue, ' ') FROM"
        "  (SELECT * FROM D_PersonalRecord ORDER BY RecordType))");
}

int writesUntilKill = 0;

void killAtTheLastWrite() {
    if (--writesUntilKill == 0) {
        std::raise(SIGKILL);
    }
}

// In the child: continues the saved play and settles it, killed at the
// `killAt`-th row write or at the commit after the last one.
[[noreturn]] void settleInChild(const TestDatabase& db, int killAt) {
    GlobalData global;
    LocalData local;
    MainDataController controller{local, global};
    AchievementCheckUtil checker;
    controller.setDSettingData();
    controller.setMSystemData();
    controller.setDHistoryData();
    controller.setDGameData(true);
    controller.setBonusHistory();
    sqlite3* connection = SharedConnection::to(db.workingPath()).get();
    writesUntilKill = killAt;
    sqlite3_update_hook(
        connection,
        [](void*, int, const char*, const char*, sqlite3_int64) { killAtTheLastWrite(); }, nullptr);
    sqlite3_commit_hook(
        connection,
        [](void*) {
            killAtTheLastWrite();
            return 0;
        },
        nullptr);
    const bool written = Settlement(local, controller, checker).settle(false).written;
    _exit(written ? 0 : 3);
}

TEST(SettlementKilled, AtEveryWriteTheFileHoldsAllOfItOrNone) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "a page has no process of its own to kill";
#endif
    std::string before;
    std::string after;
    int kills = 0;
    for (int killAt = 1; killAt < 500 && after.empty(); ++killAt) {
        SCOPED_TRACE("killed at write " + std::to_string(killAt));
        TestDatabase db;
        seedPlayer(db);
        before = stored(db);
        // The child opens its own connection; none is carried over the fork.
        SharedConnection::close();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            settleInChild(db, killAt);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_EQ(db.scalarText("PRAGMA integrity_check"), "ok");
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
            ++kills;
            EXPECT_EQ(stored(db), before);
            continue;
        }
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        after = stored(db);
    }
    // The settled play: gold for 700 medals at 7 a hundred, three points,
    // the past play with its graph, the mission merged, and the bests it beat.
    EXPECT_EQ(after, "0/11000,3/350,700/1,1/1/0,1/1:700 2:2 3:400 4:5 5:40");
    EXPECT_GT(kills, 10) << "every write of the settlement was a place to kill it";
}

}  // namespace
}  // namespace lumora
