/*
 * Describes the M_Alert table, which holds the look and text of the alert dialogs, and the numbers
 * used for its types, buttons and colours. A caller asks selectData for rows and gets the
 * enumeration columns as plain integers, to be cast to the enumerations here. getColor then turns
 * a colour number into an RgbaColor; being static, it needs no access object. The class declares
 * no updates of its own, so it serves reading only.
 */
#pragma once

#include <string>
#include <vector>

#include "dbaccess/RgbaColor.h"
#include "dbaccess/TableAccess.h"
#include "dbaccess/entity/MasterRecords.h"

namespace lumora {

// One row per alert dialog type.
class MAlertAccess : public TableAccess {
  public:
    static constexpr const char* TABLE_NM = "M_Alert";

    // Names the kind of dialog a row describes; its numbers are those of ALERT_TYPE_ENUM.
    static constexpr const char* ALERT_TYPE = "AlertType";
    static constexpr const char* FRAME_TYPE = "FrameType";
    static constexpr const char* FRAME_SIZE_WIDTH = "FrameSizeWidth";
    static constexpr const char* FRAME_SIZE_HEIGHT = "FrameSizeHeight";
    static constexpr const char* BUTTON_LAYOUT = "ButtonLayout";
    static constexpr const char* BUTTON_A_TYPE = "ButtonA_Type";
    static constexpr const char* BUTTON_B_TYPE = "ButtonB_Type";
    // This column, ButtonB_Text and AlertText hold text, while the others hold integers. Their
    // entity members are optional, so check for a value before using one.
    static constexpr const char* BUTTON_A_TEXT = "ButtonA_Text";
    static constexpr const char* BUTTON_B_TEXT = "ButtonB_Text";
    static constexpr const char* BUTTON_A_COLOR = "ButtonA_Color";
    static constexpr const char* BUTTON_B_COLOR = "ButtonB_Color";
    static constexpr const char* BUTTON_A_TEXT_COLOR = "ButtonA_TextColor";
    static constexpr const char* BUTTON_B_TEXT_COLOR = "ButtonB_TextColor";
    static constexpr const char* SHOW_EFFECT = "ShowEffect";
    static constexpr const char* ALERT_IMG_NO = "AlertImgNo";
    static constexpr const char* ALERT_TEXT = "AlertText";
    static constexpr const char* PROGRESS_TYPE = "ProgressType";
    static constexpr const char* PROGRESS_WAIT = "ProgressWait";

    // Chooses between the whole table and the row of a single alert type, whose number is passed
    // as A.
    enum SELECT_PATERN : int {
        M_ALERT_SELECT_ALL = 0,
        M_ALERT_SELECT_BY_KEY = 1,
    };

    // The numbers identify rows, so renumbering an entry here would make it point to another
    // dialog or to none. They are not continuous: 13 to 18, 20, 33 to 80 and 85 to 96 are unused,
    // so do not loop over the range or use a value as an array index.
    enum class ALERT_TYPE_ENUM : int {
        NONE = 0,
        CONTINUE = 1,
        PLEASE_REVIEW = 2,
        OPEN_MISSION = 3,
        OPEN_HISTORY = 4,
        SHOP_KAKUNIN = 5,
        SHOP_NOT_ENOUGH_MONEY = 6,
        GET_MISSION_REWARD = 7,
        SETTING_KAKUNIN = 8,
        AD_MOVIE_ANNOUNCE = 9,
        CANT_PURCHASE = 10,
        ANNOUNCE_HIGH_MODE_POINT = 11,
        QUIT_GAME = 12,
        COMP_AD_HIDDEN = 19,
        NOT_CURRENT_MEDAL = 21,
        NOT_REMAINING_GAME = 22,
        NOT_REMAINING_GAME_ADD_GAME = 23,
        SEISAN_KAKUNIN = 24,
        TO_RESULT = 25,
        ADD_AUTO_GAME_COUNT = 26,
        SAVE_FAILED = 27,
        SEISAN_FAILED = 28,
        SEISAN_KAKUNIN_BONUS = 29,
        DATA_RESTORED = 30,
        SAVE_FAILED_READ_ONLY = 31,
        SEISAN_FAILED_READ_ONLY = 32,
        VIEW_MOVIE_COMP_TITLE = 81,
        VIEW_MOVIE_FAILED_TITLE = 82,
        VIEW_MOVIE_COMP_MAIN = 83,
        VIEW_MOVIE_FAILED_MAIN = 84,
        AD_INTERSTITIAL = 97,
        AD_MOVIE_TITLE = 98,
        AD_MOVIE_MAIN = 99,
    };

    // Buttons A and B have a type column each, so one dialog can mix styles.
    enum class BUTTON_TYPE_ENUM : int { NONE = 0, PLANE = 1, BORDER = 2, SILVER_BORDER = 3 };

    // These are the colour numbers getColor accepts, not colour values themselves. The button
    // faces and the button texts have separate columns for them.
    enum class COLOR_ENUM : int {
        NONE = 0,
        BLACK = 1,
        WHITE = 2,
        RED = 3,
        BLUE = 4,
        YELLOW = 5,
        GREEN = 6,
        PURPLE = 7,
        DARK_GRAY = 8,
        LIGHT_GRAY = 9,
    };
    // Returns a vector even for a single alert type, so check that it is not empty before taking
    // the first entry.
    std::vector<MAlertEntity> selectData(SELECT_PATERN selectPatern, int A = 0, int B = 0,
                                         int C = 0);
    // WHITE gives black and LIGHT_GRAY the same grey as DARK_GRAY: the
    // dialogs were designed with these colours.
    static RgbaColor getColor(COLOR_ENUM color);

  private:
    // Only A reaches the statement; B and C of selectData are without effect.
    std::string selectSql(SELECT_PATERN selectPatern, int A) const;
};

}  // namespace lumora
