/*
 * Fills the alert fields that scenes share: the alert's row from the database and its three
 * replacement texts.
 */
#include "global/GlobalData.h"

#include <utility>

#include "base/Log.h"

namespace lumora {

void GlobalData::setAlertEntity(MAlertAccess::ALERT_TYPE_ENUM alertTypeEnum) {
    const auto rows = _mAlertAccs.selectData(MAlertAccess::M_ALERT_SELECT_BY_KEY,
                                             static_cast<int>(alertTypeEnum));
    // Must come before front(), which is undefined on an empty vector.
    if (rows.empty()) {
        log::debug("MAlertのデータが存在しませんでした");
        return;
    }
    mAlertEntity = rows.front();
}

// Replaces all three texts together, so none stays from an earlier alert.
void GlobalData::setReplacementText(std::string strX1, std::string strX2, std::string strX3) {
    strReplacementX1 = std::move(strX1);
    strReplacementX2 = std::move(strX2);
    strReplacementX3 = std::move(strX3);
}

}  // namespace lumora
