#include "dbaccess/SharedConnection.h"

#include <sys/stat.h>

#include <string>
#include <utility>

#include "dbaccess/DatabaseError.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
};

FileId fileId(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return {};
    }
    return {info.st_dev, info.st_ino};
}

// The mode a pragma reports, or empty when it failed.
std::string pragmaText(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    std::string text;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) == SQLITE_OK &&
        sqlite3_step(raw) == SQLITE_ROW) {
        if (const auto* value = sqlite3_column_text(raw, 0)) {
            text = reinterpret_cast<const char*>(value);
        }
    }
    sqlite3_finalize(raw);
    return text;
}

bool run(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

SharedConnection::SharedConnection(fs::path path, sqlite::Connection db, dev_t device, ino_t inode)
    : _path(std::move(path)), _db(std::move(db)), _device(device), _inode(inode) {}

std::unique_ptr<SharedConnection>& SharedConnection::slot() {
    static std::unique_ptr<SharedConnection> connection;
    return connection;
}

std::uint64_t& SharedConnection::commits() {
    static std::uint64_t count = 0;
    return count;
}

std::uint64_t SharedConnection::commitCount() {
    return commits();
}

std::uint64_t& SharedConnection::loneWrites() {
    static std::uint64_t count = 0;
    return count;
}

std::uint64_t SharedConnection::loneWriteCount() {
    return loneWrites();
}

void SharedConnection::noteLoneWrite() {
    ++loneWrites();
}

SharedConnection::JOURNAL& SharedConnection::journal() {
    static JOURNAL chosen = JOURNAL::WRITE_AHEAD;
    return chosen;
}

void SharedConnection::setJournal(JOURNAL chosen) {
    journal() = chosen;
}

SharedConnection& SharedConnection::to(const fs::path& path) {
    std::unique_ptr<SharedConnection>& current = slot();
    const FileId id = fileId(path);
    if (current && current->_path == path &&
        (current->inScope() || (current->_device == id.device && current->_inode == id.inode))) {
        return *current;
    }
    current.reset();
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    sqlite::Connection db(raw);
    if (rc != SQLITE_OK) {
        const std::string message = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        throw DatabaseError("cannot open database " + path.string() + ": " + message);
    }
    // WAL commits without a sync and NORMAL syncs only at checkpoints: a
    // commit survives the process being killed, and only a power cut may undo
    // the last ones. Where WAL cannot be had (a read-only folder) the file
    // keeps its journal and the default, fully synced commits. A file that an
    // earlier run left in WAL mode is checkpointed into itself by DELETE.
    if (journal() == JOURNAL::ROLLBACK) {
        pragmaText(db.get(), "PRAGMA journal_mode=DELETE;");
    } else {
        // Going into WAL rewrites two bytes of the header and nothing a
        // player owns: it needs no sync of its own (a kill cannot undo it,
        // and the check at start finds a file a power cut tore).
        run(db.get(), "PRAGMA synchronous=OFF;");
        if (pragmaText(db.get(), "PRAGMA journal_mode=WAL;") == "wal") {
            run(db.get(), "PRAGMA synchronous=NORMAL;");
        } else {
            run(db.get(), "PRAGMA synchronous=FULL;");
        }
    }
    // Called as a write transaction is about to commit; returning 0 lets it.
    // The count is read only after the statement that committed returned.
    sqlite3_commit_hook(
        db.get(),
        [](void*) {
            ++commits();
            return 0;
        },
        nullptr);
    current.reset(new SharedConnection(path, std::move(db), id.device, id.inode));
    return *current;
}

void SharedConnection::close() {
    std::unique_ptr<SharedConnection>& current = slot();
    if (current && !current->inScope()) {
        pragmaText(current->get(), "PRAGMA journal_mode=DELETE;");
    }
    current.reset();
}

void SharedConnection::noteFailure(const std::string& reason) {
    if (inScope() && !_scopeFailed) {
        _scopeFailed = true;
        _scopeFailure = reason;
    }
}

WriteResult SharedConnection::enterScope() {
    if (_scopeDepth++ > 0) {
        return _scopeFailed ? WriteResult::failed(_scopeFailure) : WriteResult::written();
    }
    _scopeFailed = false;
    _scopeFailure.clear();
    // IMMEDIATE takes the write lock at once, so a database held by another
    // writer fails here, before anything is written.
    if (!run(_db.get(), "BEGIN IMMEDIATE;")) {
        noteFailure(std::string("the transaction could not begin: ") + sqlite3_errmsg(_db.get()));
        return WriteResult::failed(_scopeFailure);
    }
    return WriteResult::written();
}

WriteResult SharedConnection::leaveScope(bool commit) {
    if (_scopeDepth == 0) {
        return WriteResult::failed("no transaction is open");
    }
    if (!commit) {
        noteFailure("the transaction was left without a commit");
    }
    if (--_scopeDepth > 0) {
        return _scopeFailed ? WriteResult::failed(_scopeFailure) : WriteResult::written();
    }
    if (!_scopeFailed) {
        if (run(_db.get(), "COMMIT;")) {
            return WriteResult::written();
        }
        _scopeFailed = true;
        _scopeFailure =
            std::string("the transaction could not be committed: ") + sqlite3_errmsg(_db.get());
    }
    // SQLite may have ended the transaction itself; a second rollback is harmless.
    run(_db.get(), "ROLLBACK;");
    const WriteResult rolledBack = WriteResult::failed(_scopeFailure);
    _scopeFailed = false;
    _scopeFailure.clear();
    return rolledBack;
}

}  // namespace lumora
