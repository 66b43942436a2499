// The start-up check of the player's file against the packaged schema: what
// the game reads must be there before anything runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "dbaccess/DatabaseUpgrade.h"
#include "dbaccess/SchemaCheck.h"
#include "support/TestDatabase.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using test::TestDatabase;

// The tests compare against the schema in the asset directory and do their damage to the working
// file, so the reference side stays whole.
fs::path packaged(const TestDatabase& db) {
    return db.assetDir() / "LUMORA.sqlite";
}

TEST(SchemaCheck, NamesEveryTableAndColumnTheFileLacks) {
    struct Case {
        const char* damage;
        std::vector<std::string> missing;
    };
    // The lists are compared as sequences, so order counts: the last case drops the table first,
    // yet the column D_History.MaxComboCount is expected ahead of M_Reel.
    const Case cases[] = {
        {"", {}},
        // More than the game knows is no damage.
        {"CREATE TABLE X_Extra (A INTEGER); ALTER TABLE D_Game ADD COLUMN Extra INTEGER;", {}},
        {"DROP TABLE M_Reel;", {"M_Reel"}},
        {"ALTER TABLE D_Setting DROP COLUMN ChangeRate;", {"D_Setting.ChangeRate"}},
        {"DROP TABLE M_Reel; ALTER TABLE D_History DROP COLUMN MaxComboCount;",
         {"D_History.MaxComboCount", "M_Reel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        TestDatabase db;
        db.exec(c.damage);
        const SchemaCheckReport report = checkDatabaseSchema(db.workingPath(), packaged(db));
        EXPECT_TRUE(report.readable);
        EXPECT_EQ(report.missing, c.missing);
        EXPECT_EQ(report.passed(), c.missing.empty());
    }
}

TEST(SchemaCheck, TheMessageNamesTheFileAndWhatIsMissing) {
    TestDatabase db;
    db.exec("DROP TABLE M_Reel; ALTER TABLE D_Setting DROP COLUMN ChangeRate;");
    const std::string message =
        checkDatabaseSchema(db.workingPath(), packaged(db)).message(db.workingPath());
    EXPECT_NE(message.find(db.workingPath().string()), std::string::npos) << message;
    EXPECT_NE(message.find("the column D_Setting.ChangeRate and the table M_Reel"),
              std::string::npos)
        << message;
}

TEST(SchemaCheck, AFileThatIsNoDatabaseIsUnreadableAndLeftAsItIs) {
    TestDatabase db;
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the check opens it.
    std::ofstream(db.workingPath(), std::ios::binary) << "this is not a database at all";
    const SchemaCheckReport report = checkDatabaseSchema(db.workingPath(), packaged(db));
    EXPECT_FALSE(report.passed());
    EXPECT_FALSE(report.readable);
    EXPECT_NE(report.message(db.workingPath()).find("not a database"), std::string::npos);
    std::ifstream in(db.workingPath(), std::ios::binary);
    // Reading the bytes back after the check shows that the failed attempt to open the file
    // neither replaced nor rewrote it.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "this is not a database at all");
}

TEST(SchemaCheck, AFileOfTheFirstReleasePassesOnceUpgraded) {
    TestDatabase db;
    // copy_file fails when the target exists, so the copy must come before anything that creates
    // the working file.
    fs::copy_file(LUMORA_TEST_SOURCE_DIR "/tests/fixtures/release1_player.sqlite",
                  db.workingPath());
    // The old file has to fail first; otherwise the pass after the upgrade would not show that the
    // upgrade added anything.
    EXPECT_FALSE(checkDatabaseSchema(db.workingPath(), packaged(db)).passed());
    ASSERT_EQ(upgradeDatabase(db.workingPath(), packaged(db)).outcome,
              DatabaseUpgradeReport::OUTCOME::UPGRADED);
    const SchemaCheckReport report = checkDatabaseSchema(db.workingPath(), packaged(db));
    EXPECT_TRUE(report.passed()) << report.message(db.workingPath());
}

}  // namespace
}  // namespace lumora
