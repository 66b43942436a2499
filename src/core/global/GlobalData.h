#pragma once

#include <string>

#include "dbaccess/DatabaseFileName.h"
#include "dbaccess/access/MAlertAccess.h"
#include "dbaccess/entity/MasterRecords.h"
#include "global/SingleInstance.h"

namespace lumora {

// State that lives for the whole run and carries what one scene hands to the
// next: continue or new play, the alert on screen and its texts, the title's
// event after a play, the next scene, the outcome of a rewarded video.
class GlobalData : public SingleInstance<GlobalData> {
  public:
    enum class KOYAKU : int {
        NONE = 0,
        REPLAY = 1,
        BUDO = 2,
        PIERROT = 3,
        BELL = 4,
        CHERRY = 5,
        CHERRY_REG = 6,
        CHERRY_BIG = 7,
        BONUS_REG = 8,
        BONUS_BIG = 9,
        REACH = 10,
    };

    enum class KOYAKU_IMG : int {
        NONE = 0,
        REP = 1,
        BUDO = 2,
        PIERROT = 3,
        BELL = 4,
        CHERRY = 5,
        BAR = 6,
        SEVEN = 7,
    };

    enum class BONUS : int { NONE = 0, REG = 1, BIG = 2 };

    enum class SETTEI : int {
        SETTEI_NONE = 0,
        SETTEI_1 = 1,
        SETTEI_2 = 2,
        SETTEI_3 = 3,
        SETTEI_4 = 4,
        SETTEI_5 = 5,
        SETTEI_6 = 6,
    };

    enum class SCENE : int { NONE = 0, TITLE = 1, MAIN = 2 };

    enum class LANGUAGE : int { NONE = 0, JP = 1 };

    enum class RETURN_TITLE_EVENT : int {
        NONE = 0,
        AD_INTERSTITIAL = 2,
        PLEASE_REVIEW = 3,
        MISSION_OPEN = 4,
        HISTORY_OPEN = 5,
    };

    enum class MOVIE_AD_TYPE : int { NONE = 0, SETTEI_TO_HIGH = 1, ADD_GAME_COUNT = 2 };

    static constexpr const char* DB_NAME = kDatabaseFileName;

    // Set once the first instance has started.
    static inline bool created = false;

    bool isContinue = false;
    bool adHidden = false;
    // The name the damaged saved data was kept under when its last good
    // copy took its place at start; the title tells the player once.
    std::string restoredDamagedFile;
    MAlertEntity mAlertEntity;
    std::string strReplacementX1;
    std::string strReplacementX2;
    std::string strReplacementX3;
    RETURN_TITLE_EVENT returnTitleEvent = RETURN_TITLE_EVENT::NONE;
    LANGUAGE language = LANGUAGE::JP;
    SCENE nextScene = SCENE::NONE;
    MOVIE_AD_TYPE viewMovieAdType = MOVIE_AD_TYPE::NONE;
    bool compMovieAd = false;
    bool failedMovieAd = false;
    bool isSetteiHighByMovieAdReward = false;
    bool mAchievementUpdateFlg = false;

    // Loads the alert's row into mAlertEntity; a type without a row keeps the
    // previous row, with a log line.
    void setAlertEntity(MAlertAccess::ALERT_TYPE_ENUM alertTypeEnum);

    // The texts put into the markers "x1", "x2" and "x3" of an alert's text.
    void setReplacementText(std::string strX1, std::string strX2, std::string strX3);

  private:
    MAlertAccess _mAlertAccs;
};

}  // namespace lumora
