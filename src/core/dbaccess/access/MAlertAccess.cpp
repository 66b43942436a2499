/*
 * Loads the layout, buttons and texts of alert dialogs from their table, and turns color numbers
 * into RGBA values. The two parts don't call each other: rows carry button colors as plain ints,
 * and it is up to the caller to cast one to COLOR_ENUM and pass it to getColor. Nothing here
 * writes to the table.
 */
#include "dbaccess/access/MAlertAccess.h"

#include <span>

#include "dbaccess/StatementBuilder.h"

namespace lumora {
namespace {

// Holds the int columns only; the three texts are in kTextColumns. Both lists go to sql::records,
// so a column missing from both is never filled from the row.
constexpr sql::IntColumn<MAlertEntity> kColumns[] = {
    {MAlertAccess::ALERT_TYPE, &MAlertEntity::AlertType},
    {MAlertAccess::FRAME_TYPE, &MAlertEntity::FrameType},
    {MAlertAccess::FRAME_SIZE_WIDTH, &MAlertEntity::FrameSizeWidth},
    {MAlertAccess::FRAME_SIZE_HEIGHT, &MAlertEntity::FrameSizeHeight},
    {MAlertAccess::BUTTON_LAYOUT, &MAlertEntity::ButtonLayout},
    {MAlertAccess::BUTTON_A_TYPE, &MAlertEntity::ButtonA_Type},
    {MAlertAccess::BUTTON_B_TYPE, &MAlertEntity::ButtonB_Type},
    {MAlertAccess::BUTTON_A_COLOR, &MAlertEntity::ButtonA_Color},
    {MAlertAccess::BUTTON_B_COLOR, &MAlertEntity::ButtonB_Color},
    {MAlertAccess::BUTTON_A_TEXT_COLOR, &MAlertEntity::ButtonA_TextColor},
    {MAlertAccess::BUTTON_B_TEXT_COLOR, &MAlertEntity::ButtonB_TextColor},
    {MAlertAccess::SHOW_EFFECT, &MAlertEntity::ShowEffect},
    {MAlertAccess::ALERT_IMG_NO, &MAlertEntity::AlertImgNo},
    {MAlertAccess::PROGRESS_TYPE, &MAlertEntity::ProgressType},
    {MAlertAccess::PROGRESS_WAIT, &MAlertEntity::ProgressWait},
};
constexpr sql::TextColumn<MAlertEntity> kTextColumns[] = {
    {MAlertAccess::BUTTON_A_TEXT, &MAlertEntity::ButtonA_Text},
    {MAlertAccess::BUTTON_B_TEXT, &MAlertEntity::ButtonB_Text},
    {MAlertAccess::ALERT_TEXT, &MAlertEntity::AlertText},
};

}  // namespace

std::vector<MAlertEntity> MAlertAccess::selectData(SELECT_PATERN selectPatern, int A, int, int) {
    return sql::records<MAlertEntity>(query(selectSql(selectPatern, A)), kColumns, kTextColumns);
}

RgbaColor MAlertAccess::getColor(COLOR_ENUM color) {
    // Indexed by value minus 3, for RED to LIGHT_GRAY.
    static constexpr float kRed[] = {1.0f, 0.325f, 1.0f, 0.0f, 1.0f, 0.5f, 0.5f};
    // The three arrays are read with the same index and need seven entries each. YELLOW is 5, so
    // index 2 gives 1.0, 235/255 and 4/255, about 1.0, 0.92 and 0.02.
    static constexpr float kGreen[] = {0.196f, 0.71f, 235.0f / 255.0f, 1.0f, 0.0f, 0.5f, 0.5f};
    static constexpr float kBlue[] = {0.15f, 1.0f, 4.0f / 255.0f, 0.0f, 1.0f, 0.5f, 0.5f};
    const int value = static_cast<int>(color);
    // Catches NONE, BLACK and WHITE, and also numbers cast from a row that no enumerator has.
    // Without it, value - 3 could point outside the arrays. All of these become opaque black.
    if (value < 3 || value > 9) {
        return {0.0f, 0.0f, 0.0f, 1.0f};
    }
    const auto i = static_cast<std::size_t>(value - 3);
    return {kRed[i], kGreen[i], kBlue[i], 1.0f};
}

// Returns an empty string for a pattern that is not in the enum. A is compared with AlertType and
// matters only in the BY_KEY case.
std::string MAlertAccess::selectSql(SELECT_PATERN selectPatern, int A) const {
    const std::string head = std::string("Select * From ") + TABLE_NM;
    switch (selectPatern) {
        case M_ALERT_SELECT_ALL:
            return head + " Order By AlertType;";
        case M_ALERT_SELECT_BY_KEY:
            return head + " Where AlertType = " + sql::num(A) + ";";
    }
    return {};
}

}  // namespace lumora
