/*
 * Gives a test its own folder tree, with the packaged database copied into the asset folder and
 * the database layer pointed at both folders. Queries on the working copy first go through
 * SqliteDatabase::open, so that the copy exists, and then use a short-lived connection of their
 * own. SQL that fails to prepare or run throws with its own text in the message. The destructor
 * deletes the whole tree.
 */
#include "support/TestDatabase.h"

#include <sqlite3.h>
#include <unistd.h>

#include <stdexcept>

#include "dbaccess/DatabaseFolders.h"
#include "dbaccess/SqliteDatabase.h"
#include "dbaccess/SqliteHandles.h"

namespace lumora::test {
namespace {

namespace fs = std::filesystem;

sqlite::Connection connect(const fs::path& path) {
    sqlite3* raw = nullptr;
    // Without the create flag a missing file is an error, not a new empty database. That is why
    // the callers provision the working copy first.
    if (sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it still has to be
        // closed.
        sqlite3_close(raw);
        throw std::runtime_error("cannot open " + path.string());
    }
    return sqlite::Connection(raw);
}

// mkdtemp, not the process id: under node every process has the same id,
// and tests running side by side would share a folder.
fs::path makeRootFolder() {
    // mkdtemp overwrites the six X's in place, so this string holds the real folder name
    // afterwards.
    std::string pattern = (fs::temp_directory_path() / "lumora-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a folder like " + pattern);
    }
    return pattern;
}

}  // namespace

TestDatabase::TestDatabase() {
    _root = makeRootFolder();
    _dataDir = _root / "data";
    _assetDir = _root / "assets";
    fs::create_directories(_dataDir);
    fs::create_directories(_assetDir);
    fs::copy_file(LUMORA_TEST_PACKAGED_DB, _assetDir / "LUMORA.sqlite");
    setDatabaseFolders({_dataDir, _assetDir});
}

TestDatabase::~TestDatabase() {
    // With an error code a failed removal is ignored; the throwing overload could end the process
    // from a destructor.
    std::error_code ec;
    fs::remove_all(_root, ec);
}

fs::path TestDatabase::workingPath() const {
    return _dataDir / "LUMORA.sqlite";
}

void TestDatabase::exec(const std::string& sql) const {
    SqliteDatabase::open("LUMORA.sqlite");
    const auto db = connect(workingPath());
    char* message = nullptr;
    if (sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "error";
        sqlite3_free(message);
        throw std::runtime_error(text + " in: " + sql);
    }
}

long long TestDatabase::scalar(const std::string& sql) const {
    SqliteDatabase::open("LUMORA.sqlite");
    const auto db = connect(workingPath());
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        throw std::runtime_error(std::string(sqlite3_errmsg(db.get())) + " in: " + sql);
    }
    // Stays -1 when no row comes back, while a NULL column reads as 0.
    long long value = -1;
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        value = sqlite3_column_int64(stmt, 0);
    }
    sqlite3_finalize(stmt);
    return value;
}

std::string TestDatabase::scalarText(const std::string& sql) const {
    SqliteDatabase::open("LUMORA.sqlite");
    return scalarTextIn(workingPath(), sql);
}

std::string TestDatabase::scalarTextIn(const fs::path& file, const std::string& sql) {
    const auto db = connect(file);
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
        throw std::runtime_error(std::string(sqlite3_errmsg(db.get())) + " in: " + sql);
    }
    // Declared after the connection, so it is destroyed before it.
    const sqlite::Statement stmt(raw);
    std::string value;
    if (sqlite3_step(stmt.get()) == SQLITE_ROW) {
        if (const auto* text = sqlite3_column_text(stmt.get(), 0)) {
            value = reinterpret_cast<const char*>(text);
        }
    }
    return value;
}

}  // namespace lumora::test
