// What the packaged database must hold for the game to work.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "dbaccess/access/DAchievementAccess.h"
#include "dbaccess/access/DBonusHistoryAccess.h"
#include "dbaccess/access/DGameAccess.h"
#include "dbaccess/access/DHistoryAccess.h"
#include "dbaccess/access/DSettingAccess.h"
#include "dbaccess/access/MAchievementAccess.h"
#include "dbaccess/access/MAchievementNmAccess.h"
#include "dbaccess/access/MAlertAccess.h"
#include "dbaccess/access/MReelAccess.h"
#include "dbaccess/access/MServiceAccess.h"
#include "dbaccess/access/MServiceNmAccess.h"
#include "dbaccess/access/MSystemAccess.h"
#include "support/TestDatabase.h"

namespace lumora {
namespace {

using test::TestDatabase;
using Alert = MAlertAccess::ALERT_TYPE_ENUM;
using Achieve = MAchievementAccess::ACHIEVE_TYPE;
using Service = MServiceAccess::SERVICE_TYPE_ENUM;

// An absent text counts as not holding the piece, so a NULL column satisfies a check that expects
// no marker. The search is for a plain substring: "x1" would also be found inside "x10".
bool has(const std::optional<std::string>& text, const char* piece) {
    return text && text->find(piece) != std::string::npos;
}

TEST(ShippedData, PlayerRowsAreTheStartingValues) {
    TestDatabase db;
    const auto game = DGameAccess().selectData(DGameAccess::D_GAME_SELECT_ALL);
    // Row counts are asserted, not merely expected, since indexing an empty result on the next
    // lines would be undefined behaviour.
    ASSERT_EQ(game.size(), 1u);
    EXPECT_EQ(game[0].Idx, 0);
    EXPECT_GT(game[0].DefaultMedal, 0);
    EXPECT_GT(game[0].RemainingGameCount, 0);
    EXPECT_GE(game[0].CountForAutoPlay, 0);
    EXPECT_EQ(game[0].CurrentGold, 0);

    const auto history = DHistoryAccess().selectData(DHistoryAccess::D_HISTORY_SELECT_ALL);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].Idx, 1);
    EXPECT_EQ(history[0].PlayGameCount, 0);

    const auto setting = DSettingAccess().selectData(DSettingAccess::D_SETTING_SELECT_ALL);
    ASSERT_EQ(setting.size(), 1u);
    const DSettingEntity& s = setting[0];
    EXPECT_EQ(s.Idx, 1);
    EXPECT_EQ(s.SoundEffect, 1);
    EXPECT_EQ(s.Viberation, 1);
    EXPECT_EQ(s.TapScreenPlay, 0);
    EXPECT_EQ(s.SetteiLevel, 1);
    EXPECT_EQ(s.ChangeRate, 70);
    EXPECT_EQ(s.ReelColor, 1);
    EXPECT_EQ(s.LampDesign, 1);

    EXPECT_TRUE(
        DBonusHistoryAccess().selectData(DBonusHistoryAccess::D_BONUS_HISTORY_SELECT_ALL).empty());
    EXPECT_TRUE(
        DAchievementAccess().selectData(DAchievementAccess::D_ACHIEVEMENT_SELECT_ALL).empty());

    const auto system = MSystemAccess().selectData(MSystemAccess::M_SYSTEM_SELECT);
    ASSERT_EQ(system.size(), 1u);
    EXPECT_EQ(system[0].MenuA_OpenFlg, 1);
    EXPECT_EQ(system[0].MenuB_OpenFlg, 0);
    EXPECT_EQ(system[0].MenuC_OpenFlg, 0);
    EXPECT_EQ(system[0].AdHiddenFlg, 0);
}

