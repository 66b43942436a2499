#include "dbaccess/WriteTransaction.h"

#include <string>

#include "base/Log.h"
#include "dbaccess/DatabaseFileName.h"
#include "dbaccess/SharedConnection.h"
#include "dbaccess/SqliteDatabase.h"

namespace lumora {
namespace {

bool execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

WriteTransaction::WriteTransaction() {
    const SqliteDatabase db = SqliteDatabase::open(kDatabaseFileName);
    if (!db.usable()) {
        _failure = "the database is not usable";
        return;
    }
    try {
        _shared = &SharedConnection::to(db.workingPath());
    } catch (const DatabaseError& error) {
        _failure = error.what();
        return;
    }
    // A transaction that cannot begin is marked failed; its commit says so.
    static_cast<void>(_shared->enterScope());
    _open = true;
}

WriteTransaction::WriteTransaction(sqlite3* connection) : _own(connection) {
    // IMMEDIATE takes the write lock at once, so a file held by another
    // writer fails here, before anything is written.
    if (!execute(_own, "BEGIN IMMEDIATE;")) {
        _failure = std::string("the transaction could not begin: ") + sqlite3_errmsg(_own);
        return;
    }
    _open = true;
}

WriteTransaction::~WriteTransaction() {
    if (_open) {
        static_cast<void>(finish(false));
    }
}

WriteResult WriteTransaction::finish(bool commit) {
    _open = false;
    if (_shared) {
        return _shared->leaveScope(commit);
    }
    if (commit && execute(_own, "COMMIT;")) {
        return WriteResult::written();
    }
    const std::string reason =
        commit ? std::string("the transaction could not be committed: ") + sqlite3_errmsg(_own)
               : std::string("the transaction was left without a commit");
    // SQLite may have ended the transaction itself; a second rollback is harmless.
    execute(_own, "ROLLBACK;");
    return WriteResult::failed(reason);
}

WriteResult WriteTransaction::commit() {
    if (!_open) {
        const WriteResult refused = WriteResult::failed(
            _failure.empty() ? std::string("the transaction has ended already") : _failure);
        log::error("transaction rolled back: ", refused.reason());
        return refused;
    }
    WriteResult result = finish(true);
    // A nested transaction's failure is told once, by the outermost one.
    if (!result && !(_shared && _shared->inScope())) {
        log::error("transaction rolled back: ", result.reason());
    }
    return result;
}

WriteResult WriteTransaction::rolledBack(const DatabaseError& error) {
    log::error("transaction rolled back: ", error.what());
    return WriteResult::failed(error.what());
}

}  // namespace lumora
