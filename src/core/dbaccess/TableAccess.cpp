/*
 * Runs each statement on a handle opened just for it; when provisioning fails, reads return no
 * table and writes a failed result.
 */
#include "dbaccess/TableAccess.h"

#include "dbaccess/DatabaseFileName.h"

namespace lumora {

const SqliteDatabase& TableAccess::openDatabase() {
    sqlDB = SqliteDatabase::open(kDatabaseFileName);
    return *sqlDB;
}

std::optional<ResultTable> TableAccess::query(const std::string& sql) {
    return openDatabase().runQuery(sql);
}

WriteResult TableAccess::write(const std::string& sql) {
    return openDatabase().runWrite(sql);
}

}  // namespace lumora
