#pragma once

#include <sqlite3.h>

namespace lumora::upgrade {

// Fills a personal-records table that this upgrade has just made with what
// the player's file already holds: the most medals and the highest revealed
// setting from the past plays, with the play and its date; the most medals,
// the longest chain and the longest run from the lifetime totals where no
// past play shows them, without a date. The fewest games to a first bonus
// is kept nowhere and starts empty. A saved play is not settled yet and
// counts at its settlement. Returns the rows written.
int seedPersonalRecords(sqlite3* db);

}  // namespace lumora::upgrade
