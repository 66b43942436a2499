#include "dbaccess/SqliteDatabase.h"

#include <sqlite3.h>

#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "dbaccess/DatabaseError.h"
#include "dbaccess/DatabaseFileCheck.h"
#include "dbaccess/DatabaseFolders.h"
#include "dbaccess/FilePlacement.h"
#include "dbaccess/SharedConnection.h"
#include "dbaccess/SqliteHandles.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

using sqlite::Statement;

// Returns an empty statement for SQL text without a statement (an unknown
// select pattern builds the empty text), which then yields no rows.
Statement prepare(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* raw = nullptr;
    // No tail pointer is passed, so only the first statement of a text is compiled; further
    // statements need their own call or `runTransaction`.
    const int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &raw, nullptr);
    Statement stmt(raw);
    if (rc != SQLITE_OK) {
        throw DatabaseError(std::string("cannot prepare \"") + sql + "\": " + sqlite3_errmsg(db));
    }
    return stmt;
}

// Inside a transaction that has failed once, no write may run: SQLite may
// have rolled it back already, and a write would then land on its own.
bool refusedInFailedScope(const SharedConnection& connection, sqlite3_stmt* stmt) {
    return connection.inScope() && connection.scopeFailed() && sqlite3_stmt_readonly(stmt) == 0;
}

// Runs a statement that returns no rows; throws when it does not run to completion.
void execute(SharedConnection& connection, const std::string& sql) {
    sqlite3* db = connection.get();
    const Statement stmt = prepare(db, sql);
    if (!stmt) {
        return;
    }
    if (refusedInFailedScope(connection, stmt.get())) {
        throw DatabaseError("statement not run after a failure in its transaction \"" + sql + "\"");
    }
    if (!connection.inScope() && sqlite3_stmt_readonly(stmt.get()) == 0) {
        SharedConnection::noteLoneWrite();
    }
    const int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        throw DatabaseError(std::string("statement failed \"") + sql + "\": " + sqlite3_errmsg(db));
    }
}

DbValue readColumn(sqlite3_stmt* stmt, int index) {
    // The type is asked before any value is read, because SQLite leaves it undefined once a read
    // has converted the value.
    switch (sqlite3_column_type(stmt, index)) {
        case SQLITE_INTEGER:
            return static_cast<std::int32_t>(sqlite3_column_int(stmt, index));
        case SQLITE_FLOAT:
            return sqlite3_column_double(stmt, index);
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, index));
            // The length is passed explicitly, so text with embedded zero bytes is kept whole; it
            // is asked after the text call, which may convert the value and change its byte count.
            return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, index)));
        }
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt, index));
            return std::vector<std::uint8_t>(bytes, bytes + sqlite3_column_bytes(stmt, index));
        }
        default:
            return std::monostate{};
    }
}

bool provision(const fs::path& workingPath, const fs::path& packagedPath) {
    std::error_code ec;
    if (!regularOrMissing(workingPath)) {
        // A FIFO or device would block or fail the open: never opened.
        log::error("the working database is not a regular file: ", workingPath.string());
        return false;
    }
    if (fs::exists(workingPath, ec)) {
        return true;
    }
    if (packagedPath.string().find("://") != std::string::npos) {
        log::error("packaged database inside an archive cannot be loaded here: ",
                   packagedPath.string());
        return false;
    }
    if (!fs::is_regular_file(packagedPath, ec)) {
        log::error("packaged database not found: ", packagedPath.string());
        return false;
    }
    // Whole or not at all, so that a process that dies mid-copy never leaves
    // a half-written file that later opens would take for the player's.
    fs::create_directories(workingPath.parent_path(), ec);
    std::string error;
    if (!copyIntoPlace(packagedPath, workingPath, error)) {
        log::error("working database could not be made: ", error);
        return false;
    }
    return true;
}

}  // namespace

SqliteDatabase::SqliteDatabase(fs::path workingPath, bool usable)
    : _workingPath(std::move(workingPath)), _usable(usable) {}

SqliteDatabase SqliteDatabase::open(std::string_view fileName) {
    const DatabaseFolders& folders = databaseFolders();
    fs::path working = folders.dataDir / fileName;
    const bool usable = provision(working, folders.assetDir / fileName);
    return SqliteDatabase(std::move(working), usable);
}

WriteResult SqliteDatabase::runWrite(const std::string& sql) const {
    if (!_usable) {
        log::error("database not usable, statement skipped: ", sql);
        return WriteResult::failed("the database is not usable");
    }
    SharedConnection* connection = nullptr;
    try {
        connection = &SharedConnection::to(_workingPath);
        execute(*connection, sql);
        return WriteResult::written();
    } catch (const DatabaseError& error) {
        if (connection) {
            connection->noteFailure(error.what());
        }
        log::error(error.what());
        return WriteResult::failed(error.what());
    }
}

std::optional<ResultTable> SqliteDatabase::runQuery(const std::string& sql) const {
    if (!_usable) {
        log::error("database not usable, query skipped: ", sql);
        return std::nullopt;
    }
    SharedConnection& connection = SharedConnection::to(_workingPath);
    sqlite3* db = connection.get();
    const Statement stmt = prepare(db, sql);
    ResultTable table;
    auto names = std::make_shared<std::vector<std::string>>();
    if (!stmt) {
        table.columns = std::move(names);
        return table;
    }
    const int count = sqlite3_column_count(stmt.get());
    for (int i = 0; i < count; ++i) {
        names->emplace_back(sqlite3_column_name(stmt.get(), i));
    }
    table.columns = names;
    if (refusedInFailedScope(connection, stmt.get())) {
        log::error("query not run after a failure in its transaction \"", sql, "\"");
        return table;
    }
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        std::vector<DbValue> values;
        values.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            values.push_back(readColumn(stmt.get(), i));
        }
        table.rows.emplace_back(table.columns, std::move(values));
    }
    if (rc != SQLITE_DONE) {
        // An open transaction learns that what it read is incomplete, and
        // must not commit writes made from it.
        const std::string failure =
            std::string("query failed \"") + sql + "\": " + sqlite3_errmsg(db);
        connection.noteFailure(failure);
        log::error(failure);
    }
    return table;
}

}  // namespace lumora
