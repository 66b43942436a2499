#pragma once

#include <sqlite3.h>

#include "base/LocalClock.h"

namespace lumora::upgrade {

// What an upgrade owes a player beyond keeping rows by key: purchases whose
// line was reshaped are judged by what they gave, and missions new in this
// version that the player's history has already passed are completed.
struct ValueCarryOver {
    int refundedGold = 0;
    int missionsCompleted = 0;
};

// Before the master tables are refreshed: notes the old shop levels and
// mission numbers in temporary tables of the same connection.
void rememberOldMasterRows(sqlite3* db);

// After the refresh, inside the upgrade's transaction: re-maps the reshaped
// lines (refunding into D_Game row 1 and a saved play), completes the passed missions with
// `now` as their date, and drops the temporary tables.
ValueCarryOver carryOverByValue(sqlite3* db, const LocalDateTime& now);

}  // namespace lumora::upgrade
