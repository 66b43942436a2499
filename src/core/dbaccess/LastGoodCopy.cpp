/*
 * Keeps a second copy of a database beside it, under the same name with .last-good added.
 * keepLastGoodCopy takes the process's shared connection and passes it to writeLastGoodCopy, which
 * has backUp fill the partial file that placeFile then renames over the older copy.
 */
#include "dbaccess/LastGoodCopy.h"

#include "base/Log.h"
#include "dbaccess/DatabaseError.h"
#include "dbaccess/FilePlacement.h"
#include "dbaccess/SharedConnection.h"
#include "dbaccess/SqliteHandles.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

bool backUp(sqlite3* source, const fs::path& target, std::string& error) {
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(target.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned before rc is checked, because a failed open usually still hands back a handle that
    // must be closed.
    const sqlite::Connection copy(raw);
    if (rc != SQLITE_OK) {
        error = std::string("cannot write ") + target.string() + ": " +
                (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
        return false;
    }
    sqlite::Backup backup(sqlite3_backup_init(copy.get(), "main", source, "main"));
    if (!backup) {
        error = std::string("the copy could not start: ") + sqlite3_errmsg(copy.get());
        return false;
    }
    // -1 copies all the remaining pages in one call; anything but SQLITE_DONE, a busy or locked
    // database included, fails without a retry.
    if (sqlite3_backup_step(backup.get(), -1) != SQLITE_DONE) {
        error = std::string("the copy could not be written: ") + sqlite3_errmsg(copy.get());
        return false;
    }
    backup.reset();
    // The copy takes the source's WAL mode with its pages; a copy that is
    // one file alone is read (and restored) without side files.
    if (sqlite3_exec(copy.get(), "PRAGMA journal_mode=DELETE;", nullptr, nullptr, nullptr) !=
        SQLITE_OK) {
        error = std::string("the copy could not be closed: ") + sqlite3_errmsg(copy.get());
        return false;
    }
    return true;
}

}  // namespace

fs::path lastGoodPath(const fs::path& workingPath) {
    return fs::path(workingPath).concat(".last-good");
}

bool writeLastGoodCopy(sqlite3* source, const fs::path& workingPath, std::string& error) {
    return placeFile(
        lastGoodPath(workingPath),
        [source](const fs::path& partial, std::string& why) {
            return backUp(source, partial, why);
        },
        error);
}

bool keepLastGoodCopy(const fs::path& workingPath) {
    std::string error;
    try {
        SharedConnection& connection = SharedConnection::to(workingPath);
        // An open scope may hold changes that are still to be rolled back, so nothing is copied
        // from it.
        if (connection.inScope()) {
            error = "a transaction is open";
        } else if (writeLastGoodCopy(connection.get(), workingPath, error)) {
            return true;
        }
    } catch (const DatabaseError& failure) {
        // SharedConnection::to throws when the file cannot be opened; here that becomes a warning
        // and false.
        error = failure.what();
    }
    log::warn("the last good copy of the saved data was not updated: ", error);
    return false;
}

}  // namespace lumora
