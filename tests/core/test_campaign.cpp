// The shipped economy, played through by simulated players: the pace the
// data promises, and missions that pay once.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "base/GameRandom.h"
#include "dbaccess/access/DAchievementAccess.h"
#include "dbaccess/access/MAchievementAccess.h"
#include "dbaccess/access/MServiceAccess.h"
#include "sim/Campaign.h"
#include "sim/EconomyData.h"
#include "sim/MissionBook.h"
#include "support/TestDatabase.h"
#include "util/AchievementCheckUtil.h"

namespace lumora {
namespace {

using Service = MServiceAccess::SERVICE_TYPE_ENUM;
using Mission = MAchievementAccess::ACHIEVE_TYPE;

sim::EconomyData shippedEconomy() {
    std::string problem;
    const auto data = sim::readEconomyData(LUMORA_TEST_PACKAGED_DB, problem);
    EXPECT_TRUE(data.has_value()) << problem;
    return data.value_or(sim::EconomyData{});
}

// A new player who plays every game of each play and buys the cheapest
// level first. One campaign for every check: it is the slow part.
TEST(ShippedCampaign, KeepsThePaceTheDataPromises) {
    const sim::EconomyData data = shippedEconomy();
    sim::CampaignOptions options;
    options.players = 120;
    options.plays = 90;
    options.upgradePlays = 300;
    gameRandom().seed(20261223);
    const sim::CampaignReport report = sim::runCampaign(data, options);

    // No long runs of plays without gold.
    EXPECT_LE(report.longestEmptyRunP95, 3);
    double empty = 0.0;
    for (const sim::PlayFigures& play : report.plays) {
        empty += play.emptyShare;
    }
    EXPECT_LT(empty / static_cast<double>(report.plays.size()), 0.2);

    // The first purchase follows the first plays; the shop lasts 60 to 90,
    // the looks after it left aside.
    ASSERT_TRUE(report.firstPurchase.p95.has_value());
    EXPECT_LE(*report.firstPurchase.p95, 2);
    ASSERT_TRUE(report.shopWithoutLooks.p50.has_value());
    EXPECT_GE(*report.shopWithoutLooks.p50, 60);
    EXPECT_LE(*report.shopWithoutLooks.p50, 90);

    // Every line is felt: it pays (gold per play) or lets the player play
    // more games; the lines without either change what the player sees.
    const std::set<int> seenAtOnce = {
        static_cast<int>(Service::SCREEN_TAP_SPIN), static_cast<int>(Service::RESULT_SETTEI_OPEN),
        static_cast<int>(Service::KOYAKU_COUNT), static_cast<int>(Service::AD_HIDDEN),
        static_cast<int>(Service::BACK_GROUND_DESIGN)};
    std::map<int, int> typeOfLine;
    for (const sim::ShopLevel& level : data.shop) {
        typeOfLine[level.line] = level.type;
    }
    for (const auto& [line, type] : typeOfLine) {
        SCOPED_TRACE("line " + std::to_string(line));
        if (seenAtOnce.count(type) == 0) {
            EXPECT_GE(std::max(report.lineGoldChange(line), report.lineGamesChange(line)), 0.10);
        }
    }
    for (const sim::UpgradeEffect& level : report.upgrades) {
        SCOPED_TRACE("line " + std::to_string(level.line) + " level " +
                     std::to_string(level.level));
        EXPECT_GT(std::max(level.goldChange(), level.gamesChange()), 0.0);
    }
}

// A player who keeps playing: missions keep paying to play 300, gold keeps
// a use (something left to buy, or a play that pays), the looks take about
// as long again as the rest of the shop, and the early pace is the one above.
// Its own campaign, long and with few players.
TEST(ShippedCampaign, KeepsMissionsComingToPlayThreeHundred) {
    const sim::EconomyData data = shippedEconomy();
    sim::CampaignOptions options;
    options.players = 150;
    options.plays = 300;
    options.upgradePlays = 1;
    gameRandom().seed(1);
    const sim::CampaignReport report = sim::runCampaign(data, options);
    ASSERT_EQ(report.plays.size(), 300u);
    for (std::size_t i = 0; i < report.plays.size(); ++i) {
        const sim::PlayFigures& play = report.plays[i];
        EXPECT_GE(play.meanGold - play.meanResultGold, 800.0) << "mission gold of play " << i + 1;
        if (play.shopDoneShare >= 0.5) {
            EXPECT_GE(play.medianGold, 2000) << "play " << i + 1 << " has nothing to buy";
        }
    }
    EXPECT_LE(report.longestEmptyRunP95, 3);
    ASSERT_TRUE(report.firstPurchase.p95.has_value());
    EXPECT_LE(*report.firstPurchase.p95, 2);
    ASSERT_TRUE(report.shopWithoutLooks.p50.has_value());
    EXPECT_GE(*report.shopWithoutLooks.p50, 60);
    EXPECT_LE(*report.shopWithoutLooks.p50, 90);
    ASSERT_TRUE(report.wholeShop.p50.has_value());
    EXPECT_GE(*report.wholeShop.p50, 120);
    EXPECT_LE(*report.wholeShop.p50, 160);
}

TEST(MissionBook, EachMissionPaysOnceAndThresholdsCompleteInOrderOnePerCheck) {
    const std::vector<sim::MissionRow> rows = {
        {1, 1, static_cast<int>(Mission::GAME_START), 1},
        {2, 2, static_cast<int>(Mission::HAMARI), 500},
        {3, 6, static_cast<int>(Mission::HAMARI), 800},
        {4, 3, static_cast<int>(Mission::SPECIAL_PEKA_1G), 1},
    };
    sim::MissionBook book(rows);
    book.exact(Mission::GAME_START, 1);
    book.exact(Mission::GAME_START, 1);
    EXPECT_EQ(book.collect(), 1000);
    EXPECT_EQ(book.collect(), 0);

    book.threshold(Mission::HAMARI, 900);
    EXPECT_EQ(book.collect(), 2000);
    book.threshold(Mission::HAMARI, 900);
    book.threshold(Mission::HAMARI, 900);
    EXPECT_EQ(book.collect(), 10000);

    book.lampAfterBonus(2);
    EXPECT_EQ(book.collect(), 0);
    book.lampAfterBonus(1);
    book.lampAfterBonus(1);
    EXPECT_EQ(book.collect(), 3000);
}

// The game's own checker, fed every mission's value again and again across
// restarts, with the title's merge in between: each completes once.
TEST(ShippedMissions, NoneCompletesOverAndOver) {
    test::TestDatabase db;
    const auto missions =
        MAchievementAccess().selectData(MAchievementAccess::M_ACHIEVEMENT_SELECT_ALL);
    ASSERT_FALSE(missions.empty());
    std::map<int, int> completions;
    for (int start = 0; start < 3; ++start) {
        AchievementCheckUtil checker;
        for (int round = 0; round < 2; ++round) {
            for (const MAchievementEntity& m : missions) {
                checker.checkAchievement(static_cast<Mission>(m.AchievementType),
                                         m.AchievementValue);
            }
        }
        for (const DAchievementEntity& done :
             DAchievementAccess().selectData(DAchievementAccess::D_ACHIEVEMENT_SELECT_ALL)) {
            ++completions[done.AchievementNo];
        }
        db.exec(
            "UPDATE M_Achievement SET CompleteFlg = 1 WHERE AchievementNo IN "
            "(SELECT AchievementNo FROM D_Achievement); DELETE FROM D_Achievement;");
    }
    for (const auto& [number, count] : completions) {
        EXPECT_EQ(count, 1) << "mission " << number;
    }
}

// The simulations' mission book against the game's own checker, over every
// shipped mission: the same figures, checked in the same order, complete the
// same missions. Each type is fed its missions' values, the values just
// below and above, each twice, rising and then falling.
TEST(ShippedMissions, TheMissionBookCompletesWhatTheCheckerDoes) {
    test::TestDatabase db;
    const sim::EconomyData data = shippedEconomy();
    ASSERT_FALSE(data.missions.empty());
    std::map<int, std::vector<int>> valuesByType;
    for (const sim::MissionRow& row : data.missions) {
        for (const int value : {row.value - 1, row.value, row.value, row.value + 1}) {
            valuesByType[row.type].push_back(value);
        }
    }
    AchievementCheckUtil checker;
    sim::MissionBook book(data.missions);
    const auto recorded = [] {
        std::set<int> numbers;
        for (const DAchievementEntity& done :
             DAchievementAccess().selectData(DAchievementAccess::D_ACHIEVEMENT_SELECT_ALL)) {
            numbers.insert(done.AchievementNo);
        }
        return numbers;
    };
    for (auto& [type, values] : valuesByType) {
        std::sort(values.begin(), values.end());
        std::vector<int> falling(values.rbegin(), values.rend());
        values.insert(values.end(), falling.begin(), falling.end());
        for (const int value : values) {
            SCOPED_TRACE("type " + std::to_string(type) + ", value " + std::to_string(value));
            checker.checkAchievement(static_cast<Mission>(type), value);
            book.check(static_cast<Mission>(type), value);
            const std::vector<int> completed = book.completedNumbers();
            EXPECT_EQ(std::set<int>(completed.begin(), completed.end()), recorded());
        }
    }
}

}  // namespace
}  // namespace lumora
