/*
 * Gives access to the M_Service table, where each row is one level of a service with its price,
 * value and purchase flag. Callers read levels through a SELECT_PATERN and write a single column
 * by the pair of keys. The type numbers tell what a service affects and are separate from its
 * ServiceNo.
 */
#pragma once

#include <string>
#include <vector>

#include "dbaccess/TableAccess.h"
#include "dbaccess/entity/MasterRecords.h"

namespace lumora {

// The shop's service levels and whether each was bought.
class MServiceAccess : public TableAccess {
  public:
    static constexpr const char* TABLE_NM = "M_Service";

    static constexpr const char* SERVICE_NO = "ServiceNo";
    static constexpr const char* SERVICE_SUB_NO = "ServiceSubNo";
    static constexpr const char* SERVICE_TYPE = "ServiceType";
    static constexpr const char* SERVICE_SUB_TYPE = "ServiceSubType";
    static constexpr const char* SERVICE_VALUE = "ServiceValue";
    static constexpr const char* SERVICE_PRICE = "ServicePrice";
    // 0 means not bought: the grouped select looks for this value and updateInitAll restores it.
    static constexpr const char* OPEN_FLG = "OpenFlg";

    // Only M_SERVICE_SELECT_BY_KEY uses both A and B; the by-number and by-type patterns use A,
    // and the other two use neither.
    enum SELECT_PATERN : int {
        M_SERVICE_SELECT_ALL = 0,
        M_SERVICE_SELECT_BY_SERVICE_NO = 1,
        M_SERVICE_SELECT_BY_SERVICE_NO_GROUP = 2,
        M_SERVICE_SELECT_BY_SERVICE_TYPE = 3,
        M_SERVICE_SELECT_BY_KEY = 4,
    };

    // The numbers run from 0 to 10 and then jump to 99. Cast one to int to pass it as A with
    // M_SERVICE_SELECT_BY_SERVICE_TYPE.
    enum class SERVICE_TYPE_ENUM : int {
        NONE = 0,
        START_MEDAL_PLUS = 1,
        CHANGE_RATE = 2,
        SETTEI_LEVEL = 3,
        AD_MOVIE_SETTEI_UP = 4,
        SCREEN_TAP_SPIN = 5,
        PAYOUT_HIGH = 6,
        RESULT_SETTEI_OPEN = 7,
        PLUS_GAME_COUNT = 8,
        KOYAKU_COUNT = 9,
        // A cabinet look; its value is the look's number in D_Setting.BackGroundDesign.
        BACK_GROUND_DESIGN = 10,
        AD_HIDDEN = 99,
    };
    std::vector<MServiceEntity> selectData(SELECT_PATERN selectPatern, int A = 0, int B = 0,
                                           int C = 0);
    // key1 is the ServiceNo and key2 the ServiceSubNo; both are plain ints, so the compiler will
    // not notice if they are swapped.
    WriteResult updateData(const std::string& column, int key1, int key2, int val);
    // Forgets every purchase.
    WriteResult updateInitAll();

  private:
    std::string updateSql(const std::string& column, int key1, int key2, int val) const;
    std::string selectSql(SELECT_PATERN selectPatern, int A, int B) const;
    std::string updateInitSql() const;
};

}  // namespace lumora
