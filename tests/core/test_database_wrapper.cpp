// The SQLite wrapper: provisioning of the working copy, the query and
// statement paths, and how failures surface.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "dbaccess/DatabaseError.h"
#include "dbaccess/SqliteDatabase.h"
#include "dbaccess/access/DAchievementAccess.h"
#include "dbaccess/access/DGameAccess.h"
#include "dbaccess/access/MServiceNmAccess.h"
#include "support/LogCapture.h"
#include "support/TestDatabase.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;
using test::TestDatabase;

// Opens in binary mode so that no newline translation alters the bytes compared. A file that
// cannot be opened reads as an empty string, so an equality check between two absent files would
// pass; the tests pair it with content known to exist.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Provisioning, FirstOpenCopiesThePackagedFile) {
    TestDatabase db;
    // Making the test database does not create the working file. Were it already there, the open
    // below would have nothing to copy and the test would prove nothing.
    ASSERT_FALSE(fs::exists(db.workingPath()));

    // Compared before the first statement, which moves the file into WAL mode.
    EXPECT_TRUE(SqliteDatabase::open("LUMORA.sqlite").usable());
    EXPECT_EQ(readBytes(db.workingPath()), readBytes(db.assetDir() / "LUMORA.sqlite"));
    EXPECT_FALSE(fs::exists(db.dataDir() / "LUMORA.sqlite.partial"));

    // Equal bytes alone do not show that the file can be queried; reading the row with Idx 0
    // through an access class does.
    EXPECT_EQ(DGameAccess().selectData(DGameAccess::D_GAME_SELECT_BY_KEY, 0).size(), 1u);
}

TEST(Provisioning, LaterOpensKeepTheWorkingFileEvenWhenThePackagedCopyChanges) {
    TestDatabase db;
    DGameAccess access;
    access.updateData(DGameAccess::CURRENT_GOLD, 0, 4321);
    // A newer package must never overwrite what the player has.
    fs::copy_file(db.workingPath(), db.assetDir() / "LUMORA.sqlite",
                  fs::copy_options::overwrite_existing);
    // The package shipped gold 0 and the update above wrote 4321, so a 99 read back can only come
    // from the working file.
    db.exec("UPDATE D_Game SET CurrentGold = 99 WHERE Idx = 0");

    const auto rows = access.selectData(DGameAccess::D_GAME_SELECT_BY_KEY, 0);

    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].CurrentGold, 99);
}

TEST(Provisioning, MissingPackagedFileMakesTheHandleUnusable) {
    TestDatabase db;
    // This has to precede the first access, which would otherwise copy the packaged file and leave
    // a usable working file.
    fs::remove(db.assetDir() / "LUMORA.sqlite");
    LogCapture log;

    DGameAccess game;
    EXPECT_TRUE(game.selectData(DGameAccess::D_GAME_SELECT_ALL).empty());
    // The handle exists even though provisioning failed, and only usable() tells the two states
    // apart. The assertion stops the test before the next line dereferences an empty optional.
    ASSERT_TRUE(game.sqlDB.has_value());
    EXPECT_FALSE(game.sqlDB->usable());
    EXPECT_TRUE(log.contains("LUMORA.sqlite"));
    EXPECT_FALSE(fs::exists(db.workingPath()));

    // A second access class meets the same failure: its select gives no rows, its existence check
    // answers false and its insert does not throw.
    DAchievementAccess achievements;
    EXPECT_TRUE(achievements.selectData(DAchievementAccess::D_ACHIEVEMENT_SELECT_ALL).empty());
    EXPECT_FALSE(achievements.checkDataExist(1));
    EXPECT_NO_THROW(achievements.insertData({1, 2026, 1, 1, 0, 0, 0}));
    EXPECT_TRUE(log.contains("not DB file! "));
}

TEST(Provisioning, AHalfWrittenCopyIsNeverTakenForTheWorkingFile) {
    TestDatabase db;
    // What a copy killed half-way leaves behind: a truncated temporary file.
    const std::string packaged = readBytes(db.assetDir() / "LUMORA.sqlite");
    // The stream is a temporary, destroyed at the end of this statement, so the truncated bytes
    // are flushed and the file closed before the open below sees it.
    std::ofstream(db.dataDir() / "LUMORA.sqlite.partial", std::ios::binary)
        << packaged.substr(0, packaged.size() / 3);

    EXPECT_TRUE(SqliteDatabase::open("LUMORA.sqlite").usable());
    EXPECT_EQ(readBytes(db.workingPath()), packaged);
    EXPECT_FALSE(fs::exists(db.dataDir() / "LUMORA.sqlite.partial"));
    EXPECT_EQ(DGameAccess().selectData(DGameAccess::D_GAME_SELECT_BY_KEY, 0).size(), 1u);
}

