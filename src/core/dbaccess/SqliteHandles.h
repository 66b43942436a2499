#pragma once

#include <sqlite3.h>

#include <memory>

namespace lumora::sqlite {

// Owners of SQLite's handles, for every file that talks to SQLite directly.
// A connection closes with sqlite3_close_v2: should a statement still be
// open, the connection waits for it instead of staying open for good.
struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
struct BackupFinisher {
    void operator()(sqlite3_backup* backup) const { sqlite3_backup_finish(backup); }
};

using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
using Backup = std::unique_ptr<sqlite3_backup, BackupFinisher>;

}  // namespace lumora::sqlite
