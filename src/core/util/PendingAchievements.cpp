/*
 * Copies each pending completion with its own date into the mission table, then clears the pending
 * rows.
 */
#include "util/PendingAchievements.h"

#include "dbaccess/WriteTransaction.h"
#include "dbaccess/access/DAchievementAccess.h"
#include "dbaccess/access/MAchievementAccess.h"

namespace lumora {

WriteResult mergePendingAchievements() {
    DAchievementAccess pending;
    const auto rows = pending.selectData(DAchievementAccess::D_ACHIEVEMENT_SELECT_ALL);
    if (rows.empty()) {
        return WriteResult::written();
    }
    // Opened before the first update so that the marks and the delete take effect together; a
    // delete on its own would lose the completions.
    WriteTransaction merge;
    MAchievementAccess missions;
    for (const DAchievementEntity& row : rows) {
        missions.updateCompDT(row.AchievementNo, row.CompleteYear, row.CompleteMonth,
                              row.CompleteDay, row.CompleteHour, row.CompleteMinute,
                              row.CompleteSec, 1);
    }
    pending.deleteDataAll();
    return merge.commit();
}

}  // namespace lumora