TEST(Provisioning, AFailedCopyLeavesNoFileBehind) {
    TestDatabase db;
    // A folder where the data folder should be makes every write fail.
    fs::remove_all(db.dataDir());
    // A plain file now stands at the folder's path, so nothing can be created beneath it.
    std::ofstream(db.dataDir()) << "not a folder";
    LogCapture log;

    DGameAccess game;
    EXPECT_TRUE(game.selectData(DGameAccess::D_GAME_SELECT_ALL).empty());
    EXPECT_FALSE(game.sqlDB->usable());
    // For a path below a plain file, fs::exists answers false instead of throwing, so this check
    // and the next are valid here.
    EXPECT_FALSE(fs::exists(db.dataDir() / "LUMORA.sqlite"));
    EXPECT_FALSE(fs::exists(db.dataDir().string() + "/LUMORA.sqlite.partial"));
    EXPECT_FALSE(log.lines.empty());
}

TEST(QueryPath, ARejectedWriteChangesNothingRaisesNothingAndIsLogged) {
    TestDatabase db;
    DGameAccess access;
    DGameEntity copy = access.selectData(DGameAccess::D_GAME_SELECT_BY_KEY, 0).at(0);
    // The value 777 marks the refused row. Afterwards the count is still 1 and the gold still 0,
    // so the insert neither added a row nor replaced the existing one.
    copy.CurrentGold = 777;
    LogCapture log;

    EXPECT_FALSE(access.insertData(copy));  // Idx 0 exists: the key refuses it

    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM D_Game"), 1);
    EXPECT_EQ(db.scalar("SELECT CurrentGold FROM D_Game WHERE Idx = 0"), 0);
    EXPECT_TRUE(log.contains("UNIQUE constraint failed"));
}

// A write reports through its result on every access class, never by
// raising: a text that cannot be prepared fails it, with SQLite's reason.
TEST(QueryPath, UnpreparableTextFailsTheWriteOnEveryAccessClass) {
    TestDatabase db;
    LogCapture log;
    // The column name becomes part of the SQL text, so an unknown one already fails when the
    // statement is prepared. The list holds the results themselves, which outlive the temporary
    // access objects that produced them.
    for (const WriteResult& result : {DGameAccess().updateData("NoSuchColumn", 1, 5),
                                      DAchievementAccess().updateData("NoSuchColumn", 1, 5)}) {
        EXPECT_FALSE(result);
        EXPECT_NE(result.reason().find("no such column: NoSuchColumn"), std::string::npos)
            << result.reason();
    }
    EXPECT_TRUE(log.contains("NoSuchColumn"));
}

TEST(QueryPath, ADamagedWorkingFileRaisesAndIsLeftUntouched) {
    TestDatabase db;
    std::ofstream(db.workingPath(), std::ios::binary) << "this is not a database at all";
    const std::string before = readBytes(db.workingPath());

    // Unlike a refused write, which reports through its result, or a missing package, which yields
    // no rows, a select on a file that is not a database throws.
    EXPECT_THROW(DGameAccess().selectData(DGameAccess::D_GAME_SELECT_ALL), DatabaseError);
    // The packaged copy is available, yet the damaged file is not replaced by it.
    EXPECT_EQ(readBytes(db.workingPath()), before);
}

TEST(QueryPath, ValuesKeepTheirSignAndNullTextStaysNull) {
    TestDatabase db;
    DGameAccess game;
    game.updateData(DGameAccess::CURRENT_GOLD, 0, -250);
    EXPECT_EQ(game.selectData(DGameAccess::D_GAME_SELECT_BY_KEY, 0).at(0).CurrentGold, -250);

    // Emptying the table first keeps the insert below from colliding with a packaged row of key 1,
    // 1, 1.
    db.exec("DELETE FROM M_ServiceNm");
    // The values go in by column position. The empty string and the NULL must come back as
    // different things: an empty text and an optional without a value.
    db.exec("INSERT INTO M_ServiceNm VALUES (1, 1, 1, 'name', '', NULL, 'img')");
    const auto names =
        MServiceNmAccess().selectData(MServiceNmAccess::M_SERVICE_NM_SELECT_BY_KEY, 1, 1, 1);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].ServiceNm, "name");
    EXPECT_EQ(names[0].ServiceEffectText, "");
    EXPECT_FALSE(names[0].ServiceComment.has_value());
}

TEST(ResultTable, ColumnsAreMatchedExactlyAndAMissingOneIsNull) {
    TestDatabase db;
    // The database handle is a temporary that is gone after this statement, so the table has to
    // hold its rows independently of it.
    const auto table = SqliteDatabase::open("LUMORA.sqlite")
                           .runQuery("SELECT 7 AS Seven, 'x' AS Text, 1.5 AS Real, NULL AS Empty");
    ASSERT_TRUE(table.has_value());
    ASSERT_EQ(table->rows.size(), 1u);
    const ResultRow& row = table->rows[0];
    // std::get throws when the variant holds another type, so these lines check the stored type as
    // well as the value: 7 must arrive as a 32-bit integer, not as a double or text.
    EXPECT_EQ(std::get<std::int32_t>(row["Seven"]), 7);
    EXPECT_EQ(std::get<std::string>(row["Text"]), "x");
    EXPECT_DOUBLE_EQ(std::get<double>(row["Real"]), 1.5);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(row["Empty"]));
    // SQLite ignores case in column names, but this lookup does not. A misspelt or absent name
    // gives the same monostate as a real NULL, so a caller cannot tell them apart by the value.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(row["seven"]));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(row["Absent"]));
}

}  // namespace
}  // namespace lumora
