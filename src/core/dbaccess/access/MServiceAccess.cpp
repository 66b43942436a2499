/*
 * Reads the shop's services and marks levels as bought or not through the OpenFlg column. The
 * selects share one opening part and differ in filter and order, and their rows pass through the
 * column table into MServiceEntity. A level is identified by ServiceNo and ServiceSubNo together,
 * so the keyed read and the single update need both numbers.
 */
#include "dbaccess/access/MServiceAccess.h"

#include <span>

#include "dbaccess/StatementBuilder.h"

namespace lumora {
namespace {

// Serves the reads only; the updates spell out their columns, so a renamed column has to be
// changed there too.
constexpr sql::IntColumn<MServiceEntity> kColumns[] = {
    {MServiceAccess::SERVICE_NO, &MServiceEntity::ServiceNo},
    {MServiceAccess::SERVICE_SUB_NO, &MServiceEntity::ServiceSubNo},
    {MServiceAccess::SERVICE_TYPE, &MServiceEntity::ServiceType},
    {MServiceAccess::SERVICE_SUB_TYPE, &MServiceEntity::ServiceSubType},
    {MServiceAccess::SERVICE_VALUE, &MServiceEntity::ServiceValue},
    {MServiceAccess::SERVICE_PRICE, &MServiceEntity::ServicePrice},
    {MServiceAccess::OPEN_FLG, &MServiceEntity::OpenFlg},
};

}  // namespace

std::vector<MServiceEntity> MServiceAccess::selectData(SELECT_PATERN selectPatern, int A, int B,
                                                       int) {
    return sql::records<MServiceEntity>(query(selectSql(selectPatern, A, B)), kColumns);
}

WriteResult MServiceAccess::updateData(const std::string& column, int key1, int key2, int val) {
    return write(updateSql(column, key1, key2, val));
}

WriteResult MServiceAccess::updateInitAll() {
    return write(updateInitSql());
}

std::string MServiceAccess::selectSql(SELECT_PATERN selectPatern, int A, int B) const {
    const std::string head = std::string("Select * From ") + TABLE_NM;
    switch (selectPatern) {
        case M_SERVICE_SELECT_ALL:
            return head + " Order By ServiceNo" + ", ServiceSubNo;";
        // Lists the levels of one service in rising order, bought or not.
        case M_SERVICE_SELECT_BY_SERVICE_NO:
            return head + " Where ServiceNo = " + sql::num(A) + " Order by ServiceSubNo;";
        // Gives the lowest level not yet bought of each service. If service 2 has level 1 bought
        // and levels 2 and 3 open for sale, the row returned is 2/2; a service with every level
        // bought gives no row.
        case M_SERVICE_SELECT_BY_SERVICE_NO_GROUP:
            // Relies on SQLite taking the plain columns of a grouped query
            // with a single min() from the row that holds the minimum.
            return head + " Where OpenFlg = 0" + " Group By ServiceNo" +
                   " Having ServiceSubNo = min(ServiceSubNo)" + " Order By ServiceNo;";
        // Several services can share a type, so the order needs both numbers.
        case M_SERVICE_SELECT_BY_SERVICE_TYPE:
            return head + " Where ServiceType = " + sql::num(A) + " Order By ServiceNo" +
                   ", ServiceSubNo;";
        case M_SERVICE_SELECT_BY_KEY:
            return head + " Where ServiceNo = " + sql::num(A) +
                   " And ServiceSubNo = " + sql::num(B) + ";";
    }
    // An unlisted pattern value gives an empty statement.
    return {};
}

// Both keys are needed in the Where: with ServiceNo alone the value would land on all levels of
// the service.
std::string MServiceAccess::updateSql(const std::string& column, int key1, int key2,
                                      int val) const {
    return std::string("Update ") + TABLE_NM + " Set " + column + " = " + sql::num(val) +
           " Where ServiceNo= " + sql::num(key1) + " And ServiceSubNo= " + sql::num(key2) + ";";
}

// Without a Where it resets OpenFlg on all rows, whatever their type; prices and values stay.
std::string MServiceAccess::updateInitSql() const {
    return std::string("Update ") + TABLE_NM + " Set " + "OpenFlg = 0" + ";";
}

}  // namespace lumora
