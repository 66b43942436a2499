// Writes that land together or not at all: a purchase charges the gold and
// marks the level bought in one transaction, so a failure half-way can
// neither hand out a level for free nor take gold for nothing.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>

#include "dbaccess/SqliteDatabase.h"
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
    // The temporary table exists only on the connection that made it, so the three statements go
    // into one call. Copying the whole row and changing two columns fills the remaining columns
    // from the template.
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
void buyFirstLevel() {
    DGameAccess().updateData(DGameAccess::CURRENT_GOLD, DGameAccess::standing(), 47000);
    MServiceAccess().updateData(MServiceAccess::OPEN_FLG, 1, 1, 1);
}

// A statement as the access classes would build it.
void runText(const std::string& sql) {
    static_cast<void>(SqliteDatabase::open("LUMORA.sqlite").runWrite(sql));
}

TEST(PurchaseTransaction, WritesEveryStatementInOrder) {
    TestDatabase db;
    seedPlayer(db);
    WriteTransaction purchase;
    buyFirstLevel();
    // A later statement sees the earlier ones: they share one connection.
    runText("Update D_Game Set CurrentGold = CurrentGold - 1000 Where Idx = 1;");

    EXPECT_TRUE(purchase.commit());

    EXPECT_EQ(gold(db), 46000);
    EXPECT_EQ(openFlg(db), 1);
}

TEST(PurchaseTransaction, AnyFailingStatementLeavesTheEarlierOnesUnwritten) {
    struct Case {
        const char* what;
        const char* fixture;
        std::function<WriteResult()> failing;
    };
    const Case cases[] = {
        {"a write the database refuses at run time",
         "CREATE TRIGGER refuse BEFORE UPDATE ON M_Service BEGIN SELECT RAISE(ABORT, 'disk "
         "full'); END;",
         [] { return MServiceAccess().updateData(MServiceAccess::OPEN_FLG, 1, 1, 1); }},
        {"a statement that cannot be prepared", "",
         [] { return DGameAccess().updateData("NoSuchColumn", 1, 1); }},
        {"a broken key", "",
         [] {
             return SqliteDatabase::open("LUMORA.sqlite")
                 .runWrite("Insert Into M_Service Values (1, 1, 1, 0, 100, 3000, 0);");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDatabase db;
        seedPlayer(db);
        db.exec(c.fixture);
        LogCapture log;
        WriteTransaction purchase;
        DGameAccess().updateData(DGameAccess::CURRENT_GOLD, DGameAccess::standing(), 47000);
        const WriteResult failed = c.failing();
        EXPECT_FALSE(failed);
        EXPECT_FALSE(failed.reason().empty());

        const WriteResult committed = purchase.commit();

        EXPECT_FALSE(committed);
        EXPECT_EQ(committed.reason(), failed.reason()) << "the first failure is the one told";
        EXPECT_EQ(gold(db), 50000);
        EXPECT_EQ(openFlg(db), 0);
        EXPECT_TRUE(log.contains("transaction rolled back"));
    }
}

TEST(PurchaseTransaction, ADatabaseHeldByAnotherWriterWritesNothingAndCanBeRetried) {
    TestDatabase db;
    seedPlayer(db);
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(db.workingPath().c_str(), &raw), SQLITE_OK);
    const sqlite::Connection other(raw);
    ASSERT_EQ(sqlite3_exec(other.get(), "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;
    const auto purchase = [] {
        WriteTransaction transaction;
        buyFirstLevel();
        return transaction.commit();
    };

    const WriteResult held = purchase();
    EXPECT_FALSE(held);
    EXPECT_NE(held.reason().find("locked"), std::string::npos) << held.reason();
    ASSERT_EQ(sqlite3_exec(other.get(), "ROLLBACK;", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(gold(db), 50000);
    EXPECT_EQ(openFlg(db), 0);

    EXPECT_TRUE(purchase());
    EXPECT_EQ(gold(db), 47000);
    EXPECT_EQ(openFlg(db), 1);
}

TEST(PurchaseTransaction, AnUnusableDatabaseReportsFailure) {
    TestDatabase db;
    std::filesystem::remove(db.assetDir() / "LUMORA.sqlite");
    LogCapture log;

    EXPECT_FALSE(WriteTransaction::run(buyFirstLevel));

    EXPECT_TRUE(log.contains("transaction rolled back"));
    EXPECT_FALSE(std::filesystem::exists(db.workingPath()));
}

// A read among the writes that raises (here: text that cannot be prepared) rolls back
// what was written before it and fails the result instead of escaping.
TEST(PurchaseTransaction, ARaisingReadAmongTheWritesRollsThemBack) {
    TestDatabase db;
    seedPlayer(db);
    LogCapture log;

    const WriteResult result = WriteTransaction::run([] {
        buyFirstLevel();
        static_cast<void>(
            SqliteDatabase::open("LUMORA.sqlite").runQuery("Select NoSuchColumn From D_Game"));
    });

    EXPECT_FALSE(result);
    EXPECT_NE(result.reason().find("NoSuchColumn"), std::string::npos) << result.reason();
    EXPECT_EQ(gold(db), 50000);
    EXPECT_EQ(openFlg(db), 0);
    // The connection is outside any transaction again.
    EXPECT_TRUE(WriteTransaction::run(buyFirstLevel));
    EXPECT_EQ(gold(db), 47000);
}

}  // namespace
}  // namespace lumora
