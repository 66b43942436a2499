/*
 * Reads the shop's rows from a SQLite file and turns each into a ServiceLevel. readServiceLevels
 * checks the path, opens the file read-only, prepares kQuery and steps through it, while levelFrom
 * copies each row out of the statement. The column numbers in levelFrom follow the order of the
 * SELECT list in kQuery, so the two must change together. A failure fills problem and returns
 * nothing, so rows gathered before a failing step are dropped.
 */
#include "database/ServiceLevels.h"

#include <sqlite3.h>

#include <system_error>

#include "dbaccess/SqliteHandles.h"

namespace lumora::assetgen {

namespace {

using DatabaseHandle = sqlite::Connection;
using StatementHandle = sqlite::Statement;

// Language 1 is Japanese, the only language the shop shows. The left join
// keeps text rows whose service row is missing, so they still get a picture.
constexpr const char* kQuery =
    "SELECT n.ServiceNo, n.ServiceSubNo, n.ServiceNm, n.ServiceEffectText, n.ServiceDetailImg,"
    "       s.ServiceType, s.ServiceValue, s.ServicePrice"
    "  FROM M_ServiceNm AS n"
    "  LEFT JOIN M_Service AS s"
    "    ON s.ServiceNo = n.ServiceNo AND s.ServiceSubNo = n.ServiceSubNo"
    " WHERE n.Language = 1"
    " ORDER BY n.ServiceNo, n.ServiceSubNo";

// SQLite gives a null pointer for NULL, which std::string cannot be built from, so NULL becomes an
// empty string. The text is copied because SQLite's buffer does not outlive the next step.
std::string textColumn(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text));
}

ServiceLevel levelFrom(sqlite3_stmt* statement) {
    ServiceLevel level;
    level.line = sqlite3_column_int(statement, 0);
    level.level = sqlite3_column_int(statement, 1);
    level.name = textColumn(statement, 2);
    level.effect = textColumn(statement, 3);
    level.picture = textColumn(statement, 4);
    // Column 5 is NULL when the left join found no service row. Then type stays empty and value
    // and price stay 0, so soldOut() is false.
    if (sqlite3_column_type(statement, 5) != SQLITE_NULL) {
        level.type = sqlite3_column_int(statement, 5);
        level.value = sqlite3_column_int(statement, 6);
        level.price = sqlite3_column_int(statement, 7);
    }
    return level;
}

}  // namespace

std::optional<std::vector<ServiceLevel>> readServiceLevels(const std::filesystem::path& database,
                                                           std::string& problem) {
    // SQLite opens a missing path read-only only to fail on the first
    // query; saying so up front gives the clearer message.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(database, ec)) {
        problem = database.string() + ": no such file";
        return std::nullopt;
    }
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(database.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    // Wrapped before the result is checked, since a failed open can still hand back a connection,
    // and the error message is read from it.
    const DatabaseHandle db(raw);
    if (opened != SQLITE_OK) {
        problem = database.string() + ": " + (db ? sqlite3_errmsg(db.get()) : "cannot open");
        return std::nullopt;
    }
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(db.get(), kQuery, -1, &prepared, nullptr) != SQLITE_OK) {
        problem = database.string() + ": " + sqlite3_errmsg(db.get());
        return std::nullopt;
    }
    // Declared after db and so destroyed before it: a statement must be finalized before its
    // connection closes.
    const StatementHandle statement(prepared);
    std::vector<ServiceLevel> levels;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
        levels.push_back(levelFrom(statement.get()));
    }
    // Only SQLITE_DONE means the rows are complete. A query without rows also ends here and gives
    // an empty list, not a failure.
    if (step != SQLITE_DONE) {
        problem = database.string() + ": " + sqlite3_errmsg(db.get());
        return std::nullopt;
    }
    return levels;
}

}  // namespace lumora::assetgen
