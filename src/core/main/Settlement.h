#pragma once

#include <cstdint>
#include <vector>

#include "global/GlobalData.h"
#include "main/LocalData.h"
#include "main/MainDataController.h"
#include "main/PersonalRecords.h"

namespace lumora {

class AchievementCheckUtil;

// What settling a play gave, for the result screen to show.
struct SettlementResult {
    // False when the disk refused it: nothing of it was written, and the
    // play is still the saved one.
    bool written = false;
    // Net medals: the medals at the end less those the play started with.
    int medalDiff = 0;
    int gold = 0;
    int highSettingPoints = 0;
    // The lifetime-medals mission the play completed, or -1.
    int achievementNo = -1;
    GlobalData::RETURN_TITLE_EVENT titleEvent = GlobalData::RETURN_TITLE_EVENT::NONE;
    // Completed missions wait in D_Achievement for the title's merge.
    bool achievementsWaiting = false;
    // The bests this play set, in the history menu's order.
    std::vector<records::NewRecord> newRecords;
};

// The end of a play: the net medals become gold, the games high-setting
// points; the lifetime history, the player's gold, the past plays, the menus
// opened by the play and its missions (merged into the mission table) are
// written, its new personal bests recorded and the saved play deleted, in one
// transaction. The figures are worked out by the same functions for the
// result screen and for the simulations.
class Settlement {
  public:
    // The title's event after a play, and which menu the play opens.
    struct TitleEvent {
        GlobalData::RETURN_TITLE_EVENT event = GlobalData::RETURN_TITLE_EVENT::NONE;
        bool opensMissionMenu = false;
        bool opensHistoryMenu = false;
    };

    static constexpr int kInterstitialMaxBonuses = 3;
    static constexpr int kReviewMedalsEarly = 1500;
    static constexpr int kReviewMedals = 1000;
    static constexpr int kEarlyGameStartCount = 3;

    Settlement(LocalData& localData, MainDataController& mainDataCtrl,
               AchievementCheckUtil& checker);

    // Net medals for the medals at the end: less the play's starting medals
    // (the default and every bought service) and the video reward's medals.
    int medalDiff(int totalMedalNum);
    // Gold for the net medals at the player's exchange rate.
    int gold(int medalDiff);
    // Net medals and gold of a play started with startMedals (reward medals
    // included), at an exchange rate: a simulated play's figures.
    static int medalDiffOf(int totalMedalNum, std::int64_t startMedals);
    static int goldOf(int medalDiff, int changeRate);
    // The title's event; reads whether any mission was completed.
    TitleEvent titleEvent(bool adHidden);

    // Settles the play. The mission check of the lifetime medals is left out
    // when checkMission is false (a scene without its banner).
    SettlementResult settle(bool adHidden, bool checkMission = true);

  private:
    LocalData& _localData;
    MainDataController& _mainDataCtrl;
    AchievementCheckUtil& _checker;
};

}  // namespace lumora
