#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dbaccess/ResultTable.h"

namespace lumora {

// Handle on the working copy of one database file. Opening provisions the
// working copy from the packaged one; every run goes through the process's
// one connection to it (SharedConnection), inside a WriteScope when one is
// open.
class SqliteDatabase {
  public:
    // Provisions (first open after installation) and returns the handle.
    // A missing packaged copy makes the handle unusable, with a log line.
    static SqliteDatabase open(std::string_view fileName);

    bool usable() const { return _usable; }
    const std::filesystem::path& workingPath() const { return _workingPath; }

    // A statement that returns no rows. Throws DatabaseError when it cannot be
    // prepared or does not run to completion.
    void runStatement(const std::string& sql) const;

    // Statements that return no rows, on one connection between BEGIN and
    // COMMIT: all of them are written or none. Throws DatabaseError, after
    // rolling back, when the handle is unusable, the database is held by
    // another writer, or any statement cannot be prepared or run.
    void runTransaction(const std::vector<std::string>& statements) const;

    // All rows of one statement. Throws DatabaseError when it cannot be
    // prepared; a failing step ends the rows and is logged with SQLite's
    // message. On an unusable handle nothing runs and no table is returned.
    std::optional<ResultTable> runQuery(const std::string& sql) const;

  private:
    SqliteDatabase(std::filesystem::path workingPath, bool usable);

    std::filesystem::path _workingPath;
    bool _usable;
};

}  // namespace lumora