TEST(ShippedData, EveryRaisedAlertHasARowAnsweredByItsButtons) {
    TestDatabase db;
    // Layout 1 is answered by one button, 2 by two; 0 is never shown as a dialog.
    const std::map<Alert, int> layouts = {
        {Alert::CONTINUE, 1},
        {Alert::PLEASE_REVIEW, 2},
        {Alert::OPEN_MISSION, 1},
        {Alert::OPEN_HISTORY, 1},
        {Alert::SHOP_KAKUNIN, 2},
        {Alert::SHOP_NOT_ENOUGH_MONEY, 1},
        {Alert::GET_MISSION_REWARD, 1},
        {Alert::SETTING_KAKUNIN, 2},
        {Alert::AD_MOVIE_ANNOUNCE, 2},
        {Alert::CANT_PURCHASE, 1},
        {Alert::ANNOUNCE_HIGH_MODE_POINT, 1},
        {Alert::COMP_AD_HIDDEN, 1},
        {Alert::NOT_CURRENT_MEDAL, 1},
        {Alert::NOT_REMAINING_GAME, 1},
        {Alert::NOT_REMAINING_GAME_ADD_GAME, 2},
        {Alert::SEISAN_KAKUNIN, 2},
        {Alert::TO_RESULT, 0},
        {Alert::ADD_AUTO_GAME_COUNT, 1},
        {Alert::SAVE_FAILED, 1},
        {Alert::SEISAN_FAILED, 1},
        {Alert::SEISAN_KAKUNIN_BONUS, 2},
        {Alert::VIEW_MOVIE_COMP_TITLE, 1},
        {Alert::VIEW_MOVIE_FAILED_TITLE, 1},
        {Alert::VIEW_MOVIE_COMP_MAIN, 1},
        {Alert::VIEW_MOVIE_FAILED_MAIN, 1},
        {Alert::AD_INTERSTITIAL, 0},
        {Alert::AD_MOVIE_TITLE, 0},
        {Alert::AD_MOVIE_MAIN, 0},
    };
    // The markers each caller fills; every other text must have none.
    const std::map<Alert, std::set<std::string>> markers = {
        {Alert::SHOP_KAKUNIN, {"x1", "x2", "x3"}}, {Alert::GET_MISSION_REWARD, {"x1", "x2"}},
        {Alert::AD_MOVIE_ANNOUNCE, {"x1", "x2"}},  {Alert::VIEW_MOVIE_COMP_TITLE, {"x1", "x2"}},
        {Alert::ANNOUNCE_HIGH_MODE_POINT, {"x1"}}, {Alert::VIEW_MOVIE_COMP_MAIN, {"x1", "x2"}},
        {Alert::ADD_AUTO_GAME_COUNT, {"x1"}},
    };
    MAlertAccess access;
    for (const auto& [type, layout] : layouts) {
        SCOPED_TRACE(static_cast<int>(type));
        const auto rows =
            access.selectData(MAlertAccess::M_ALERT_SELECT_BY_KEY, static_cast<int>(type));
        // A key must find one row, neither none nor several. A failed assertion leaves the whole
        // test, so alert types later in the map are then not checked.
        ASSERT_EQ(rows.size(), 1u);
        const MAlertEntity& row = rows[0];
        EXPECT_EQ(row.ButtonLayout, layout);
        // Layout 0 rows skip these checks, so their text, button and frame columns may be empty or
        // zero; only the marker and progress checks below still apply to them.
        if (layout > 0) {
            EXPECT_TRUE(row.AlertText && !row.AlertText->empty());
            EXPECT_TRUE(row.ButtonA_Text && !row.ButtonA_Text->empty());
            EXPECT_GT(row.FrameSizeWidth, 0);
            EXPECT_LE(row.FrameSizeWidth, 540);
            EXPECT_GT(row.FrameSizeHeight, 0);
            EXPECT_LE(row.ShowEffect, 1);
        }
        if (layout == 2) {
            EXPECT_TRUE(row.ButtonB_Text && !row.ButtonB_Text->empty());
        }
        // A type without an entry in the map gets the empty set, which turns the loop below into a
        // demand that none of the three markers appears.
        const auto expected = markers.count(type) ? markers.at(type) : std::set<std::string>{};
        for (const char* marker : {"x1", "x2", "x3"}) {
            // Comparing the two booleans catches both mistakes: a marker the caller fills but the
            // text lacks, and one left in the text that nobody replaces. For GET_MISSION_REWARD,
            // x1 and x2 must be found and x3 must not.
            EXPECT_EQ(has(row.AlertText, marker), expected.count(marker) == 1) << marker;
        }
        const bool isAd = type == Alert::AD_INTERSTITIAL || type == Alert::AD_MOVIE_TITLE ||
                          type == Alert::AD_MOVIE_MAIN;
        if (isAd) {
            EXPECT_EQ(row.ProgressType, 0);
        }
    }
    // TO_RESULT shares layout 0 with the three ad types but is their opposite in progress: they
    // must have ProgressType 0, while it needs a nonzero type and a positive wait.
    const auto toResult =
        access.selectData(MAlertAccess::M_ALERT_SELECT_BY_KEY, static_cast<int>(Alert::TO_RESULT));
    ASSERT_EQ(toResult.size(), 1u);
    EXPECT_NE(toResult[0].ProgressType, 0);
    EXPECT_GT(toResult[0].ProgressWait, 0);
}

