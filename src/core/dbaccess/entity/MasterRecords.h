#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Records of the master tables: one public field per column, named and
// ordered as the columns. Enumeration values are kept as their integers;
// a NULL text column is an empty optional.
namespace lumora {

// Row of M_System.
struct MSystemEntity {
    std::int32_t DbVersion = 0;
    std::int32_t TutorialComplete = 0;
    std::int32_t LimitGameCount = 0;
    std::int32_t TwitterFlg = 0;
    std::int32_t ReviewFlg = 0;
    std::int32_t MenuA_OpenFlg = 0;
    std::int32_t MenuB_OpenFlg = 0;
    std::int32_t MenuC_OpenFlg = 0;
    std::int32_t AdHiddenFlg = 0;
};

// Row of M_Reel.
struct MReelEntity {
    std::int32_t ReelNo = 0;
    std::int32_t KoyakuIdx = 0;
    std::int32_t Koyaku = 0;
};

// Row of M_Service.
struct MServiceEntity {
    std::int32_t ServiceNo = 0;
    std::int32_t ServiceSubNo = 0;
    std::int32_t ServiceType = 0;
    std::int32_t ServiceSubType = 0;
    std::int32_t ServiceValue = 0;
    std::int32_t ServicePrice = 0;
    std::int32_t OpenFlg = 0;
};

// Row of M_ServiceNm.
struct MServiceNmEntity {
    std::int32_t Language = 0;
    std::int32_t ServiceNo = 0;
    std::int32_t ServiceSubNo = 0;
    std::optional<std::string> ServiceNm;
    std::optional<std::string> ServiceEffectText;
    std::optional<std::string> ServiceComment;
    std::optional<std::string> ServiceDetailImg;
};

// Row of M_Achievement.
struct MAchievementEntity {
    std::int32_t AchievementNo = 0;
    std::int32_t AchievementRank = 0;
    std::int32_t AchievementType = 0;
    std::int32_t AchievementValue = 0;
    std::int32_t ReceivedReward = 0;
    std::int32_t CompleteFlg = 0;
    std::int32_t CompleteYear = 0;
    std::int32_t CompleteMonth = 0;
    std::int32_t CompleteDay = 0;
    std::int32_t CompleteHour = 0;
    std::int32_t CompleteMinute = 0;
    std::int32_t CompleteSec = 0;
};

// Row of M_AchievementNm.
struct MAchievementNmEntity {
    std::int32_t Language = 0;
    std::int32_t AchievementNo = 0;
    std::optional<std::string> AchievementNm;
};

// Row of M_Alert.
struct MAlertEntity {
    std::int32_t AlertType = 0;
    std::int32_t FrameType = 0;
    std::int32_t FrameSizeWidth = 0;
    std::int32_t FrameSizeHeight = 0;
    std::int32_t ButtonLayout = 0;
    std::int32_t ButtonA_Type = 0;
    std::int32_t ButtonB_Type = 0;
    std::optional<std::string> ButtonA_Text;
    std::optional<std::string> ButtonB_Text;
    std::int32_t ButtonA_Color = 0;
    std::int32_t ButtonB_Color = 0;
    std::int32_t ButtonA_TextColor = 0;
    std::int32_t ButtonB_TextColor = 0;
    std::int32_t ShowEffect = 0;
    std::int32_t AlertImgNo = 0;
    std::optional<std::string> AlertText;
    std::int32_t ProgressType = 0;
    std::int32_t ProgressWait = 0;
};

// Row of M_HistoryNm.
struct MHistoryNmEntity {
    std::int32_t Language = 0;
    std::int32_t HistoryNo = 0;
    std::optional<std::string> HistoryNm;
};

}  // namespace lumora
