/*
 * Brings a player's database up to the packaged version. The packaged file is attached read-only
 * as "pkg" beside the player's "main", and if its DbVersion is higher, a backup is written and one
 * transaction does the rest: missing tables and columns are added, the M_ tables are refilled from
 * the package with the player's own columns put back, and what must be matched by value is carried
 * over. The refill of M_System also brings the new DbVersion, so version and content change
 * together. An UpgradeError from any step ends in the report as a failure.
 */
#include "dbaccess/DatabaseUpgrade.h"

#include <sqlite3.h>

#include <cstdlib>
#include <map>
#include <set>
#include <system_error>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "dbaccess/PersonalRecordSeed.h"
#include "dbaccess/SqliteHandles.h"
#include "dbaccess/UpgradeByValue.h"
#include "dbaccess/UpgradeSql.h"
#include "dbaccess/WriteTransaction.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

using sqlite::Connection;
using sqlite::Statement;

using upgrade::exec;
using upgrade::Rows;
using upgrade::select;
using upgrade::UpgradeError;

// What a player owns that lives in master tables: these columns survive the
// refresh of their table, matched by the key columns (M_System has one row
// and no key), on the new rows that can hold them.
struct KeptState {
    // The master table this entry is for, matched by its exact name.
    const char* table;
    // Columns that pair an old row with its new one; empty means that any saved row matches, which
    // suits only a table with one row.
    std::vector<std::string> keys;
    // Columns whose old values are written back over the packaged ones. A column left out takes
    // the packaged value, as DbVersion in M_System must for the upgrade to be recorded.
    std::vector<std::string> columns;
    // An SQL condition on the refreshed rows: those that fail it keep their packaged values. The
    // default "1" is true for every row.
    std::string heldWhere = "1";
};

const std::vector<KeptState>& keptStates() {
    static const std::vector<KeptState> states = {
        // A line shortened in a new release ends in its sold-out row earlier;
        // a level bought past the new end leaves the line complete, and the
        // sold-out row is never bought.
        {"M_Service", {"ServiceNo", "ServiceSubNo"}, {"OpenFlg"}, "ServicePrice >= 0"},
        {"M_Achievement",
         {"AchievementNo"},
         {"ReceivedReward", "CompleteFlg", "CompleteYear", "CompleteMonth", "CompleteDay",
          "CompleteHour", "CompleteMinute", "CompleteSec"}},
        {"M_System",
         {},
         {"TutorialComplete", "ReviewFlg", "MenuA_OpenFlg", "MenuB_OpenFlg", "MenuC_OpenFlg",
          "AdHiddenFlg"}},
    };
    return states;
}

Connection connect(const fs::path& path, int flags) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    // Owned before the result is tested, because a failed open can still give a handle, which has
    // to be closed after its message is read.
    Connection db(raw);
    if (rc != SQLITE_OK) {
        throw UpgradeError("cannot open " + path.string() + ": " +
                           (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
    }
    // The packaged file is attached by every game that starts: another one
    // reading it (its start-up check) holds it for a moment.
    sqlite3_busy_timeout(db.get(), 5000);
    return db;
}

// The packaged file as a read-only URI: attached so, the upgrade's write
// transaction takes no lock on it, and several players' upgrades (or tests)
// can read one packaged file at once.
std::string readOnlyUri(const fs::path& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    // Works byte by byte, so a UTF-8 letter becomes several escapes. The type is unsigned so that
    // the shift below gives an index from 0 to 15.
    for (const unsigned char c : path.string()) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '/' || c == '-' || c == '_' || c == '.' ||
                           c == '~';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            // A space, 0x20, becomes %20, and "/a b" ends up as "file:/a%20b?mode=ro". A question
            // mark or # in the path must be escaped too, or SQLite would end the file name there.
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xF];
        }
    }
    return uri + "?mode=ro";
}

// Identifiers come from the files' own catalogues; quoting keeps any name safe.
std::string quoted(const std::string& name) {
    std::string text = "\"";
    for (const char c : name) {
        text += c;
        // A quote inside the name is doubled, as SQL asks: a"b becomes "a""b".
        if (c == '"') {
            text += '"';
        }
    }
    return text + "\"";
}