TEST(ShippedData, ThreeReelsOfTwentyOnePositions) {
    TestDatabase db;
    for (int reel = 1; reel <= 3; ++reel) {
        SCOPED_TRACE(reel);
        const auto strip = MReelAccess().selectData(MReelAccess::M_REEL_SELECT_BY_REEL_NO, reel);
        ASSERT_EQ(strip.size(), 21u);
        std::set<int> symbols;
        for (std::size_t i = 0; i < strip.size(); ++i) {
            // KoyakuIdx must run 0, 1, 2 up to 20 in the order the query returns the rows, so a
            // gap, a duplicate or a wrong sort order fails here although the count of 21 is right.
            EXPECT_EQ(strip[i].KoyakuIdx, static_cast<int>(i));
            EXPECT_GE(strip[i].Koyaku, 1);
            EXPECT_LE(strip[i].Koyaku, 7);
            symbols.insert(strip[i].Koyaku);
        }
        // As every symbol lies between 1 and 7, seven different ones mean that each appears at
        // least once on this reel.
        EXPECT_EQ(symbols.size(), 7u);
    }
}

TEST(ShippedData, ServiceLinesRiseInPriceAndEndSoldOut) {
    TestDatabase db;
    MServiceAccess services;
    MServiceNmAccess names;
    const auto all = services.selectData(MServiceAccess::M_SERVICE_SELECT_ALL);
    ASSERT_FALSE(all.empty());
    std::map<int, std::vector<MServiceEntity>> lines;
    for (const auto& row : all) {
        // Each line keeps its levels in the order the query returned them. The price comparison
        // and the use of back() below rely on that order; nothing sorts the levels here.
        lines[row.ServiceNo].push_back(row);
        EXPECT_EQ(row.OpenFlg, 0);
        const auto name = names.selectData(MServiceNmAccess::M_SERVICE_NM_SELECT_BY_KEY, 1,
                                           row.ServiceNo, row.ServiceSubNo);
        ASSERT_EQ(name.size(), 1u) << row.ServiceNo << "-" << row.ServiceSubNo;
        EXPECT_TRUE(name[0].ServiceNm && !name[0].ServiceNm->empty());
        EXPECT_TRUE(name[0].ServiceDetailImg && !name[0].ServiceDetailImg->empty());
    }
    std::set<int> types;
    for (const auto& [line, levels] : lines) {
        SCOPED_TRACE(line);
        // back() needs no check for emptiness, because a line enters the map only together with
        // its first row. The negative price marks the level that closes the line and cannot be
        // bought.
        EXPECT_LT(levels.back().ServicePrice, 0);
        // The bound leaves out the closing level. With prices 100, 200, -1 the loop visits indexes
        // 0 and 1: both must be positive and 200 must exceed 100, while -1 is left to the check
        // above.
        for (std::size_t i = 0; i + 1 < levels.size(); ++i) {
            EXPECT_GT(levels[i].ServicePrice, 0);
            if (i > 0) {
                EXPECT_GT(levels[i].ServicePrice, levels[i - 1].ServicePrice);
            }
            types.insert(levels[i].ServiceType);
        }
    }
    for (Service type : {Service::START_MEDAL_PLUS, Service::CHANGE_RATE, Service::SETTEI_LEVEL,
                         Service::AD_MOVIE_SETTEI_UP, Service::SCREEN_TAP_SPIN,
                         Service::RESULT_SETTEI_OPEN, Service::PLUS_GAME_COUNT,
                         Service::KOYAKU_COUNT, Service::BACK_GROUND_DESIGN, Service::AD_HIDDEN}) {
        // A set counts a value as 0 or 1, so this asks that the type is on sale at all; several
        // lines may share one type.
        EXPECT_EQ(types.count(static_cast<int>(type)), 1u) << static_cast<int>(type);
    }

    const auto valuesOf = [&](int line) {
        std::vector<int> values;
        // lines[line] adds an empty entry when the line does not exist, and the empty result then
        // fails the comparison with the expected values.
        for (const auto& row : lines[line]) {
            if (row.ServicePrice >= 0) {
                values.push_back(row.ServiceValue);
            }
        }
        return values;
    };
    EXPECT_EQ(valuesOf(3), (std::vector<int>{65, 60, 55, 50}));
    EXPECT_EQ(valuesOf(4), (std::vector<int>{2, 3, 4, 5}));
    for (const auto& row : lines[3]) {
        EXPECT_EQ(row.ServiceType, static_cast<int>(Service::CHANGE_RATE));
    }
    for (const auto& row : lines[4]) {
        EXPECT_EQ(row.ServiceType, static_cast<int>(Service::SETTEI_LEVEL));
    }
    std::vector<int> guarantees;
    for (const auto& row : services.selectData(MServiceAccess::M_SERVICE_SELECT_BY_SERVICE_TYPE,
                                               static_cast<int>(Service::AD_MOVIE_SETTEI_UP))) {
        if (row.ServicePrice >= 0) {
            guarantees.push_back(row.ServiceValue);
        }
    }
    EXPECT_EQ(guarantees, (std::vector<int>{6}));
}

