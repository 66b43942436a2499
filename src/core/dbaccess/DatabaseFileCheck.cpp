/*
 * Judges a database file from the cheapest test to the deepest and stops at the first that fails:
 * the kind of file, its first 16 bytes, opening it, its pages, its DbVersion and last the tables
 * asked for. The helpers write what went wrong into a shared reason string, which the verdict then
 * carries. The queries after the opening reuse one Statement, so a result must be read before the
 * next query replaces it.
 */
#include "dbaccess/DatabaseFileCheck.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#include "dbaccess/SqliteHandles.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

using sqlite::Connection;
using sqlite::Statement;

DatabaseFileCheck damaged(std::string reason) {
    return {DatabaseFileCheck::VERDICT::DAMAGED, std::move(reason), 0};
}

// The first bytes of every SQLite 3 database file.
bool hasSqliteHeader(const fs::path& path, std::string& reason) {
    // Non-blocking: the file was found regular, but may have been swapped.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = std::string("it cannot be read: ") + std::strerror(errno);
        return false;
    }
    // Sixteen bytes are the 15 characters of the text compared below and its closing zero, which
    // the string literal supplies.
    std::array<char, 16> header{};
    const ssize_t got = ::read(fd, header.data(), header.size());
    ::close(fd);
    if (got == 0) {
        reason = "the file is empty";
        return false;
    }
    // A file shorter than 16 bytes fails on the count, before any comparison; a read that failed
    // with -1 ends here too.
    if (got != static_cast<ssize_t>(header.size()) ||
        std::memcmp(header.data(), "SQLite format 3", header.size()) != 0) {
        reason = "it is not a database file";
        return false;
    }
    return true;
}

// Runs a one-row statement; false with SQLite's message when it fails.
bool firstRow(sqlite3* db, const char* sql, Statement& stmt, std::string& reason) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
        reason = sqlite3_errmsg(db);
        sqlite3_finalize(raw);
        return false;
    }
    // Taking the new handle finalizes the statement of the query before, and text pointers read
    // from that one end with it.
    stmt.reset(raw);
    const int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        reason = sqlite3_errmsg(db);
        return false;
    }
    // A query that ran but found no row also gives false, and leaves the reason as it was.
    return rc == SQLITE_ROW;
}

// A file a process left with a hot rollback journal can only be read once
// SQLite has rolled the journal back, which a read-only connection may not:
// that is SQLite's own recovery of the last commit, so the check then reads
// it through a read-write connection. Every other file is read read-only.
Connection openForCheck(const fs::path& path, std::string& reason) {
    for (const int flags : {SQLITE_OPEN_READONLY, SQLITE_OPEN_READWRITE}) {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
        // SQLite can hand back a handle even when the open fails, so it is owned before the result
        // is tested and gets closed on that path too.
        Connection db(raw);
        if (rc != SQLITE_OK) {
            reason = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
            return nullptr;
        }
        sqlite3_extended_result_codes(db.get(), 1);
        Statement probe;
        // Opening alone does not read the file; this query makes SQLite do so. Its answer is not
        // used, only the error code it leaves: the two codes below move on to the read-write
        // connection, and other errors are left for the page check to meet.
        firstRow(db.get(), "SELECT count(*) FROM sqlite_master", probe, reason);
        probe.reset();
        const int code = sqlite3_extended_errcode(db.get());
        if (code == SQLITE_READONLY_ROLLBACK || code == SQLITE_READONLY_RECOVERY) {
            continue;
        }
        return db;
    }
    return nullptr;
}

}  // namespace

const std::vector<std::string>& requiredTables() {
    static const std::vector<std::string> tables = {
        "D_Achievement",   "D_BonusHistory",    "D_Game",      "D_History",    "D_PersonalRecord",
        "D_PlayRecord",    "D_PlayRecordGraph", "D_Setting",   "D_SlumpGraph", "M_Achievement",
        "M_AchievementNm", "M_Alert",           "M_HistoryNm", "M_Reel",       "M_Service",
        "M_ServiceNm",     "M_System"};
    return tables;
}

bool regularOrMissing(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // A link whose target is gone gives ENOENT as well and counts as nothing there. Other
        // failures, such as a folder that may not be searched, give false.
        return errno == ENOENT;
    }
    return S_ISREG(info.st_mode);
}

DatabaseFileCheck checkDatabaseFile(const fs::path& path, int newestVersion,
                                    const std::vector<std::string>& tables) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) {
            return {DatabaseFileCheck::VERDICT::MISSING, "there is no file", 0};
        }
        return damaged(std::string("it cannot be read: ") + std::strerror(errno));
    }
    if (!S_ISREG(info.st_mode)) {
        return {DatabaseFileCheck::VERDICT::NOT_REGULAR, "it is not a regular file", 0};
    }
    std::string reason;
    if (!hasSqliteHeader(path, reason)) {
        return damaged(reason);
    }
    const Connection db = openForCheck(path, reason);
    if (!db) {
        return damaged(reason);
    }
    // Declared after the connection, so it is finalized before the connection closes.
    Statement stmt;
    if (!firstRow(db.get(), "PRAGMA quick_check(1)", stmt, reason)) {
        return damaged(reason.empty() ? "its pages cannot be checked" : reason);
    }
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
    // A file that passes answers with the one row "ok"; otherwise the row describes a problem, and
    // the argument 1 stops the check at the first.
    if (verdict == nullptr || std::strcmp(verdict, "ok") != 0) {
        return damaged(std::string("its pages are damaged: ") + (verdict ? verdict : "?"));
    }
    if (!firstRow(db.get(), "SELECT DbVersion FROM M_System LIMIT 1", stmt, reason)) {
        return damaged(reason.find("no such") != std::string::npos
                           ? "it has no M_System table, which every LUMORA save has"
                           : "its M_System table has no row");
    }
    if (sqlite3_column_type(stmt.get(), 0) != SQLITE_INTEGER) {
        return damaged("its DbVersion is not a number");
    }
    const sqlite3_int64 version = sqlite3_column_int64(stmt.get(), 0);
    // The column holds 64 bits and the result an int: 2147483648 is refused here, so the casts
    // below cannot change the number.
    if (version < 0 || version > INT32_MAX) {
        return damaged("its DbVersion " + std::to_string(version) + " is no version of LUMORA");
    }
    // Decided before the tables are looked at, so a newer file is not called damaged for a
    // different set of them. A caller passing INT_MAX never gets this verdict.
    if (version > newestVersion) {
        return {DatabaseFileCheck::VERDICT::NEWER, "", static_cast<int>(version)};
    }
    for (const std::string& table : tables) {
        // The name goes into the SQL as it stands, so it must not contain a single quote.
        const std::string sql =
            "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = '" + table + "'";
        if (!firstRow(db.get(), sql.c_str(), stmt, reason)) {
            return damaged("it has no " + table + " table");
        }
    }
    return {DatabaseFileCheck::VERDICT::SOUND, "", static_cast<int>(version)};
}

}  // namespace lumora
