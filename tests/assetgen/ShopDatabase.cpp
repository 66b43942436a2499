/*
 * Reads the shop's picture names and look numbers from the packaged database, and runs SQL on
 * database files for tests. Each function opens its own connection and closes it on return. The
 * two readers open read-only, so a missing database is not created and gives an empty list, while
 * runSql may create its file.
 */
#include "ShopDatabase.h"

#include <sqlite3.h>

#include "dbaccess/SqliteHandles.h"

namespace fs = std::filesystem;

namespace {

lumora::sqlite::Connection open(const fs::path& file, int flags) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    // Wrapped before the result is checked, because SQLite can hand back a handle even when
    // opening fails, and that one has to be closed too.
    lumora::sqlite::Connection db(raw);
    if (rc != SQLITE_OK) {
        db.reset();
    }
    return db;
}

}  // namespace

fs::path packagedDatabase() {
    return LUMORA_TEST_PACKAGED_DB;
}

std::vector<std::string> shippedDetailPictures() {
    std::vector<std::string> names;
    const auto db = open(packagedDatabase(), SQLITE_OPEN_READONLY);
    sqlite3_stmt* raw = nullptr;
    if (!db || sqlite3_prepare_v2(db.get(),
                                  "SELECT ServiceDetailImg FROM M_ServiceNm WHERE Language = 1"
                                  " ORDER BY ServiceNo, ServiceSubNo",
                                  -1, &raw, nullptr) != SQLITE_OK) {
        return names;
    }
    // Declared after db, so it is destroyed first: the statement is finalised before its
    // connection closes.
    const lumora::sqlite::Statement statement(raw);
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement.get(), 0);
        // A NULL name becomes an empty string, which keeps one entry per row.
        names.emplace_back(text == nullptr ? "" : reinterpret_cast<const char*>(text));
    }
    return names;
}

std::vector<int> shippedLookDesigns() {
    std::vector<int> designs;
    const auto db = open(packagedDatabase(), SQLITE_OPEN_READONLY);
    sqlite3_stmt* raw = nullptr;
    // A price of 0 still counts; only levels with a negative or NULL price are left out.
    if (!db || sqlite3_prepare_v2(db.get(),
                                  "SELECT ServiceValue FROM M_Service WHERE ServiceType = 10"
                                  " AND ServicePrice >= 0 ORDER BY ServiceNo, ServiceSubNo",
                                  -1, &raw, nullptr) != SQLITE_OK) {
        return designs;
    }
    const lumora::sqlite::Statement statement(raw);
    while (sqlite3_step(statement.get()) == SQLITE_ROW) {
        designs.push_back(sqlite3_column_int(statement.get(), 0));
    }
    return designs;
}

bool runSql(const fs::path& file, const std::string& sql, std::string& error) {
    const auto db = open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!db) {
        error = "cannot open " + file.string();
        return false;
    }
    char* message = nullptr;
    // Stops at the first statement that fails; those before it keep their effect unless the SQL
    // opened a transaction.
    if (sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        // Copied into error before SQLite's own buffer is freed below.
        error = message != nullptr ? message : "unknown error";
        sqlite3_free(message);
        return false;
    }
    return true;
}
