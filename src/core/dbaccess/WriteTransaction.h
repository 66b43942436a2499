#pragma once

#include <sqlite3.h>

#include <string>

#include "dbaccess/DatabaseError.h"
#include "dbaccess/WriteResult.h"

namespace lumora {

class SharedConnection;

// Writes that must land together or not at all, such as the player's gold
// and what it paid for. While one is open, every write of every access class
// belongs to it, on the process's one connection; after its first failure no
// further write runs, so nothing lands outside it. Transactions nest and the
// outermost one commits; one left without `commit` rolls back.
class WriteTransaction {
  public:
    WriteTransaction();
    // On a connection of the caller's own, which writes through it alone
    // (the upgrade, which works on the file before the game opens it).
    explicit WriteTransaction(sqlite3* connection);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    // Written once everything landed (for a nested transaction: nothing has
    // failed so far). Failed, with the reason logged, when the database
    // cannot be used, the transaction could not begin or commit, or any write
    // in it failed: nothing of it is written then.
    [[nodiscard]] WriteResult commit();
    // False when the transaction could not begin (commit then says why). A
    // caller writing on a connection of its own must not write then: its
    // writes would land alone.
    bool begun() const { return _open; }

    // Runs `writes` in a transaction of their own and commits them. A read
    // among them that raises (text that cannot be prepared, a damaged file)
    // rolls everything back and fails the result too.
    template <typename Writes>
    [[nodiscard]] static WriteResult run(Writes&& writes) {
        try {
            WriteTransaction transaction;
            writes();
            return transaction.commit();
        } catch (const DatabaseError& error) {
            return rolledBack(error);
        }
    }

  private:
    static WriteResult rolledBack(const DatabaseError& error);
    WriteResult finish(bool commit);

    SharedConnection* _shared = nullptr;
    sqlite3* _own = nullptr;
    bool _open = false;
    std::string _failure;
};

}  // namespace lumora
