// The process's one connection and the transactions made on it: writes of
// several access classes inside one scope land together or not at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "dbaccess/SharedConnection.h"
#include "dbaccess/SqliteDatabase.h"
#include "dbaccess/WriteTransaction.h"
#include "dbaccess/access/DGameAccess.h"
#include "dbaccess/access/DHistoryAccess.h"
#include "dbaccess/access/MSystemAccess.h"
#include "support/LogCapture.h"
#include "support/TestDatabase.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;
using test::TestDatabase;

// Gold of the template row, a history figure and a system flag: three tables.
std::string state(const TestDatabase& db) {
    return std::to_string(db.scalar("SELECT CurrentGold FROM D_Game WHERE Idx = 0")) + " " +
           std::to_string(db.scalar("SELECT TotalGameCount FROM D_History WHERE Idx = 1")) + " " +
           std::to_string(db.scalar("SELECT MenuB_OpenFlg FROM M_System"));
}

// The journal mode a fresh connection of its own finds the file in.
std::string journalMode(const fs::path& path) {
    sqlite3* raw = nullptr;
    std::string mode;
    if (sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(raw, "PRAGMA journal_mode;", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            mode = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(raw);
    return mode;
}

void writeAllThree() {
    DGameAccess().updateData(DGameAccess::CURRENT_GOLD, 0, 500);
    DHistoryAccess().updateData(DHistoryAccess::TOTAL_GANE_COUNT, 1, 77);
    MSystemAccess().updateData(MSystemAccess::MENU_B_OPEN_FLG, 1);
}

TEST(WriteTransaction, WritesOfEveryAccessClassLandAtCommitAndNotBefore) {
    TestDatabase db;
    const std::string before = state(db);
    WriteTransaction scope;
    writeAllThree();
    // Another connection sees nothing of an open transaction.
    EXPECT_EQ(state(db), before);

    EXPECT_TRUE(scope.commit());
    EXPECT_EQ(state(db), "500 77 1");
}

TEST(WriteTransaction, ATransactionLeftWithoutCommitWritesNothing) {
    TestDatabase db;
    const std::string before = state(db);
    {
        WriteTransaction outer;
        {
            WriteTransaction inner;
            writeAllThree();
            EXPECT_TRUE(inner.commit()) << "a nested transaction commits with the outer one";
        }
    }
    EXPECT_EQ(state(db), before);
    // The connection is usable again afterwards, outside any transaction.
    DGameAccess().updateData(DGameAccess::CURRENT_GOLD, 0, 9);
    EXPECT_EQ(db.scalar("SELECT CurrentGold FROM D_Game WHERE Idx = 0"), 9);
}

TEST(WriteTransaction, AfterARefusedWriteNothingOfItLandsNotEvenTheWritesAfterIt) {
    // Each table refuses in turn; the writes before and after it must not land.
    const char* refusals[] = {"BEFORE UPDATE ON D_Game", "BEFORE UPDATE ON D_History",
                              "BEFORE UPDATE ON M_System"};
    for (const char* refusal : refusals) {
        SCOPED_TRACE(refusal);
        TestDatabase db;
        db.exec(std::string("CREATE TRIGGER refuse ") + refusal +
                " BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
        const std::string before = state(db);
        LogCapture log;
        WriteTransaction scope;
        writeAllThree();
        EXPECT_FALSE(scope.commit());
        EXPECT_EQ(state(db), before);
        EXPECT_TRUE(log.contains("disk full"));
    }
}

TEST(WriteTransaction, ADatabaseHeldByAnotherWriterCommitsNothing) {
    TestDatabase db;
    const std::string before = state(db);
    db.exec("SELECT 1");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(db.workingPath().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        WriteTransaction scope;
        writeAllThree();
        EXPECT_FALSE(scope.commit());
    }
    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(state(db), before);
}

TEST(SharedConnection, RunsInWalModeAndFollowsAReplacedFile) {
    TestDatabase db;
    DGameAccess game;
    game.updateData(DGameAccess::CURRENT_GOLD, 0, 123);
    EXPECT_EQ(journalMode(db.workingPath()), "wal");
    const SqliteDatabase handle = SqliteDatabase::open("LUMORA.sqlite");
    const auto sync = handle.runQuery("PRAGMA synchronous;");
    ASSERT_TRUE(sync && sync->rows.size() == 1);
    EXPECT_EQ(std::get<std::int32_t>(sync->rows[0]["synchronous"]), 1) << "NORMAL";

    // Deleting the file starts afresh from the packaged copy, also for the
    // connection that was open on the old one.
    fs::remove(db.workingPath());
    fs::remove(fs::path(db.workingPath()).concat("-wal"));
    fs::remove(fs::path(db.workingPath()).concat("-shm"));
    EXPECT_EQ(game.selectData(DGameAccess::D_GAME_SELECT_BY_KEY, 0).at(0).CurrentGold, 0);
}

TEST(SharedConnection, ClosingLeavesAPlainFileThatAnotherReaderOpensAlone) {
    TestDatabase db;
    DGameAccess().updateData(DGameAccess::CURRENT_GOLD, 0, 321);
    SharedConnection::close();
    EXPECT_FALSE(fs::exists(fs::path(db.workingPath()).concat("-wal")));
    EXPECT_EQ(journalMode(db.workingPath()), "delete");
    EXPECT_EQ(db.scalar("SELECT CurrentGold FROM D_Game WHERE Idx = 0"), 321);
}

// A browser page saves its data folder by copying each file: with the
// rollback journal a copy of the database file alone, made while the
// connection stays open, holds the last commit, also when an earlier run left
// the file in WAL mode.
TEST(SharedConnection, WithTheRollbackJournalACopyOfTheFileAloneHoldsTheLastCommit) {
    TestDatabase db;
    DGameAccess game;
    game.updateData(DGameAccess::CURRENT_GOLD, 0, 111);
    SharedConnection::close();
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(db.workingPath().c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw, "PRAGMA journal_mode=WAL;", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);
    ASSERT_EQ(journalMode(db.workingPath()), "wal");

    struct RestoreJournal {
        ~RestoreJournal() {
            SharedConnection::close();
            SharedConnection::setJournal(SharedConnection::JOURNAL::WRITE_AHEAD);
        }
    } restore;
    SharedConnection::setJournal(SharedConnection::JOURNAL::ROLLBACK);
    game.updateData(DGameAccess::CURRENT_GOLD, 0, 222);

    EXPECT_FALSE(fs::exists(fs::path(db.workingPath()).concat("-wal")));
    const fs::path copy = db.dataDir() / "copy.sqlite";
    fs::copy_file(db.workingPath(), copy);
    EXPECT_EQ(journalMode(copy), "delete");
    EXPECT_EQ(TestDatabase::scalarTextIn(copy, "SELECT CurrentGold FROM D_Game WHERE Idx = 0"),
              "222");
}

// A page copies the data folder out when the commit count moves: each write
// that lands moves it once, and what lands nothing (reads, a transaction
// rolled back) does not move it. The flow tests hold every write of the game
// to a transaction by the count of writes that ran alone.
TEST(SharedConnection, CountsEveryCommittedWriteAndEveryWriteThatRanAlone) {
    TestDatabase db;
    const struct {
        const char* what;
        std::function<void()> step;
        std::uint64_t commits;
        std::uint64_t alone;
    } cases[] = {
        {"a write alone", [] { DGameAccess().updateData(DGameAccess::CURRENT_GOLD, 0, 5); }, 1, 1},
        {"a transaction of three writes",
         [] {
             WriteTransaction scope;
             writeAllThree();
             EXPECT_TRUE(scope.commit());
         },
         1, 0},
        {"a transaction rolled back",
         [] {
             WriteTransaction scope;
             writeAllThree();
         },
         0, 0},
        {"a read", [] { EXPECT_TRUE(DGameAccess().checkDataExist(0)); }, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::uint64_t commits = SharedConnection::commitCount();
        const std::uint64_t alone = SharedConnection::loneWriteCount();
        c.step();
        EXPECT_EQ(SharedConnection::commitCount() - commits, c.commits);
        EXPECT_EQ(SharedConnection::loneWriteCount() - alone, c.alone);
    }
}

}  // namespace
}  // namespace lumora
