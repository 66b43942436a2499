/*
 * Reads the texts of service levels: selectData forwards three key parts to selectSql, runs the
 * statement through query, and fills entities from an integer list and a text list.
 */
#include "dbaccess/access/MServiceNmAccess.h"

#include <span>

#include "dbaccess/StatementBuilder.h"

namespace lumora {
namespace {

constexpr sql::IntColumn<MServiceNmEntity> kColumns[] = {
    {MServiceNmAccess::LANGUAGE, &MServiceNmEntity::Language},
    {MServiceNmAccess::SERVICE_NO, &MServiceNmEntity::ServiceNo},
    {MServiceNmAccess::SERVICE_SUB_NO, &MServiceNmEntity::ServiceSubNo},
};
// These fields are optional strings, so a NULL text stays distinct from an empty one.
constexpr sql::TextColumn<MServiceNmEntity> kTextColumns[] = {
    {MServiceNmAccess::SERVICE_NM, &MServiceNmEntity::ServiceNm},
    {MServiceNmAccess::SERVICE_EFFECT_TEXT, &MServiceNmEntity::ServiceEffectText},
    {MServiceNmAccess::SERVICE_COMMENT, &MServiceNmEntity::ServiceComment},
    {MServiceNmAccess::SERVICE_DETAIL_IMG, &MServiceNmEntity::ServiceDetailImg},
};

}  // namespace

std::vector<MServiceNmEntity> MServiceNmAccess::selectData(SELECT_PATERN selectPatern, int A, int B,
                                                           int C) {
    return sql::records<MServiceNmEntity>(query(selectSql(selectPatern, A, B, C)), kColumns,
                                          kTextColumns);
}

std::string MServiceNmAccess::selectSql(SELECT_PATERN selectPatern, int A, int B, int C) const {
    const std::string head = std::string("Select * From ") + TABLE_NM;
    switch (selectPatern) {
        case M_SERVICE_NM_SELECT_ALL:
            return head + " Order By ServiceNo" + ", ServiceSubNo;";
        case M_SERVICE_NM_SELECT_BY_KEY:
            // The key has three parts because the same level has a row per language: A = 1, B = 2,
            // C = 3 asks for language 1, service 2, level 3.
            return head + " Where Language = " + sql::num(A) + " And ServiceNo = " + sql::num(B) +
                   " And ServiceSubNo = " + sql::num(C) + ";";
    }
    // Reached only by a value outside the enum, and gives an empty statement.
    return {};
}

}  // namespace lumora
