/*
 * Finds the tables and columns that one SQLite file has and another lacks. checkDatabaseSchema
 * reads both files through readSchema into maps of table name to column names and walks the
 * packaged map, collecting what the working one is without; message turns the resulting report
 * into text for the player.
 */
#include "dbaccess/SchemaCheck.h"

#include <sqlite3.h>

#include <map>
#include <optional>
#include <set>

#include "dbaccess/SqliteHandles.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

using Schema = std::map<std::string, std::set<std::string>>;

// Every table and its columns, or the reason the file cannot be read.
std::optional<Schema> readSchema(const fs::path& path, std::string& reason) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const sqlite::Connection db(raw);
    if (rc != SQLITE_OK) {
        reason = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        return std::nullopt;
    }
    sqlite3_stmt* statement = nullptr;
    const char* sql =
        "SELECT m.name, p.name FROM sqlite_master AS m, pragma_table_info(m.name) AS p "
        "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite_%';";
    if (sqlite3_prepare_v2(db.get(), sql, -1, &statement, nullptr) != SQLITE_OK) {
        reason = sqlite3_errmsg(db.get());
        sqlite3_finalize(statement);
        return std::nullopt;
    }
    const sqlite::Statement rows(statement);
    Schema schema;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const auto text = [&](int column) {
            const auto* value = sqlite3_column_text(rows.get(), column);
            return value ? std::string(reinterpret_cast<const char*>(value)) : std::string();
        };
        schema[text(0)].insert(text(1));
    }
    // A read that broke off midway gives no schema at all, so that tables not yet reached are not
    // taken for missing ones.
    if (step != SQLITE_DONE) {
        reason = sqlite3_errmsg(db.get());
        return std::nullopt;
    }
    return schema;
}

}  // namespace

std::string SchemaCheckReport::message(const fs::path& workingPath) const {
    if (!readable) {
        return "your saved data at " + workingPath.string() + " cannot be read (" + reason +
               "). It was left as it is.";
    }
    std::string list;
    for (std::size_t i = 0; i < missing.size(); ++i) {
        // checkDatabaseSchema joins a table and its column with a dot, so a dot marks a column.
        const bool isColumn = missing[i].find('.') != std::string::npos;
        // Three entries read as "a, b and c": nothing before the first, a comma before the second,
        // "and" before the last.
        list += (i == 0 ? "" : i + 1 == missing.size() ? " and " : ", ");
        list += (isColumn ? "the column " : "the table ") + missing[i];
    }
    return "your saved data at " + workingPath.string() + " is damaged: it lacks " + list +
           ", which the game needs. It was left as it is; move it away to start afresh.";
}

SchemaCheckReport checkDatabaseSchema(const fs::path& workingPath, const fs::path& packagedPath) {
    SchemaCheckReport report;
    std::string ignored;
    const std::optional<Schema> packaged = readSchema(packagedPath, ignored);
    // The default report has readable true and missing empty, so returning it here passes the
    // check.
    if (!packaged) {
        return report;
    }
    const std::optional<Schema> working = readSchema(workingPath, report.reason);
    if (!working) {
        report.readable = false;
        return report;
    }
    for (const auto& [table, columns] : *packaged) {
        const auto found = working->find(table);
        if (found == working->end()) {
            // A missing table is listed once, by itself; its columns are skipped.
            report.missing.push_back(table);
            continue;
        }
        for (const std::string& column : columns) {
            // Names are compared exactly, so a column that differs only in case counts as missing.
            if (found->second.count(column) == 0) {
                report.missing.push_back(table + "." + column);
            }
        }
    }
    return report;
}

}  // namespace lumora
