/*
 * Declares the reader of the service text table, which shares its service and sub numbers with the
 * service table and adds the language to the key.
 */
#pragma once

#include <string>
#include <vector>

#include "dbaccess/TableAccess.h"
#include "dbaccess/entity/MasterRecords.h"

namespace lumora {

// Texts of each service level, per language.
class MServiceNmAccess : public TableAccess {
  public:
    static constexpr const char* TABLE_NM = "M_ServiceNm";

    static constexpr const char* LANGUAGE = "Language";
    static constexpr const char* SERVICE_NO = "ServiceNo";
    static constexpr const char* SERVICE_SUB_NO = "ServiceSubNo";
    static constexpr const char* SERVICE_NM = "ServiceNm";
    static constexpr const char* SERVICE_EFFECT_TEXT = "ServiceEffectText";
    static constexpr const char* SERVICE_COMMENT = "ServiceComment";
    static constexpr const char* SERVICE_DETAIL_IMG = "ServiceDetailImg";

    enum SELECT_PATERN : int {
        M_SERVICE_NM_SELECT_ALL = 0,
        M_SERVICE_NM_SELECT_BY_KEY = 1,
    };

    // For the key pattern the order is language, service number, sub number. All three are plain
    // ints, so the compiler won't notice a swap.
    std::vector<MServiceNmEntity> selectData(SELECT_PATERN selectPatern, int A = 0, int B = 0,
                                             int C = 0);

  private:
    std::string selectSql(SELECT_PATERN selectPatern, int A, int B, int C) const;
};

}  // namespace lumora
