#pragma once

#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace lumora::upgrade {

// Any failure of an upgrade step; the upgrade rolls back on it.
class UpgradeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

using Rows = std::vector<std::vector<std::string>>;

// Every row of one statement as texts (NULL as an empty text), with the
// given values bound in order.
Rows select(sqlite3* db, const std::string& sql, const std::vector<std::string>& binds = {});

void exec(sqlite3* db, const std::string& sql);

// The first column of the first row as a number; 0 when there is no row or
// the value is NULL.
long long scalar(sqlite3* db, const std::string& sql);

}  // namespace lumora::upgrade
