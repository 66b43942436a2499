#pragma once

#include <sqlite3.h>
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "dbaccess/SqliteHandles.h"
#include "dbaccess/WriteResult.h"

namespace lumora {

// The one connection to the working database, kept for the process's life.
// A save is then a few statements on an open file in WAL mode, with no sync
// on the commit, instead of an open, a journal, four syncs and a close per
// statement. The connection follows the working file: another folder, or a
// file replaced on disk, is reopened at the next use.
class SharedConnection {
  public:
    // The connection to the file at `path`. Throws DatabaseError when the file
    // cannot be opened.
    static SharedConnection& to(const std::filesystem::path& path);

    // How commits reach the file. WRITE_AHEAD suits a real file system.
    // ROLLBACK keeps every finished commit in the database file alone, for a
    // data folder that is saved by copying its files one by one (a browser
    // page's IndexedDB): a copy made between a checkpoint of the log and the
    // log's next write would pair the old file with a restarted log and lose
    // the games in between. Set before the first connection is made.
    enum class JOURNAL { WRITE_AHEAD, ROLLBACK };
    static void setJournal(JOURNAL journal);

    // Closes the connection, after putting the file back in rollback-journal
    // mode: a WAL file cannot be read from a read-only folder without its
    // side files, and a clean exit leaves none.
    static void close();

    sqlite3* get() const { return _db.get(); }

    // Write transactions committed through any connection made here since
    // the process began, in a scope or alone. A caller that copies the data
    // folder elsewhere (a page's IndexedDB) compares it to copy a save out
    // as soon as it lands, never on a guess of when saves happen.
    static std::uint64_t commitCount();
    // Writes that ran on their own, outside any transaction, since the
    // process began. Every write of the game belongs to a WriteTransaction,
    // so that a kill can never land part of a change; the flow tests check
    // that this stays where it was.
    static std::uint64_t loneWriteCount();
    static void noteLoneWrite();

    // The scopes of open transactions (WriteTransaction). While one is open,
    // every statement of every access class runs inside it; after the first
    // failure no further write runs, so nothing lands outside the
    // transaction.
    bool inScope() const { return _scopeDepth > 0; }
    bool scopeFailed() const { return _scopeFailed; }
    // Marks the open transaction failed; the first reason is the one told.
    void noteFailure(const std::string& reason);
    // Failed, with the scope marked so, when the transaction cannot begin.
    WriteResult enterScope();
    // Commits (or rolls back, when `commit` is false or anything failed) as
    // the outermost scope ends; written when everything landed.
    WriteResult leaveScope(bool commit);

  private:
    SharedConnection(std::filesystem::path path, sqlite::Connection db, dev_t device, ino_t inode);
    static std::unique_ptr<SharedConnection>& slot();
    static JOURNAL& journal();
    static std::uint64_t& commits();
    static std::uint64_t& loneWrites();

    std::filesystem::path _path;
    sqlite::Connection _db;
    dev_t _device;
    ino_t _inode;
    int _scopeDepth = 0;
    bool _scopeFailed = false;
    std::string _scopeFailure;
};

}  // namespace lumora
