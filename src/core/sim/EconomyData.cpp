/*
 * Fills an EconomyData from four queries on a SQLite file opened read-only. Each query runs
 * through eachRow(), which hands its rows to a lambda that writes into the result. The queries are
 * chained with &&, so the first failure skips the rest and its message stays in problem, where the
 * path is put in front of it.
 */
#include "sim/EconomyData.h"

#include <sqlite3.h>

#include <functional>
#include <system_error>

#include "dbaccess/SqliteHandles.h"
#include "dbaccess/access/DGameAccess.h"
#include "dbaccess/access/DSettingAccess.h"

namespace lumora::sim {
namespace {

using DatabaseHandle = sqlite::Connection;
using StatementHandle = sqlite::Statement;

using RowReader = std::function<void(sqlite3_stmt*)>;

// Prepares one statement and steps it to its end, calling read for each row. Rows before a failing
// step have already reached the callback, so on false the caller must drop what it has gathered.
bool eachRow(sqlite3* db, const std::string& sql, const RowReader& read, std::string& problem) {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &prepared, nullptr) != SQLITE_OK) {
        problem = sqlite3_errmsg(db);
        return false;
    }
    const StatementHandle statement(prepared);
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
        read(statement.get());
    }
    // The loop ends on any code but SQLITE_ROW. Only SQLITE_DONE means that the rows ran out; a
    // busy or corrupt database also ends up here and must not pass for a short table.
    if (step != SQLITE_DONE) {
        problem = sqlite3_errmsg(db);
        return false;
    }
    return true;
}

}  // namespace

std::optional<EconomyData> readEconomyData(const std::filesystem::path& database,
                                           std::string& problem) {
    // With an error_code the check does not throw, so a path that cannot be examined is reported
    // like a missing file.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(database, ec)) {
        problem = database.string() + ": no such file";
        return std::nullopt;
    }
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(database.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    // SQLite usually sets the handle even when opening fails, and it still has to be closed, so it
    // is wrapped before the result is checked. It is null only when there was no memory for it,
    // hence the fixed text below.
    const DatabaseHandle db(raw);
    if (opened != SQLITE_OK) {
        problem = database.string() + ": " + (db ? sqlite3_errmsg(db.get()) : "cannot open");
        return std::nullopt;
    }
    EconomyData data;
    int startRows = 0;
    int settingRows = 0;
    const auto column = [](sqlite3_stmt* s, int i) { return sqlite3_column_int(s, i); };
    const bool read =
        eachRow(
            db.get(),
            "SELECT DefaultMedal, RemainingGameCount FROM D_Game WHERE Idx = " +
                std::to_string(DGameAccess::shippedTemplate()),
            [&](sqlite3_stmt* s) {
                data.startMedals = column(s, 0);
                data.gamesPerPlay = column(s, 1);
                ++startRows;
            },
            problem) &&
        eachRow(
            db.get(),
            "SELECT ChangeRate, SetteiLevel FROM D_Setting WHERE Idx = " +
                std::to_string(DSettingAccess::settings()),
            [&](sqlite3_stmt* s) {
                data.changeRate = column(s, 0);
                data.setteiLevel = column(s, 1);
                ++settingRows;
            },
            problem) &&
        eachRow(
            db.get(),
            "SELECT ServiceNo, ServiceSubNo, ServiceType, ServiceValue, ServicePrice"
            "  FROM M_Service WHERE ServicePrice >= 0 ORDER BY ServiceNo, ServiceSubNo",
            [&](sqlite3_stmt* s) {
                // The columns fill ShopLevel in the order of its fields, so the SELECT and the
                // struct must change together. ShopState relies on the sorting to find the next
                // level of a line.
                data.shop.push_back(
                    {column(s, 0), column(s, 1), column(s, 2), column(s, 3), column(s, 4)});
            },
            problem) &&
        eachRow(
            db.get(),
            "SELECT AchievementNo, AchievementRank, AchievementType, AchievementValue"
            "  FROM M_Achievement ORDER BY AchievementNo",
            [&](sqlite3_stmt* s) {
                data.missions.push_back({column(s, 0), column(s, 1), column(s, 2), column(s, 3)});
            },
            problem);
    if (!read) {
        problem = database.string() + ": " + problem;
        return std::nullopt;
    }
    // A query without rows is no SQL error. Without this check a missing row would pass as a
    // player who starts with zeros, and of several rows the last would win.
    if (startRows != 1 || settingRows != 1) {
        problem = database.string() + ": no starting row of a new player";
        return std::nullopt;
    }
    return data;
}

}  // namespace lumora::sim
