#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dbaccess/ResultTable.h"
#include "dbaccess/WriteResult.h"

namespace lumora {

// Handle on the working copy of one database file. Opening provisions the
// working copy from the packaged one; every run goes through the process's
// one connection to it (SharedConnection), inside a WriteTransaction when
// one is open.
class SqliteDatabase {
  public:
    // Provisions (first open after installation) and returns the handle.
    // A missing packaged copy makes the handle unusable, with a log line.
    static SqliteDatabase open(std::string_view fileName);

    bool usable() const { return _usable; }
    const std::filesystem::path& workingPath() const { return _workingPath; }

    // A statement that returns no rows. Failed, with a log line, when the
    // handle is unusable, the text cannot be prepared, the database refuses
    // it, or an earlier write of the open transaction failed; inside a
    // transaction the failure marks it, so that it commits nothing.
    WriteResult runWrite(const std::string& sql) const;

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
