// The player's file checked at start, before anything writes it: every kind
// of damage is found, the damaged file is kept untouched under a dated name
// and the last good copy takes its place, or the game stops naming the file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "dbaccess/DatabaseFileCheck.h"
#include "dbaccess/DatabaseStartup.h"
#include "dbaccess/DatabaseUpgrade.h"
#include "dbaccess/LastGoodCopy.h"
#include "dbaccess/SharedConnection.h"
#include "support/TestDatabase.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using test::TestDatabase;

// Fixed, so that the name of the kept damaged file can be predicted exactly.
constexpr const char* kStamp = "20270102-121500";

std::string bytesOf(const fs::path& path) {
    // Binary mode and stream buffer iterators keep every byte, whitespace included. A file that
    // cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // the next step opens the file.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The names in a folder, sorted.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no set order, and the tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

// Reads the page size from the SQLite header, a big-endian pair at offset 16: 0x10 0x00 gives
// 4096. The format writes 65536 as 1, since it does not fit in two bytes. The unsigned casts keep
// a high byte from turning negative before the shift.
std::size_t pageSize(const std::string& bytes) {
    const auto high = static_cast<unsigned char>(bytes[16]);
    const auto low = static_cast<unsigned char>(bytes[17]);
    const std::size_t size = (high << 8) | low;
    return size == 1 ? 65536 : size;
}

// The root page of a table, counted from 1.
std::size_t rootPage(const TestDatabase& db, const std::string& table) {
    // Goes through SQLite, so it works only while the file is still readable; the byte edits call
    // it before their changes are written back.
    return static_cast<std::size_t>(
        db.scalar("SELECT rootpage FROM sqlite_master WHERE name = '" + table + "'"));
}

// One way to spoil a working file. The action runs on a file that already exists, and both damage
// tests, with and without a good copy, run through the same list.
struct Damage {
    const char* name;
    std::function<void(TestDatabase&)> apply;
    const char* reason;  // a piece of what the report says
};

// Each kind of damage a player's file has been found with.
std::vector<Damage> damages() {
    // Turns an edit of bytes in memory into an action on the file: read all, edit, write all back.
    // The edit also receives the database, to look up where a table lies. It is captured by value
    // because the returned action outlives this call.
    const auto bytesEdit = [](std::function<void(std::string&, const TestDatabase&)> edit) {
        return [edit](TestDatabase& db) {
            std::string bytes = bytesOf(db.workingPath());
            edit(bytes, db);
            writeBytes(db.workingPath(), bytes);
        };
    };
    return {
        {"zero-length file", bytesEdit([](std::string& b, const TestDatabase&) { b.clear(); }),
         "empty"},
        {"garbage", bytesEdit([](std::string& b, const TestDatabase&) {
             for (std::size_t i = 0; i < b.size(); ++i) {
                 // A fixed pattern, the same on each run. It starts with byte 13, so the SQLite
                 // signature is gone.
                 b[i] = static_cast<char>((i * 7919 + 13) % 251);
             }
         }),
         "not a database file"},
        {"bad header", bytesEdit([](std::string& b, const TestDatabase&) {
             b.replace(0, 16, "SQLite format 2");
         }),
         "not a database file"},
        {"header only", bytesEdit([](std::string& b, const TestDatabase&) { b.resize(100); }), ""},
        {"a few kilobytes short",
         bytesEdit([](std::string& b, const TestDatabase&) { b.resize(b.size() - 3 * 4096); }), ""},
        {"zeroed page", bytesEdit([](std::string& b, const TestDatabase& db) {
             const std::size_t size = pageSize(b);
             const std::size_t page = rootPage(db, "M_Reel");
             // Pages count from 1, so page 3 of 4096 bytes covers offsets 8192 up to 12288. The
             // file keeps its length and header, and only the contents of one table's root are
             // lost.
             std::fill(b.begin() + static_cast<long>((page - 1) * size),
                       b.begin() + static_cast<long>(page * size), '\0');
         }),
         ""},
        {"flipped bit", bytesEdit([](std::string& b, const TestDatabase& db) {
             // The page-type byte of the table's root page.
             b[(rootPage(db, "M_Alert") - 1) * pageSize(b)] ^= 0x04;
         }),
         ""},
        {"missing M_System", [](TestDatabase& db) { db.exec("DROP TABLE M_System;"); },
         "no M_System"},
        {"missing M_Reel", [](TestDatabase& db) { db.exec("DROP TABLE M_Reel;"); }, "M_Reel"},
        {"empty M_System", [](TestDatabase& db) { db.exec("DELETE FROM M_System;"); }, "no row"},
        {"negative DbVersion",
         [](TestDatabase& db) { db.exec("UPDATE M_System SET DbVersion = -1;"); }, "-1"},
        {"DbVersion not a number",
         [](TestDatabase& db) { db.exec("UPDATE M_System SET DbVersion = 'two';"); },
         "not a number"},
        {"another program's database",
         [](TestDatabase& db) {
             // sqlite3_open creates the missing file, so the result is a valid SQLite database
             // that merely lacks the game's tables. Integrity alone cannot tell it from a save.
             fs::remove(db.workingPath());
             sqlite3* raw = nullptr;
             sqlite3_open(db.workingPath().c_str(), &raw);
             sqlite3_exec(raw, "CREATE TABLE notes (body TEXT);", nullptr, nullptr, nullptr);
             sqlite3_close(raw);
         },
         "no M_System"},
    };
}

// Runs the startup check as on a start with this test's folders, the packaged file serving as the
// source for a first start.
DatabaseStartupReport prepare(const TestDatabase& db) {
    return prepareWorkingDatabase(db.workingPath(), db.assetDir() / "LUMORA.sqlite", kStamp);
}

// A settled state worth going back to: 4321 gold (in the template row, the
// one row of D_Game a packaged file has).
void keepGoodCopyWithGold(TestDatabase& db) {
    // The order matters: 4321 goes into the good copy, and only then does the working file move on
    // to 99. Reading 4321 after a restore therefore proves that the data came from the copy.
    db.exec("UPDATE D_Game SET CurrentGold = 4321 WHERE Idx = 0;");
    ASSERT_TRUE(keepLastGoodCopy(db.workingPath()));
    // The shared connection is closed before the tests change, replace or delete the file
    // underneath it.
    SharedConnection::close();
    db.exec("UPDATE D_Game SET CurrentGold = 99 WHERE Idx = 0;");
}

TEST(DatabaseStartup, ASoundFileIsLeftAsItIs) {
    TestDatabase db;
    db.exec("UPDATE D_Game SET CurrentGold = 7 WHERE Idx = 0;");
    const std::string before = bytesOf(db.workingPath());
    const DatabaseStartupReport report = prepare(db);
    EXPECT_TRUE(report.usable) << report.message;
    EXPECT_FALSE(report.restored);
    // Comparing bytes rather than values also catches a check that rewrites the file without
    // changing its data.
    EXPECT_EQ(bytesOf(db.workingPath()), before);
}

TEST(DatabaseStartup, EveryKindOfDamageStopsTheGameNamingTheFileAndWritingNothing) {
    for (const Damage& damage : damages()) {
        SCOPED_TRACE(damage.name);
        // A fresh database for each kind, so that one damage cannot leak into the next.
        TestDatabase db;
        // exec opens the database before running its SQL, which provisions the working file.
        // Without this the damage would have no file to act on, and prepare would see a first
        // start.
        db.exec("");
        damage.apply(db);
        const std::string damaged = bytesOf(db.workingPath());
        // Taken after the damage and compared at the end: with no copy to restore from, the start
        // must not add a side file or move the damaged one away.
        const auto names = namesIn(db.dataDir());

        const DatabaseStartupReport report = prepare(db);
        EXPECT_FALSE(report.usable);
        EXPECT_NE(report.message.find("the saved data at " + db.workingPath().string() +
                                      " is damaged or is not a LUMORA save"),
                  std::string::npos)
            << report.message;
        EXPECT_NE(report.message.find(damage.reason), std::string::npos) << report.message;
        EXPECT_NE(report.message.find("no good copy"), std::string::npos) << report.message;
        EXPECT_EQ(bytesOf(db.workingPath()), damaged);
        EXPECT_EQ(namesIn(db.dataDir()), names);
    }
}

TEST(DatabaseStartup, EveryKindOfDamageIsKeptAsItIsAndTheLastGoodCopyTakesItsPlace) {
    for (const Damage& damage : damages()) {
        SCOPED_TRACE(damage.name);
        TestDatabase db;
        // The copy has to be made while the file is still sound, hence before the damage.
        keepGoodCopyWithGold(db);
        damage.apply(db);
        const std::string damaged = bytesOf(db.workingPath());

        const DatabaseStartupReport report = prepare(db);
        // An assertion, since the checks below read the restored file and mean nothing without it.
        ASSERT_TRUE(report.usable) << report.message;
        EXPECT_TRUE(report.restored);
        EXPECT_NE(report.damage.find(damage.reason), std::string::npos) << report.damage;
        // concat appends to the file name itself, where the slash operator would add a folder
        // level. The result is LUMORA.sqlite.damaged-20270102-121500, beside the original.
        EXPECT_EQ(report.damagedCopy,
                  fs::path(db.workingPath()).concat(".damaged-" + std::string(kStamp)));
        EXPECT_EQ(bytesOf(report.damagedCopy), damaged) << "kept untouched";
        EXPECT_EQ(db.scalar("SELECT CurrentGold FROM D_Game WHERE Idx = 0"), 4321);
        EXPECT_TRUE(checkDatabaseFile(db.workingPath(), 1 << 30).sound());
        EXPECT_TRUE(fs::exists(lastGoodPath(db.workingPath()))) << "the good copy stays";
    }
}

TEST(DatabaseStartup, ALogLeftBesideTheDamagedFileGoesWithIt) {
#ifdef __EMSCRIPTEN__
    // The skip returns from the test, so nothing below runs in the browser build.
    GTEST_SKIP() << "a page keeps no write-ahead log, and its SQLite removes a stray one";
#endif
    TestDatabase db;
    keepGoodCopyWithGold(db);
    // The table is dropped before the log is planted, because exec opens the file through SQLite,
    // which could act on a log lying beside it.
    db.exec("DROP TABLE M_System;");
    const fs::path wal = fs::path(db.workingPath()).concat("-wal");
    // Not a real log, just recognisable bytes that can be followed to their new name.
    writeBytes(wal, "a log of the damaged file");
    const DatabaseStartupReport report = prepare(db);
    ASSERT_TRUE(report.restored);
    EXPECT_FALSE(fs::exists(wal)) << "it would be replayed into the restored copy";
    EXPECT_EQ(bytesOf(fs::path(report.damagedCopy).concat("-wal")), "a log of the damaged file");
}

// Spoils both files, the copy by raw bytes and the working file by a dropped table. The copy has
// to pass a check of its own before it is used, and failing it gives the same message as having no
// copy.
TEST(DatabaseStartup, ADamagedGoodCopyIsNoGoodCopy) {
    TestDatabase db;
    keepGoodCopyWithGold(db);
    writeBytes(lastGoodPath(db.workingPath()), "");
    db.exec("DROP TABLE M_System;");
    const DatabaseStartupReport report = prepare(db);
    EXPECT_FALSE(report.usable);
    EXPECT_NE(report.message.find("no good copy"), std::string::npos) << report.message;
}

TEST(DatabaseStartup, AFileOfANewerVersionIsLeftAloneEvenWithAGoodCopy) {
    TestDatabase db;
    keepGoodCopyWithGold(db);
    // Relative to the shipped version, so the test keeps its meaning when that version rises.
    db.exec("UPDATE M_System SET DbVersion = DbVersion + 1;");
    const std::string before = bytesOf(db.workingPath());
    const auto names = namesIn(db.dataDir());
    const DatabaseStartupReport report = prepare(db);
    EXPECT_FALSE(report.usable);
    // A newer file is refused, not treated as damaged. Restoring the older copy here would throw
    // away the player's later progress, so neither the bytes nor the folder's names may change.
    EXPECT_FALSE(report.restored);
    EXPECT_NE(report.message.find("the saved data at " + db.workingPath().string() +
                                  " was made by a newer version of LUMORA"),
              std::string::npos)
        << report.message;
    EXPECT_EQ(bytesOf(db.workingPath()), before);
    EXPECT_EQ(namesIn(db.dataDir()), names);
}

// A first start copies the packaged file only once it has passed its own
// checks, and a failed first start leaves no player file behind.
TEST(DatabaseStartup, APackagedFileIsCheckedBeforeItBecomesThePlayersFile) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        const char* reason;
    };
    // Opens the packaged file directly. TestDatabase::exec would run on the working copy and
    // provision it, and the case would no longer be a first start.
    const auto runSql = [](const char* sql) {
        return [sql](const fs::path& file) {
            sqlite3* raw = nullptr;
            sqlite3_open(file.c_str(), &raw);
            sqlite3_exec(raw, sql, nullptr, nullptr, nullptr);
            sqlite3_close(raw);
        };
    };
    const Case cases[] = {
        {"lacking M_Reel", runSql("DROP TABLE M_Reel;"), "no M_Reel"},
        {"lacking M_Alert", runSql("DROP TABLE M_Alert;"), "no M_Alert"},
        {"truncated",
         [](const fs::path& file) {
             // Read in full before writing, since writeBytes truncates the file.
             const std::string bytes = bytesOf(file);
             writeBytes(file, bytes.substr(0, bytes.size() / 2));
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase db;
        const fs::path packaged = db.assetDir() / "LUMORA.sqlite";
        // Nothing here may query the database before prepare, as that would create the player's
        // file ahead of the check.
        c.damage(packaged);
        const DatabaseStartupReport report = prepare(db);
        EXPECT_FALSE(report.usable);
        EXPECT_NE(
            report.message.find("the packaged database at " + packaged.string() + " is damaged"),
            std::string::npos)
            << report.message;
        EXPECT_NE(report.message.find(c.reason), std::string::npos) << report.message;
        EXPECT_TRUE(namesIn(db.dataDir()).empty()) << "no player file, not even a partial one";
    }
    // The counterpart with a sound packaged file: the first start succeeds and the player's file
    // is a byte-for-byte copy.
    TestDatabase db;
    const DatabaseStartupReport report = prepare(db);
    EXPECT_TRUE(report.usable) << report.message;
    EXPECT_EQ(bytesOf(db.workingPath()), bytesOf(db.assetDir() / "LUMORA.sqlite"));
}

// The notice of a restored save is a master row: a save of the release
// before it gains it through the upgrade, keeping what the player owns.
TEST(DatabaseStartup, ASaveOfThePreviousReleaseGainsTheNoticeOfARestoredSave) {
    TestDatabase db;
    // Makes a save of one version back: the notice row is removed and the version lowered by one.
    // The two flags set to 1 stand for what the player owns and must survive the upgrade.
    db.exec(
        "DELETE FROM M_Alert WHERE AlertType = 30;"
        "UPDATE M_System SET DbVersion = DbVersion - 1, MenuB_OpenFlg = 1;"
        "UPDATE M_Service SET OpenFlg = 1 WHERE ServiceNo = 1 AND ServiceSubNo = 1;");
    // The startup check accepts the older version, and the upgrade is a separate call made after
    // it.
    ASSERT_TRUE(prepare(db).usable) << "an older file is no damage";
    const DatabaseUpgradeReport report =
        upgradeDatabase(db.workingPath(), db.assetDir() / "LUMORA.sqlite");
    ASSERT_EQ(report.outcome, DatabaseUpgradeReport::OUTCOME::UPGRADED) << report.reason;
    EXPECT_EQ(report.fromVersion, report.toVersion - 1);
    // Exactly one row: the notice was added, and not twice.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM M_Alert WHERE AlertType = 30"), 1);
    EXPECT_EQ(db.scalar("SELECT MenuB_OpenFlg FROM M_System"), 1);
    EXPECT_EQ(db.scalar("SELECT OpenFlg FROM M_Service WHERE ServiceNo = 1 AND ServiceSubNo = 1"),
              1);
}

TEST(LastGoodCopy, IsReplacedWholeAndLeavesNoTemporaryFile) {
    TestDatabase db;
    db.exec("UPDATE D_Game SET CurrentGold = 1 WHERE Idx = 0;");
    ASSERT_TRUE(keepLastGoodCopy(db.workingPath()));
    // A second value before the second copy, so that reading 2 below shows the first copy was
    // replaced.
    db.exec("UPDATE D_Game SET CurrentGold = 2 WHERE Idx = 0;");
    ASSERT_TRUE(keepLastGoodCopy(db.workingPath()));
    SharedConnection::close();
    const fs::path copy = lastGoodPath(db.workingPath());
    // Reads the copy by its path, because scalar and scalarText look only at the working file.
    EXPECT_EQ(TestDatabase::scalarTextIn(copy, "SELECT CurrentGold FROM D_Game WHERE Idx = 0"),
              "2");
    EXPECT_TRUE(checkDatabaseFile(copy, 1 << 30, requiredTables()).sound());
    // The full list of names, so a leftover temporary file or a journal under whatever name fails
    // the test.
    EXPECT_EQ(namesIn(db.dataDir()),
              (std::vector<std::string>{"LUMORA.sqlite", "LUMORA.sqlite.last-good"}));
}

}  // namespace
}  // namespace lumora