// The schema name is put into the SQL unquoted; the callers pass "main" or "pkg".
int readVersion(sqlite3* db, const std::string& schema) {
    const Rows rows = select(db, "SELECT DbVersion FROM " + schema + ".M_System LIMIT 1");
    if (rows.empty()) {
        throw UpgradeError(schema + " file has no M_System row");
    }
    const std::string& text = rows.front().front();
    char* end = nullptr;
    const long version = std::strtol(text.c_str(), &end, 10);
    // The whole text must be a number: "12" is read as 12 and "12x" is refused. Empty text is
    // tested by itself, because strtol would stop at its end and look successful.
    if (text.empty() || *end != '\0') {
        throw UpgradeError(schema + " file has no readable DbVersion");
    }
    return static_cast<int>(version);
}

struct ColumnInfo {
    std::string name;
    std::string type;
    bool notNull = false;
    // SQL text as the catalogue gives it, ready to stand after DEFAULT; empty when the column
    // declares none.
    std::string defaultValue;
};

std::vector<ColumnInfo> columnsOf(sqlite3* db, const std::string& schema,
                                  const std::string& table) {
    std::vector<ColumnInfo> columns;
    for (const auto& row : select(db, "PRAGMA " + schema + ".table_info(" + quoted(table) + ")")) {
        // The row of table_info starts with the column's position, then come name, type, the
        // not-null flag and the default, so the fields are read from index 1.
        columns.push_back({row[1], row[2], row[3] == "1", row[4]});
    }
    return columns;
}

std::vector<std::string> tablesOf(sqlite3* db, const std::string& schema) {
    std::vector<std::string> names;
    // Names starting with sqlite_ belong to SQLite's own tables, such as sqlite_sequence, which
    // cannot be created by a plain CREATE TABLE.
    for (const auto& row : select(db, "SELECT name FROM " + schema +
                                          ".sqlite_master WHERE type = 'table' AND name NOT "
                                          "LIKE 'sqlite_%' ORDER BY rowid")) {
        names.push_back(row.front());
    }
    return names;
}

using ColumnSets = std::map<std::string, std::set<std::string>>;

// A snapshot of what the player's file holds. It must be taken before addMissingSchema(), since
// later steps ask it what was there before the upgrade.
ColumnSets existingColumns(sqlite3* db) {
    ColumnSets sets;
    for (const std::string& table : tablesOf(db, "main")) {
        for (const ColumnInfo& column : columnsOf(db, "main", table)) {
            sets[table].insert(column.name);
        }
    }
    return sets;
}

// New tables are made as the packaged file declares them, with its rows (a
// fresh installation would have them); new columns of existing tables get
// the declared default, or 0 where the column may not be NULL.
void addMissingSchema(sqlite3* db, const ColumnSets& before) {
    for (const std::string& table : tablesOf(db, "pkg")) {
        const auto existing = before.find(table);
        if (existing == before.end()) {
            const Rows create = select(
                db, "SELECT sql FROM pkg.sqlite_master WHERE type = 'table' AND name = ?", {table});
            // The catalogue stores the statement without a schema name, so running it makes the
            // table in main. The new table then has the package's column order, which lets the
            // next line copy with SELECT *.
            exec(db, create.front().front());
            exec(db, "INSERT INTO main." + quoted(table) + " SELECT * FROM pkg." + quoted(table));
            continue;
        }
        for (const ColumnInfo& column : columnsOf(db, "pkg", table)) {
            if (existing->second.count(column.name) != 0) {
                continue;
            }
            std::string sql = "ALTER TABLE main." + quoted(table) + " ADD COLUMN " +
                              quoted(column.name) + " " + column.type;
            if (!column.defaultValue.empty()) {
                sql += " DEFAULT " + column.defaultValue;
            } else if (column.notNull) {
                // SQLite refuses to add a NOT NULL column without a default other than NULL, so a
                // column X of type INTEGER is added as "X" INTEGER NOT NULL DEFAULT 0.
                sql += " NOT NULL DEFAULT 0";
            }
            exec(db, sql);
        }
    }
}

const KeptState* keptStateOf(const std::string& table) {
    for (const KeptState& state : keptStates()) {
        if (table == state.table) {
            return &state;
        }
    }
    return nullptr;
}

std::string joined(const std::vector<std::string>& names, const std::string& prefix) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + prefix + quoted(name);
    }
    return text;
}

