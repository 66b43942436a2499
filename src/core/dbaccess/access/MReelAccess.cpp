/*
 * Reads reel strip rows: the pattern picks a statement, query runs it, and the column list maps
 * each result column to its entity field.
 */
#include "dbaccess/access/MReelAccess.h"

#include <span>

#include "dbaccess/StatementBuilder.h"

namespace lumora {
namespace {

constexpr sql::IntColumn<MReelEntity> kColumns[] = {
    {MReelAccess::REEL_NO, &MReelEntity::ReelNo},
    {MReelAccess::KOYAKU_IDX, &MReelEntity::KoyakuIdx},
    {MReelAccess::KOYAKU, &MReelEntity::Koyaku},
};

}  // namespace

std::vector<MReelEntity> MReelAccess::selectData(SELECT_PATERN selectPatern, int A, int B, int) {
    return sql::records<MReelEntity>(query(selectSql(selectPatern, A, B)), kColumns);
}

std::string MReelAccess::selectSql(SELECT_PATERN selectPatern, int A, int B) const {
    // Ends without a space, so each clause added below has to start with one.
    const std::string head = std::string("Select * From ") + TABLE_NM;
    switch (selectPatern) {
        case M_REEL_SELECT_ALL:
            return head + " Order By ReelNo;";
        case M_REEL_SELECT_BY_KEY:
            return head + " WHERE ReelNo = " + sql::num(A) + " AND KoyakuIdx = " + sql::num(B);
        case M_REEL_SELECT_BY_REEL_NO:
            // Sorting by KoyakuIdx gives the strip in position order, so callers can walk the rows
            // of one reel from first to last.
            return head + " WHERE ReelNo = " + sql::num(A) + " ORDER BY KoyakuIdx;";
    }
    return {};
}

}  // namespace lumora
