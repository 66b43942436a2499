/*
 * Reads label rows of the history table: selectData has selectSql build the statement for the
 * chosen pattern, runs it through query, and turns the result into entities with the two column
 * lists.
 */
#include "dbaccess/access/MHistoryNmAccess.h"

#include <span>

#include "dbaccess/StatementBuilder.h"

namespace lumora {
namespace {

constexpr sql::IntColumn<MHistoryNmEntity> kColumns[] = {
    {MHistoryNmAccess::LANGUAGE, &MHistoryNmEntity::Language},
    {MHistoryNmAccess::HISTORY_NO, &MHistoryNmEntity::HistoryNo},
};
// Kept apart from the integer list because this field is an optional string, empty when the column
// is NULL.
constexpr sql::TextColumn<MHistoryNmEntity> kTextColumns[] = {
    {MHistoryNmAccess::HISTORY_NM, &MHistoryNmEntity::HistoryNm},
};

}  // namespace

std::vector<MHistoryNmEntity> MHistoryNmAccess::selectData(SELECT_PATERN selectPatern, int A, int B,
                                                           int) {
    return sql::records<MHistoryNmEntity>(query(selectSql(selectPatern, A, B)), kColumns,
                                          kTextColumns);
}

std::string MHistoryNmAccess::selectSql(SELECT_PATERN selectPatern, int A, int B) const {
    const std::string head = std::string("Select * From ") + TABLE_NM;
    switch (selectPatern) {
        case M_HISTORY_NM_SELECT_ALL:
            return head + " Order By HistoryNo;";
        case M_HISTORY_NM_SELECT_BY_KEY:
            // With A = 1 and B = 4 the clause reads Where Language = 1 And HistoryNo = 4.
            return head + " Where Language = " + sql::num(A) + " And HistoryNo = " + sql::num(B) +
                   ";";
    }
    return {};
}

}  // namespace lumora
