#include "util/PendingAchievements.h"

#include "dbaccess/WriteScope.h"
#include "dbaccess/access/DAchievementAccess.h"
#include "dbaccess/access/MAchievementAccess.h"

namespace lumora {

bool mergePendingAchievements() {
    DAchievementAccess pending;
    const auto rows = pending.selectData(DAchievementAccess::D_ACHIEVEMENT_SELECT_ALL);
    if (rows.empty()) {
        return true;
    }
    WriteScope merge;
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
