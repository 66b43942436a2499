/*
 * Enters a scope on the game database's shared connection at construction; a scope that was
 * entered is left exactly once, through `commit` or in the destructor.
 */
#include "dbaccess/WriteScope.h"

#include "base/Log.h"
#include "dbaccess/DatabaseError.h"
#include "dbaccess/DatabaseFileName.h"
#include "dbaccess/SharedConnection.h"
#include "dbaccess/SqliteDatabase.h"

namespace lumora {

WriteScope::WriteScope() {
    const SqliteDatabase db = SqliteDatabase::open(kDatabaseFileName);
    if (!db.usable()) {
        log::error("database not usable, transaction not begun");
        return;
    }
    try {
        _connection = &SharedConnection::to(db.workingPath());
    } catch (const DatabaseError& error) {
        log::error("transaction not begun: ", error.what());
        return;
    }
    _connection->enterScope();
    _open = true;
}

WriteScope::~WriteScope() {
    if (_open) {
        _connection->leaveScope(false);
    }
}

bool WriteScope::commit() {
    if (!_open) {
        return false;
    }
    // Cleared first so that the destructor does not leave the scope a second time; a second
    // `commit` returns false.
    _open = false;
    return _connection->leaveScope(true);
}

}  // namespace lumora