// Replaces all rows of one master table with the packaged ones and puts the player's columns back
// on top. It needs addMissingSchema() to have run, so that each packaged column exists in main.
void refreshMasterTable(sqlite3* db, const std::string& table, const ColumnSets& before) {
    const std::string target = "main." + quoted(table);
    std::vector<std::string> columns;
    for (const ColumnInfo& column : columnsOf(db, "pkg", table)) {
        columns.push_back(column.name);
    }
    // Only state the old file already held can be kept; a column new in this
    // version starts from the packaged value.
    std::vector<std::string> kept;
    std::vector<std::string> keys;
    std::string heldWhere = "1";
    // Asks the snapshot, not the table as it is now: a column added moments ago holds only its
    // default, and keeping that would overwrite the packaged value.
    if (const KeptState* state = keptStateOf(table); state && before.count(table) != 0) {
        const auto& old = before.at(table);
        for (const std::string& column : state->columns) {
            if (old.count(column) != 0) {
                kept.push_back(column);
            }
        }
        keys = state->keys;
        heldWhere = state->heldWhere;
    }
    if (!kept.empty()) {
        // The keys are saved with the kept columns, since the old rows they are matched by are
        // deleted next.
        std::vector<std::string> saved = keys;
        saved.insert(saved.end(), kept.begin(), kept.end());
        exec(db,
             "CREATE TEMP TABLE upgrade_kept AS SELECT " + joined(saved, "") + " FROM " + target);
    }
    exec(db, "DELETE FROM " + target);
    // Columns are named on both sides because their order can differ: ALTER TABLE adds a column at
    // the end, wherever the package declares it.
    exec(db, "INSERT INTO " + target + " (" + joined(columns, "") + ") SELECT " +
                 joined(columns, "") + " FROM pkg." + quoted(table));
    if (kept.empty()) {
        return;
    }
    // Starts from "1" so that each key can be added with AND. For M_Service it compares ServiceNo
    // and ServiceSubNo; for M_System, without keys, it stays "1" and takes the one saved row.
    std::string match = "1";
    for (const std::string& key : keys) {
        match += " AND k." + quoted(key) + " = " + quoted(table) + "." + quoted(key);
    }
    std::string sets;
    for (const std::string& column : kept) {
        sets += (sets.empty() ? "" : ", ") + quoted(column) + " = (SELECT k." + quoted(column) +
                " FROM temp.upgrade_kept k WHERE " + match + " LIMIT 1)";
    }
    // Without the EXISTS test, a row new in this version would find no saved row and have its
    // columns set to NULL.
    exec(db, "UPDATE " + target + " SET " + sets + " WHERE (" + heldWhere +
                 ") AND EXISTS (SELECT 1 FROM temp.upgrade_kept k WHERE " + match + ")");
    // The next table with kept columns uses the same name, so the temporary table must be gone by
    // then.
    exec(db, "DROP TABLE temp.upgrade_kept");
}

// Through SQLite's backup, so the copy is consistent whatever journal the
// file keeps; written beside the target and renamed into place.
void writeBackup(sqlite3* source, const fs::path& backupPath) {
    const fs::path partial = fs::path(backupPath).concat(".partial");
    std::error_code ec;
    // Clears away what an interrupted backup may have left under this name.
    fs::remove(partial, ec);
    {
        // The inner block closes the copy before it is renamed. The backup handle is declared
        // after the connection, so it is finished first.
        const Connection target = connect(partial, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        const sqlite::Backup backup(sqlite3_backup_init(target.get(), "main", source, "main"));
        if (!backup) {
            throw UpgradeError(std::string("backup could not start: ") +
                               sqlite3_errmsg(target.get()));
        }
        // The -1 copies all pages in a single step, so any result but SQLITE_DONE means the copy
        // is incomplete.
        if (sqlite3_backup_step(backup.get(), -1) != SQLITE_DONE) {
            const std::string message = sqlite3_errmsg(target.get());
            fs::remove(partial, ec);
            throw UpgradeError("backup could not be written: " + message);
        }
    }
    // Both names are in one folder, so the backup's final name appears only with a complete file
    // behind it; an earlier backup of the same version is replaced.
    fs::rename(partial, backupPath, ec);
    if (ec) {
        fs::remove(partial, ec);
        throw UpgradeError("backup could not be put in place: " + backupPath.string());
    }
}

}  // namespace