// The looks change nothing in the odds: each is a look of its own (never the
// standard one, never twice), and each costs more than any level that pays,
// so a player buying the cheapest first finishes the rest of the shop first.
TEST(ShippedData, LooksAreDistinctAndComeAfterEveryOtherLevel) {
    TestDatabase db;
    std::set<int> looks;
    int dearestOther = 0;
    // Zero means that no look has been met yet, and the first one's price replaces it. Were there
    // no looks, it would stay zero and the final comparison would fail, since dearestOther is
    // never below zero.
    int cheapestLook = 0;
    for (const auto& row : MServiceAccess().selectData(MServiceAccess::M_SERVICE_SELECT_ALL)) {
        // Closing rows have a negative price; counted as a look, such a row would become the
        // cheapest and break the comparison.
        if (row.ServicePrice < 0) {
            continue;
        }
        if (row.ServiceType == static_cast<int>(Service::BACK_GROUND_DESIGN)) {
            EXPECT_GE(row.ServiceValue, 2) << row.ServiceSubNo;
            EXPECT_TRUE(looks.insert(row.ServiceValue).second) << row.ServiceValue;
            cheapestLook =
                cheapestLook == 0 ? row.ServicePrice : std::min(cheapestLook, row.ServicePrice);
        } else {
            dearestOther = std::max(dearestOther, row.ServicePrice);
        }
    }
    EXPECT_GE(looks.size(), 4u);
    EXPECT_GT(cheapestLook, dearestOther);
}

TEST(ShippedData, MissionsAreNamedRankedAndAscendWithinEachThresholdType) {
    TestDatabase db;
    const auto missions =
        MAchievementAccess().selectData(MAchievementAccess::M_ACHIEVEMENT_SELECT_ALL);
    ASSERT_FALSE(missions.empty());
    // Missions of different types may be mixed in the query's order, so the last value is kept per
    // type: 100 of one type, 50 of another, then 200 of the first passes, as 200 is compared with
    // 100.
    std::map<int, int> lastValueByType;
    std::set<int> types;
    for (const auto& m : missions) {
        SCOPED_TRACE(m.AchievementNo);
        EXPECT_GE(m.AchievementNo, 1);
        EXPECT_GE(m.AchievementRank, 1);
        EXPECT_LE(m.AchievementRank, 6);
        EXPECT_EQ(m.CompleteFlg, 0);
        EXPECT_EQ(m.ReceivedReward, 0);
        types.insert(m.AchievementType);
        const auto name = MAchievementNmAccess().selectData(
            MAchievementNmAccess::M_ACHIEVEMENT_NM_SELECT_BY_KEY, 1, m.AchievementNo);
        ASSERT_EQ(name.size(), 1u);
        EXPECT_TRUE(name[0].AchievementNm && !name[0].AchievementNm->empty());
        const bool threshold =
            m.AchievementType == static_cast<int>(Achieve::GET_MEDAL_IN_GAME) ||
            m.AchievementType == static_cast<int>(Achieve::HAMARI) ||
            m.AchievementType == static_cast<int>(Achieve::GAME_COUNT_GRAND_TOTAL) ||
            m.AchievementType == static_cast<int>(Achieve::GET_MEDAL_GRAND_TOTAL);
        if (threshold) {
            // The first mission of a type has nothing to be compared with. Without this test
            // operator[] would insert a zero and quietly demand a positive first value.
            if (lastValueByType.count(m.AchievementType)) {
                EXPECT_GT(m.AchievementValue, lastValueByType[m.AchievementType]);
            }
            lastValueByType[m.AchievementType] = m.AchievementValue;
        }
        if (m.AchievementType == static_cast<int>(Achieve::BONUS_COMBO)) {
            EXPECT_GE(m.AchievementValue, 3);
        }
    }
    for (Achieve type :
         {Achieve::GAME_START, Achieve::BONUS_TOTAL_COUNT, Achieve::GAME_COUNT_GRAND_TOTAL,
          Achieve::GET_MEDAL_IN_GAME, Achieve::GET_MEDAL_GRAND_TOTAL, Achieve::HAMARI,
          Achieve::BONUS_COMBO, Achieve::SPECIAL_PEKA_1G, Achieve::SERVICE_LEVEL_MAX,
          Achieve::VIEW_AD_MOVIE}) {
        EXPECT_EQ(types.count(static_cast<int>(type)), 1u) << static_cast<int>(type);
    }
    // For this type the value works as a key: the lookup by type and value must find one mission
    // for 1 and one for 2.
    for (int value : {1, 2}) {
        EXPECT_EQ(MAchievementAccess()
                      .selectData(MAchievementAccess::M_ACHIEVEMENT_SELECT_BY_TYPE_AND_VAL,
                                  static_cast<int>(Achieve::SERVICE_LEVEL_MAX), value)
                      .size(),
                  1u)
            << value;
    }
}

}  // namespace
}  // namespace lumora
