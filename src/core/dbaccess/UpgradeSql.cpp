/*
 * Runs the upgrade's SQL along one path: exec and scalar both go through select, which steps a
 * statement to its end and turns a failed prepare or step into an UpgradeError.
 */
#include "dbaccess/UpgradeSql.h"

#include "dbaccess/SqliteHandles.h"

namespace lumora::upgrade {

Rows select(sqlite3* db, const std::string& sql, const std::vector<std::string>& binds) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &raw, nullptr) !=
        SQLITE_OK) {
        throw UpgradeError("cannot prepare \"" + sql + "\": " + sqlite3_errmsg(db));
    }
    // Owned from here on, so the throw after a failed step finalizes the statement too.
    const sqlite::Statement stmt(raw);
    for (std::size_t i = 0; i < binds.size(); ++i) {
        // SQLite numbers parameters from 1, so binds[0] goes to parameter 1.
        sqlite3_bind_text(stmt.get(), static_cast<int>(i + 1), binds[i].c_str(),
                          static_cast<int>(binds[i].size()), SQLITE_TRANSIENT);
    }
    Rows rows;
    int rc = SQLITE_ROW;
    const int count = sqlite3_column_count(stmt.get());
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        auto& row = rows.emplace_back();
        for (int c = 0; c < count; ++c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), c));
            row.emplace_back(text ? text : "");
        }
    }
    if (rc != SQLITE_DONE) {
        throw UpgradeError("\"" + sql + "\" failed: " + sqlite3_errmsg(db));
    }
    return rows;
}

void exec(sqlite3* db, const std::string& sql) {
    select(db, sql);
}

long long scalar(sqlite3* db, const std::string& sql) {
    const Rows rows = select(db, sql);
    // A SUM over no rows is NULL, which select hands over as an empty text; std::stoll would throw
    // on it.
    if (rows.empty() || rows.front().empty() || rows.front().front().empty()) {
        return 0;
    }
    return std::stoll(rows.front().front());
}

}  // namespace lumora::upgrade
