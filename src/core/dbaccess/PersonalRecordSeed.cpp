#include "dbaccess/PersonalRecordSeed.h"

#include <string>

#include "dbaccess/RowKeys.h"
#include "dbaccess/UpgradeSql.h"

namespace lumora::upgrade {
namespace {

// The stored kinds (DPersonalRecordAccess::RECORD_TYPE): the upgrade sits
// below the access classes and writes the table as it is on disk.
constexpr int kMaxGetMedal = 1;
constexpr int kMaxCombo = 2;
constexpr int kMaxHamari = 3;
constexpr int kMaxSettei = 4;

std::string num(long long value) {
    return std::to_string(value);
}

long long lifetime(sqlite3* db, const std::string& column) {
    return scalar(db, "SELECT " + column +
                          " FROM main.D_History WHERE Idx = " + num(rowkeys::kLifetimeHistory));
}

// The earliest past play with the highest `column` among those `where`
// admits, dated; nothing when there is none.
void seedFromPastPlays(sqlite3* db, int type, const std::string& column, const std::string& where) {
    exec(db,
         "INSERT INTO main.D_PersonalRecord (RecordType, RecordValue, PlayNo, RecordYear, "
         "RecordMonth, RecordDay) SELECT " +
             num(type) + ", " + column +
             ", PlayNo, PlayYear, PlayMonth, PlayDay FROM main.D_PlayRecord WHERE " + where +
             " ORDER BY " + column + " DESC, PlayNo LIMIT 1");
}

// A lifetime best that no dated row already holds at least as well.
void seedFromLifetime(sqlite3* db, int type, long long value) {
    if (value <= 0 || scalar(db, "SELECT COUNT(*) FROM main.D_PersonalRecord WHERE RecordType = " +
                                     num(type) + " AND RecordValue >= " + num(value)) != 0) {
        return;
    }
    exec(db,
         "INSERT OR REPLACE INTO main.D_PersonalRecord (RecordType, RecordValue, PlayNo, "
         "RecordYear, RecordMonth, RecordDay) VALUES (" +
             num(type) + ", " + num(value) + ", 0, 0, 0, 0)");
}

}  // namespace

int seedPersonalRecords(sqlite3* db) {
    seedFromPastPlays(db, kMaxGetMedal, "MedalDiff", "MedalDiff > 0");
    // Plays settled before the past plays were kept count in the lifetime
    // best alone.
    seedFromLifetime(db, kMaxGetMedal, lifetime(db, "MaxGetMedal"));
    seedFromLifetime(db, kMaxCombo, lifetime(db, "MaxComboCount"));
    seedFromLifetime(db, kMaxHamari, lifetime(db, "MaxNoBonusGameCount"));
    seedFromPastPlays(db, kMaxSettei, "Settei", "OpenSetteiFlg <> 0 AND Settei BETWEEN 1 AND 6");
    return static_cast<int>(scalar(db, "SELECT COUNT(*) FROM main.D_PersonalRecord"));
}

}  // namespace lumora::upgrade
