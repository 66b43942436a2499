#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Records of the player tables: one public field per column, named and
// ordered as the columns. Enumeration values are kept as their integers;
// a NULL text column is an empty optional.
namespace lumora {

// Row of D_Game.
struct DGameEntity {
    std::int32_t Idx = 0;
    std::int32_t CurrentGold = 0;
    std::int32_t GameStartCount = 0;
    std::int32_t Settei = 0;
    std::int32_t DefaultMedal = 0;
    std::int32_t CurrentMedal = 0;
    std::int32_t MedalInCount = 0;
    std::int32_t MedalOutCount = 0;
    std::int32_t BigBonusCount = 0;
    std::int32_t RegBonusCount = 0;
    std::int32_t SlumpGraphDisp = 0;
    std::int32_t MedalDiffDisp = 0;
    std::int32_t RepGameFlg = 0;
    std::int32_t CompBonusFlg = 0;
    std::int32_t NowBonus = 0;
    std::int32_t TotalGameCount = 0;
    std::int32_t BonusAfterGameCount = 0;
    std::int32_t RemainingGameCount = 0;
    std::int32_t CountForAutoPlay = 0;
    std::int32_t RemainingBonusGame = 0;
    std::int32_t CurrentBonusGetMedal = 0;
    std::int32_t ComboCount = 0;
    std::int32_t NoBonusGameCurrentMax = 0;
    std::int32_t ComboCountCurrentMax = 0;
    std::int32_t SetteiHighByAdMovie = 0;
    std::int32_t KoyakuA_Count = 0;
    std::int32_t KoyakuB_Count = 0;
    std::int32_t KoyakuC_Count = 0;
    std::int32_t KoyakuD_Count = 0;
    std::int32_t KoyakuE_Count = 0;
    std::int32_t SetteiHighPoint = 0;
    std::int32_t RemainingAddCount = 0;
    std::int32_t OpenSetteiFlg = 0;
    std::int32_t OpenSettei1 = 0;
    std::int32_t OpenSettei2 = 0;
    std::int32_t OpenSettei3 = 0;
    std::int32_t LastStopL = 0;
    std::int32_t LastStopC = 0;
    std::int32_t LastStopR = 0;
    std::int32_t SaveYear = 0;
    std::int32_t SaveMonth = 0;
    std::int32_t SaveDay = 0;
    std::int32_t SaveHour = 0;
    std::int32_t SaveMinute = 0;
    std::int32_t SaveSec = 0;
};

// Row of D_History.
struct DHistoryEntity {
    std::int32_t Idx = 0;
    std::int32_t PlayGameCount = 0;
    std::int32_t TotalGameCount = 0;
    std::int32_t MaxNoBonusGameCount = 0;
    std::int32_t TotalBigBonus = 0;
    std::int32_t TotalRegBonus = 0;
    std::int32_t MaxComboCount = 0;
    std::int32_t MaxGetMedal = 0;
    std::int32_t TotalGetMedalCount = 0;
    std::int32_t ViewAdMovieCount = 0;
};

// Row of D_Setting.
struct DSettingEntity {
    std::int32_t Idx = 0;
    std::int32_t SoundEffect = 0;
    std::int32_t Viberation = 0;
    std::int32_t TapScreenPlay = 0;
    std::int32_t SetteiLevel = 0;
    std::int32_t ChangeRate = 0;
    std::int32_t ReelColor = 0;
    std::int32_t LampDesign = 0;
    std::int32_t BackGroundDesign = 0;
};

// Row of D_BonusHistory.
struct DBonusHistoryEntity {
    std::int32_t HistoryNum = 0;
    std::int32_t BonusType = 0;
    std::int32_t GameCount = 0;
};

// Row of D_Achievement.
struct DAchievementEntity {
    std::int32_t AchievementNo = 0;
    std::int32_t CompleteYear = 0;
    std::int32_t CompleteMonth = 0;
    std::int32_t CompleteDay = 0;
    std::int32_t CompleteHour = 0;
    std::int32_t CompleteMinute = 0;
    std::int32_t CompleteSec = 0;
};

// Row of D_SlumpGraph: the medal difference after one game of the play, and
// the bonus lined up in that game (1 BIG, 2 REG, 0 none) and the medals held
// after it.
struct DSlumpGraphEntity {
    std::int32_t GameCount = 0;
    std::int32_t MedalDiff = 0;
    std::int32_t BonusType = 0;
    std::int32_t CurrentMedal = 0;

    bool operator==(const DSlumpGraphEntity&) const = default;
};

// Row of D_PlayRecord: one settled play.
struct DPlayRecordEntity {
    std::int32_t PlayNo = 0;
    std::int32_t PlayYear = 0;
    std::int32_t PlayMonth = 0;
    std::int32_t PlayDay = 0;
    std::int32_t PlayHour = 0;
    std::int32_t PlayMinute = 0;
    std::int32_t TotalGameCount = 0;
    std::int32_t BigBonusCount = 0;
    std::int32_t RegBonusCount = 0;
    std::int32_t MedalDiff = 0;
    std::int32_t Settei = 0;
    std::int32_t OpenSetteiFlg = 0;
    std::int32_t GetGold = 0;
};

// Row of D_PersonalRecord: the player's best of one kind and the play that
// set it. PlayNo and RecordYear are 0 where the date is not known.
struct DPersonalRecordEntity {
    std::int32_t RecordType = 0;
    std::int32_t RecordValue = 0;
    std::int32_t PlayNo = 0;
    std::int32_t RecordYear = 0;
    std::int32_t RecordMonth = 0;
    std::int32_t RecordDay = 0;

    bool operator==(const DPersonalRecordEntity&) const = default;
};

// Row of D_PlayRecordGraph: one point of a settled play's small graph.
struct DPlayRecordGraphEntity {
    std::int32_t PlayNo = 0;
    std::int32_t PointNum = 0;
    std::int32_t GameCount = 0;
    std::int32_t MedalDiff = 0;
};

}  // namespace lumora
