/*
 * Declares the reader of the history label table, whose public column names also feed the column
 * lists that fill the entities.
 */
#pragma once

#include <string>
#include <vector>

#include "dbaccess/TableAccess.h"
#include "dbaccess/entity/MasterRecords.h"

namespace lumora {

// Labels of the lifetime history entries, per language.
class MHistoryNmAccess : public TableAccess {
  public:
    static constexpr const char* TABLE_NM = "M_HistoryNm";

    static constexpr const char* LANGUAGE = "Language";
    static constexpr const char* HISTORY_NO = "HistoryNo";
    static constexpr const char* HISTORY_NM = "HistoryNm";

    enum SELECT_PATERN : int {
        M_HISTORY_NM_SELECT_ALL = 0,
        M_HISTORY_NM_SELECT_BY_KEY = 1,
    };

    // For the key pattern A is the language and B the history number; one left out is searched as
    // 0, not as a wildcard.
    std::vector<MHistoryNmEntity> selectData(SELECT_PATERN selectPatern, int A = 0, int B = 0,
                                             int C = 0);

  private:
    std::string selectSql(SELECT_PATERN selectPatern, int A, int B) const;
};

}  // namespace lumora
