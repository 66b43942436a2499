/*
 * Lists the player's bests in RecordType order and stores a best in place of the earlier one of
 * its kind. Both directions use the same column table.
 */
#include "dbaccess/access/DPersonalRecordAccess.h"

#include "dbaccess/StatementBuilder.h"

namespace lumora {
namespace {

constexpr sql::IntColumn<DPersonalRecordEntity> kColumns[] = {
    {"RecordType", &DPersonalRecordEntity::RecordType},
    {"RecordValue", &DPersonalRecordEntity::RecordValue},
    {"PlayNo", &DPersonalRecordEntity::PlayNo},
    {"RecordYear", &DPersonalRecordEntity::RecordYear},
    {"RecordMonth", &DPersonalRecordEntity::RecordMonth},
    {"RecordDay", &DPersonalRecordEntity::RecordDay},
};

}  // namespace

std::vector<DPersonalRecordEntity> DPersonalRecordAccess::selectData(SELECT_PATERN selectPatern,
                                                                     int, int, int) {
    switch (selectPatern) {
        case D_PERSONAL_RECORD_SELECT_ALL:
            break;
    }
    // The one pattern needs no argument, so the statement is built here directly.
    return sql::records<DPersonalRecordEntity>(
        query(std::string("Select * From ") + TABLE_NM + " Order By RecordType"), kColumns);
}

// Or Replace swaps the old row out through a uniqueness rule on the table, not by comparing
// RecordValue. A worse value would replace a better one just the same, so the caller decides first
// whether the record is beaten.
WriteResult DPersonalRecordAccess::insertData(const DPersonalRecordEntity& entity) {
    return write(std::string("Insert Or Replace Into ") + TABLE_NM + "(" +
                 sql::names<DPersonalRecordEntity>(kColumns, ", ") + ")Values(" +
                 sql::values<DPersonalRecordEntity>(entity, kColumns, ", ") + ");");
}

}  // namespace lumora