DatabaseUpgradeReport upgradeDatabase(const fs::path& workingPath, const fs::path& packagedPath) {
    DatabaseUpgradeReport report;
    std::error_code ec;
    if (!fs::is_regular_file(workingPath, ec) || !fs::is_regular_file(packagedPath, ec)) {
        return report;
    }
    try {
        // The URI flag is needed for the ATTACH below, which would otherwise take
        // "file:...?mode=ro" for a plain file name.
        const Connection db = connect(workingPath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI);
        try {
            report.fromVersion = readVersion(db.get(), "main");
        } catch (const UpgradeError& error) {
            // Thrown again with the player's file named, and caught by the outer handler like the
            // other failures.
            throw UpgradeError(std::string("the player's file could not be read: ") + error.what());
        }
        sqlite3_stmt* raw = nullptr;
        // The path is bound as a parameter and needs no SQL quoting. If the statement cannot be
        // prepared the handle stays null, and the step below then fails and is reported.
        sqlite3_prepare_v2(db.get(), "ATTACH DATABASE ? AS pkg", -1, &raw, nullptr);
        const Statement attach(raw);
        const std::string packaged = readOnlyUri(packagedPath);
        sqlite3_bind_text(attach.get(), 1, packaged.c_str(), static_cast<int>(packaged.size()),
                          SQLITE_TRANSIENT);
        if (sqlite3_step(attach.get()) != SQLITE_DONE) {
            throw UpgradeError(std::string("the packaged file could not be read: ") +
                               sqlite3_errmsg(db.get()));
        }
        report.toVersion = readVersion(db.get(), "pkg");
        // The usual start ends here, with equal versions; nothing has been written, and no backup
        // is made.
        if (report.fromVersion >= report.toVersion) {
            return report;
        }
        // A file LUMORA.sqlite of version 3 is backed up as LUMORA.sqlite.v3.bak.
        report.backupPath =
            fs::path(workingPath).concat(".v" + std::to_string(report.fromVersion) + ".bak");
        // Done before the transaction starts: if the backup fails, the exception ends the upgrade
        // with the player's tables unchanged.
        writeBackup(db.get(), report.backupPath);

        {
            // Left by a failure, the transaction rolls back: the file stays as it was.
            WriteTransaction transaction(db.get());
            if (!transaction.begun()) {
                throw UpgradeError(transaction.commit().reason());
            }
            const ColumnSets before = existingColumns(db.get());
            addMissingSchema(db.get(), before);
            // Must come before the refresh below, which deletes the old master rows that
            // carryOverByValue() goes by afterwards.
            upgrade::rememberOldMasterRows(db.get());
            for (const std::string& table : tablesOf(db.get(), "pkg")) {
                // Only tables whose name starts with M_ are refilled; the rows of the others are
                // the player's and are not replaced here.
                if (table.rfind("M_", 0) == 0) {
                    refreshMasterTable(db.get(), table, before);
                }
            }
            const upgrade::ValueCarryOver carried = upgrade::carryOverByValue(db.get(), localNow());
            // These counts are filled in before the commit, so they hold only when the outcome is
            // UPGRADED.
            report.refundedGold = carried.refundedGold;
            report.missionsCompleted = carried.missionsCompleted;
            // The snapshot decides, because the table itself already exists by now:
            // addMissingSchema() has just made it.
            if (before.count("D_PersonalRecord") == 0) {
                report.recordsSeeded = upgrade::seedPersonalRecords(db.get());
            }
            if (const WriteResult committed = transaction.commit(); !committed) {
                throw UpgradeError(committed.reason());
            }
        }
        // Set only after the commit has succeeded.
        report.outcome = DatabaseUpgradeReport::OUTCOME::UPGRADED;
        log::debug("player data upgraded from version ", report.fromVersion, " to ",
                   report.toVersion, "; the old file is kept as ", report.backupPath.string());
        if (report.refundedGold > 0) {
            log::info("upgrade: levels this version no longer sells were refunded, ",
                      report.refundedGold, " gold");
        }
        if (report.recordsSeeded > 0) {
            log::info("upgrade: ", report.recordsSeeded,
                      " personal records are taken from the player's history");
        }
        if (report.missionsCompleted > 0) {
            log::info("upgrade: ", report.missionsCompleted,
                      " new missions the player had already passed are completed");
        }
    } catch (const UpgradeError& error) {
        // By now the connection and an unfinished transaction are gone, as leaving the try block
        // destroyed them, so the file is already rolled back when this is reported.
        report.outcome = DatabaseUpgradeReport::OUTCOME::FAILED;
        report.reason = error.what();
        log::error("player data could not be upgraded from version ", report.fromVersion, " to ",
                   report.toVersion, " and was left as it was: ", report.reason);
    }
    return report;
}

}  // namespace lumora
