#include "dbaccess/WriteTransaction.h"

#include <utility>

#include "base/Log.h"
#include "dbaccess/DatabaseError.h"
#include "dbaccess/DatabaseFileName.h"
#include "dbaccess/SqliteDatabase.h"

namespace lumora {

WriteTransaction& WriteTransaction::add(std::string sql) {
    _statements.push_back(std::move(sql));
    return *this;
}

bool WriteTransaction::commit() const {
    try {
        SqliteDatabase::open(kDatabaseFileName).runTransaction(_statements);
        return true;
    } catch (const DatabaseError& error) {
        // The caller tells the player; the reason belongs in the log.
        log::error("transaction rolled back: ", error.what());
        return false;
    }
}

}  // namespace lumora
