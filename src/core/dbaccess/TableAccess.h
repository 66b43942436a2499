#pragma once

#include <optional>
#include <string>

#include "dbaccess/ResultTable.h"
#include "dbaccess/SqliteDatabase.h"
#include "dbaccess/WriteResult.h"

namespace lumora {

// Common part of the access classes: every operation opens the database anew
// (provisioning it at the first open) and keeps the handle in `sqlDB`.
class TableAccess {
  public:
    // The handle of the most recent operation, replaced by each operation.
    std::optional<SqliteDatabase> sqlDB;

  protected:
    const SqliteDatabase& openDatabase();
    // Reads. Throws DatabaseError when the text cannot be prepared.
    std::optional<ResultTable> query(const std::string& sql);
    // Every write of every access class: inside an open WriteTransaction
    // its failure fails the transaction.
    WriteResult write(const std::string& sql);
};

}  // namespace lumora
