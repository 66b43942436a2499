// Writes that land together or not at all: a purchase charges the gold and
// marks the level bought in one transaction, so a failure half-way can
// neither hand out a level for free nor take gold for nothing.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "dbaccess/SqliteHandles.h"
#include "dbaccess/WriteTransaction.h"
#include "dbaccess/access/DGameAccess.h"
#include "dbaccess/access/MServiceAccess.h"
#include "support/LogCapture.h"
#include "support/TestDatabase.h"

namespace lumora {
namespace {

using test::LogCapture;
using test::TestDatabase;

// The player's row with 50000 gold, made from the template.
void seedPlayer(const TestDatabase& db) {
    db.exec(
        "CREATE TEMP TABLE p AS SELECT * FROM D_Game WHERE Idx = 0;"
        "UPDATE p SET Idx = 1, CurrentGold = 50000;"
        "INSERT INTO D_Game SELECT * FROM p;");
}

long long gold(const TestDatabase& db) {
    return db.scalar("SELECT CurrentGold FROM D_Game WHERE Idx = 1");
}

long long openFlg(const TestDatabase& db) {
    return db.scalar("SELECT OpenFlg FROM M_Service WHERE ServiceNo = 1 AND ServiceSubNo = 1");
}

// The two writes of buying the first starting-medal level.
WriteTransaction purchaseOfFirstLevel() {
    WriteTransaction purchase;
    purchase.add(DGameAccess().updateSql(DGameAccess::CURRENT_GOLD, 1, 47000));
    purchase.add(MServiceAccess().updateSql(MServiceAccess::OPEN_FLG, 1, 1, 1));
    return purchase;
}

TEST(WriteTransaction, WritesEveryStatementInOrder) {
    TestDatabase db;
    seedPlayer(db);
    WriteTransaction purchase = purchaseOfFirstLevel();
    // A later statement sees the earlier ones: they share one connection.
    purchase.add("Update D_Game Set CurrentGold = CurrentGold - 1000 Where Idx = 1;");

    EXPECT_TRUE(purchase.commit());

    EXPECT_EQ(gold(db), 46000);
    EXPECT_EQ(openFlg(db), 1);
}

TEST(WriteTransaction, AnyFailingStatementLeavesTheEarlierOnesUnwritten) {
    struct Case {
        const char* what;
        const char* fixture;
        std::string failing;
    };
    const Case cases[] = {
        {"a write the database refuses at run time",
         "CREATE TRIGGER refuse BEFORE UPDATE ON M_Service BEGIN SELECT RAISE(ABORT, 'disk "
         "full'); END;",
         MServiceAccess().updateSql(MServiceAccess::OPEN_FLG, 1, 1, 1)},
        {"a statement that cannot be prepared", "", DGameAccess().updateSql("NoSuchColumn", 1, 1)},
        {"a broken key", "", "Insert Into M_Service Values (1, 1, 1, 0, 100, 3000, 0);"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDatabase db;
        seedPlayer(db);
        db.exec(c.fixture);
        WriteTransaction purchase;
        purchase.add(DGameAccess().updateSql(DGameAccess::CURRENT_GOLD, 1, 47000));
        purchase.add(c.failing);
        LogCapture log;

        EXPECT_FALSE(purchase.commit());

        EXPECT_EQ(gold(db), 50000);
        EXPECT_EQ(openFlg(db), 0);
        EXPECT_TRUE(log.contains("transaction rolled back"));
    }
}

TEST(WriteTransaction, ADatabaseHeldByAnotherWriterWritesNothingAndCanBeRetried) {
    TestDatabase db;
    seedPlayer(db);
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(db.workingPath().c_str(), &raw), SQLITE_OK);
    const sqlite::Connection other(raw);
    ASSERT_EQ(sqlite3_exec(other.get(), "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
    const WriteTransaction purchase = purchaseOfFirstLevel();
    LogCapture log;

    EXPECT_FALSE(purchase.commit());
    ASSERT_EQ(sqlite3_exec(other.get(), "ROLLBACK;", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(gold(db), 50000);
    EXPECT_EQ(openFlg(db), 0);

    EXPECT_TRUE(purchase.commit());
    EXPECT_EQ(gold(db), 47000);
    EXPECT_EQ(openFlg(db), 1);
}

TEST(WriteTransaction, AnUnusableDatabaseReportsFailure) {
    TestDatabase db;
    std::filesystem::remove(db.assetDir() / "LUMORA.sqlite");
    LogCapture log;

    EXPECT_FALSE(purchaseOfFirstLevel().commit());

    EXPECT_TRUE(log.contains("transaction rolled back"));
    EXPECT_FALSE(std::filesystem::exists(db.workingPath()));
}

}  // namespace
}  // namespace lumora
