// The shop: which button each service line gets, when a line counts as
// complete, and purchases that charge once, for what was confirmed, and
// either land whole or not at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "TitleSceneFixture.h"
#include "dbaccess/SharedConnection.h"
#include "dbaccess/access/DGameAccess.h"
#include "dbaccess/access/MAlertAccess.h"
#include "dbaccess/access/MServiceAccess.h"
#include "engine/Button.h"
#include "engine/ScrollView.h"
#include "engine/Transform.h"
#include "global/GlobalData.h"
#include "main/LocalData.h"
#include "main/MainDataController.h"
#include "sim/EconomyData.h"
#include "sim/ShopState.h"
#include "support/LogCapture.h"
#include "title/MenuController.h"
#include "title/ShopMenuManager.h"

namespace lumora::game {
namespace {

using Alert = MAlertAccess::ALERT_TYPE_ENUM;
using testing::seedGold;

// Rows of one line as the shipped data has them: priced levels, then the
// sold-out row of price -1.
std::vector<MServiceEntity> line(std::vector<int> prices, std::vector<int> bought) {
    // Pairs price i with flag i, so bought needs at least as many entries as prices; the index
    // into it is unchecked. line({6000, -1}, {0, 0}) gives level 1 at 6000 and level 2 as the
    // sold-out row, neither bought.
    std::vector<MServiceEntity> rows;
    for (std::size_t i = 0; i < prices.size(); ++i) {
        MServiceEntity row;
        // Every row gets the same line number, so a test that needs two lines has to renumber one
        // of them itself.
        row.ServiceNo = 4;
        // Levels count from 1 while the vector counts from 0, so the first price belongs to level
        // 1.
        row.ServiceSubNo = static_cast<int>(i) + 1;
        row.ServiceType = 3;
        row.ServicePrice = prices[i];
        row.OpenFlg = bought[i];
        rows.push_back(row);
    }
    return rows;
}

// The sold-out row stays unbought in every case, so the check has to pass over price -1. In {0, 1,
// 0, 0, 0} the levels at 45000 and 65000 follow the last bought one, which leaves the line open;
// with nothing bought at all it is open too.
TEST(ShopRules, SettingLevelLineIsCompleteOnlyWhenNothingPricedIsLeftAfterTheLastBought) {
    const std::vector<int> prices{20000, 30000, 45000, 65000, -1};
    const struct {
        std::vector<int> bought;
        bool complete;
    } cases[] = {
        {{0, 0, 0, 0, 0}, false},
        {{1, 1, 1, 0, 0}, false},
        {{1, 1, 1, 1, 0}, true},
        // Only what follows the last bought level counts.
        {{0, 0, 0, 1, 0}, true},
        {{1, 1, 0, 1, 0}, true},
        {{0, 1, 0, 0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bought));
        EXPECT_EQ(ShopMenuManager::checkSetteiLevelIsMax(line(prices, c.bought)), c.complete);
    }
}

TEST(ShopRules, BuyingALevelCompletesItsLineWhenEveryLaterLevelIsFree) {
    // The second argument is the level being bought. After level 4 only the -1 row follows, so the
    // line is complete.
    const auto rows = line({20000, 30000, 45000, 65000, -1}, {1, 1, 0, 1, 0});
    EXPECT_TRUE(ShopMenuManager::checkMaxLevelServicePurchased(rows, 4));
    // Level 4 was bought earlier, but it still has a price.
    EXPECT_FALSE(ShopMenuManager::checkMaxLevelServicePurchased(rows, 3));
    EXPECT_FALSE(ShopMenuManager::checkMaxLevelServicePurchased(rows, 1));
    // The flag of level 1 is still 0 here: the answer comes from the prices that follow the level,
    // not from whether it is already marked as bought.
    EXPECT_TRUE(ShopMenuManager::checkMaxLevelServicePurchased(line({6000, -1}, {0, 0}), 1));
}

TEST(ShopRules, CompletedLinesCountOnlyLinesWithEveryPricedLevelBought) {
    auto rows = line({20000, 30000, -1}, {1, 1, 0});
    // Takes each row by value so that it can be renumbered. The second line goes into the same
    // vector under its own number, which makes the count depend on grouping by ServiceNo.
    for (MServiceEntity row : line({6000, -1}, {0, 0})) {
        row.ServiceNo = 6;
        rows.push_back(row);
    }
    EXPECT_EQ(ShopMenuManager::countCompletedLines(rows), 1);
    rows[3].OpenFlg = 1;
    EXPECT_EQ(ShopMenuManager::countCompletedLines(rows), 2);
}

TEST(ShopRules, ButtonTextsForSaleSoldOutAndLocked) {
    MServiceNmEntity names;
    names.ServiceNm = "広告非表示";
    names.ServiceEffectText = "バナー・全画面広告なし";
    MServiceEntity adHidden;
    adHidden.ServiceType = 99;
    adHidden.ServicePrice = 30000;
    MServiceEntity soldOut;
    soldOut.ServiceType = 99;
    soldOut.ServicePrice = -1;

    // The last argument says whether the row is unlocked. When it is false the real price of 30000
    // must not show either, only the locked texts.
    const auto locked = ShopMenuManager::serviceButtonTexts(adHidden, names, false);
    // Stops the test before an empty optional would be dereferenced below.
    ASSERT_TRUE(locked);
    EXPECT_EQ(locked->service, "?????????");
    EXPECT_EQ(locked->serviceSub, "?????????");
    EXPECT_EQ(locked->price, "NOT FOR SALE");
    // Without its names a row keeps the template's labels, locked or not.
    EXPECT_FALSE(ShopMenuManager::serviceButtonTexts(adHidden, std::nullopt, false));

    const auto open = ShopMenuManager::serviceButtonTexts(adHidden, names, true);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->service, "広告非表示");
    EXPECT_EQ(open->serviceSub, "バナー・全画面広告なし");
    EXPECT_EQ(open->price, "¥30000");
    EXPECT_EQ(ShopMenuManager::serviceButtonTexts(soldOut, names, true)->price, "SOLD OUT");
    EXPECT_FALSE(ShopMenuManager::serviceButtonTexts(soldOut, std::nullopt, true));
}

// Tests seed the database, open the shop through its title button, act by way of buttons or direct
// calls, and then compare the stored rows with the labels, dialog and sounds. Seeding comes before
// openShop so that the first list already reflects it.
class ShopMenu : public testing::TitleSceneFixture {
  protected:
    ShopMenuManager& shop() { return component<ShopMenuManager>("objMenuShop"); }
    void openShop() {
        startTitle();
        node("btnMenuShop").getComponent<engine::Button>()->onClick();
        frames(1);
    }
    // Taps the line's button and confirms the purchase.
    void buy(int serviceNo, int serviceSubNo) {
        shop().tapService(serviceNo, serviceSubNo);
        // A fatal assertion leaves only this helper, not the calling test. The confirm button is
        // then not pressed, and the caller's own checks run on with the purchase missing.
        ASSERT_EQ(dialogOnScreen(), static_cast<int>(Alert::SHOP_KAKUNIN));
        node("btnDialogB2").getComponent<engine::Button>()->onClick();
        // Lets the purchase and the screen changes it causes run before the caller reads gold,
        // labels or the dialog.
        frames(2);
    }
    // Reads the stored gold rather than the label, so a purchase counts only once it has reached
    // the database.
    long long gold() { return db.scalar("SELECT CurrentGold FROM D_Game WHERE Idx = 1"); }
    // Counts rows over all lines, so levels a test has seeded as bought are included.
    long long bought() { return db.scalar("SELECT COUNT(*) FROM M_Service WHERE OpenFlg = 1"); }
    std::vector<std::string> buttonPrices() {
        std::vector<std::string> prices;
        engine::Node& content = node("scrlViewContent");
        for (std::size_t i = 0; i < content.childCount(); ++i) {
            // A destroyed button can still be among the children, and its old price would
            // otherwise be listed beside the new ones.
            if (!content.child(i).isDestroyed()) {
                // Prices come in child order, so an index into the result is the button's place in
                // the list, counted from 0.
                prices.push_back(content.child(i).find("TxtPrice")->label->text);
            }
        }
        return prices;
    }
};

TEST_F(ShopMenu, ListsEachLineByItsLowestLevelNotBought) {
    db.exec(seedGold(50000) +
            "UPDATE M_Service SET OpenFlg = 1 WHERE ServiceNo = 1 AND ServiceSubNo <= 2;"
            "UPDATE M_Service SET OpenFlg = 1 WHERE ServiceNo = 6 AND ServiceSubNo = 1;"
            // A line without any row left to show has no button at all.
            "UPDATE M_Service SET OpenFlg = 1 WHERE ServiceNo = 7;");
    openShop();

    EXPECT_EQ(buttonPrices(),
              (std::vector<std::string>{"¥12000", "¥10000", "¥16000", "¥26000", "¥60000",
                                        "SOLD OUT", "¥13000", "NOT FOR SALE", "¥130000"}));
    EXPECT_TRUE(shown("btnServicePrfb8"));
    EXPECT_EQ(node("btnServicePrfb1").find("TxtService")->label->text, "開始メダル追加");
    EXPECT_EQ(text("txtCurrentMoneyShop"), "¥50000");
}

TEST_F(ShopMenu, TheListScrollsByDragAndWheelClippedAndKeepsItsPlaceWhileOpen) {
    db.exec(seedGold(50000));
    openShop();
    auto& scroll = *node("scrlView").getComponent<engine::ScrollView>();
    // The list needs room to scroll, or the drag and the wheel step below would be cut off at its
    // end and the exact offsets would not hold.
    ASSERT_GT(scroll.maxOffset(), 120.0f);
    EXPECT_TRUE(node("scrlView").clipChildren);
    engine::Input& input = app().input();
    // The drag starts on a button, so it would open the confirmation if it were taken for a tap.
    const engine::Vec2 start = engine::worldTransformOf(node("btnServicePrfb2")).position;

    // A finger moved up past the threshold drags the list and taps nothing.
    input.pointerDown(start);
    input.pointerMove({start.x, start.y + 30.0f});
    input.pointerMove({start.x, start.y + 90.0f});
    input.pointerUp({start.x, start.y + 90.0f});
    frames(1);
    EXPECT_EQ(dialogOnScreen(), 0);
    // The scrolled distance counts from the first move, which only starts the drag: 90 - 30 = 60.
    EXPECT_FLOAT_EQ(scroll.offset(), 60.0f);

    input.wheel(start, -1.0f);
    // A negative wheel value moves further down the list, in the same direction as the drag, by
    // one step on top of the 60.
    EXPECT_FLOAT_EQ(scroll.offset(), 60.0f + scroll.wheelStep);
    // A purchase changes the prices on the buttons, and the player must not be thrown back to the
    // top by it.
    const float kept = scroll.offset();
    buy(1, 1);
    EXPECT_FLOAT_EQ(scroll.offset(), kept);

    // Closing and showing the menu again is what takes the list back to the top, unlike the
    // purchase before it.
    component<MenuController>("pnlMenu").closeMenu();
    component<MenuController>("pnlMenu").showMenu(MenuController::TITLE_MENU::SHOP);
    EXPECT_FLOAT_EQ(scroll.offset(), 0.0f);
}

TEST_F(ShopMenu, ASecondConfirmationOfTheSameLevelBuysNothing) {
    db.exec(seedGold(50000));
    openShop();
    buy(1, 1);
    // The dialog is gone; a stale confirmation still reaches the shop.
    shop().tapBuy();
    frames(2);

    // Level 1 costs 3000, so one charge leaves 47000. Charging it again would leave 44000, and
    // going on to level 2 at 8000 would leave 39000.
    EXPECT_EQ(gold(), 47000);
    EXPECT_EQ(bought(), 1);
    EXPECT_EQ(buttonPrices().front(), "¥8000");
}

TEST_F(ShopMenu, GoldSpentAfterTheConfirmationOpenedIsNotSpentTwice) {
    db.exec(seedGold(25000));
    openShop();
    // The steps of buy() are written out here because the gold has to change between the tap and
    // the confirmation.
    shop().tapService(4, 1);
    db.exec("UPDATE D_Game SET CurrentGold = 10000 WHERE Idx = 1");
    node("btnDialogB2").getComponent<engine::Button>()->onClick();
    frames(2);

    // The balance has to be read again when the purchase is confirmed. Relying on the 25000 seen
    // at the tap would sell a level that the remaining 10000 cannot pay for.
    EXPECT_EQ(gold(), 10000);
    EXPECT_EQ(bought(), 0);
    EXPECT_EQ(dialogOnScreen(), static_cast<int>(Alert::SHOP_NOT_ENOUGH_MONEY));
    EXPECT_TRUE(played("se_ng"));
}

TEST_F(ShopMenu, AFailedWriteHandsOutNothingAndSaysNoWithASound) {
    db.exec(seedGold(50000) +
            "CREATE TRIGGER refuse BEFORE UPDATE OF TapScreenPlay ON D_Setting "
            "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END;");
    openShop();
    // Created before the purchase, so that the rollback message is caught.
    test::LogCapture log;
    buy(6, 1);

    // Gold, level and setting must all hold their old values, whichever of them was written before
    // the failure.
    EXPECT_EQ(gold(), 50000);
    EXPECT_EQ(bought(), 0);
    EXPECT_EQ(db.scalar("SELECT TapScreenPlay FROM D_Setting WHERE Idx = 1"), 0);
    EXPECT_TRUE(played("se_ng"));
    EXPECT_FALSE(played("se_cash"));
    EXPECT_EQ(dialogOnScreen(), 0);
    EXPECT_TRUE(log.contains("transaction rolled back"));
    // The label must agree with the stored gold as well, without showing the charge that was
    // undone.
    EXPECT_EQ(text("txtCurrentMoneyShop"), "¥50000");
}

TEST_F(ShopMenu, LastPricedLevelsCompleteTheirLinesAndTheirMissions) {
    // Three levels of both lines are bought, which leaves level 4 as the last priced one in each.
    // The gold is the sum of the two prices, 85000 + 65000.
    db.exec(seedGold(150000) +
            "UPDATE M_Service SET OpenFlg = 1 WHERE ServiceNo IN (3, 4) AND ServiceSubNo <= 3;");
    openShop();
    // The ads line is the last but one, before the cabinet looks.
    constexpr std::size_t kAdsButton = 8;
    // at() throws if the list is shorter than expected, where a plain index would read past its
    // end.
    EXPECT_EQ(buttonPrices().at(kAdsButton), "NOT FOR SALE");

    buy(4, 4);
    buy(3, 4);

    // Exactly the gold of both: nothing is left.
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(db.scalar("SELECT SetteiLevel FROM D_Setting WHERE Idx = 1"), 5);
    EXPECT_EQ(db.scalar("SELECT ChangeRate FROM D_Setting WHERE Idx = 1"), 50);
    // Each of the two completed lines completes one mission of this type, hence 2.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM M_Achievement "
                        "WHERE AchievementType = 14 AND CompleteFlg = 1"),
              2);
    EXPECT_TRUE(played("se_cash"));
    // Hiding the ads is for sale now.
    EXPECT_EQ(buttonPrices().at(kAdsButton), "¥39000");
}

TEST_F(ShopMenu, HidingTheAdsSetsTheFlagAndSaysSo) {
    db.exec(seedGold(39000) + "UPDATE M_Service SET OpenFlg = 1 WHERE ServiceNo = 4;");
    openShop();
    buy(9, 1);

    // The flag has to be stored for later starts and also be set in the global data of the running
    // game.
    EXPECT_EQ(db.scalar("SELECT AdHiddenFlg FROM M_System"), 1);
    EXPECT_TRUE(services().global.adHidden);
    EXPECT_EQ(dialogOnScreen(), static_cast<int>(Alert::COMP_AD_HIDDEN));
}

// No purchase writes on its own, where a kill could land part of it:
// lines whose levels write the settings, the ads flag and a mission.
TEST_F(ShopMenu, NoPurchaseWritesOutsideATransaction) {
    db.exec(seedGold(200000) +
            "UPDATE M_Service SET OpenFlg = 1 WHERE ServiceNo IN (3, 4) AND ServiceSubNo <= 3;");
    // The counter belongs to the class and may already hold writes from earlier, so it is compared
    // with this reading, not with zero. Reading it before the shop opens covers the opening as
    // well.
    const std::uint64_t before = SharedConnection::loneWriteCount();
    openShop();
    for (const auto& [line, level] : {std::pair{6, 1}, {4, 4}, {3, 4}, {9, 1}, {1, 1}}) {
        buy(line, level);
    }

    // The five prices add up to exactly 200000, so the result is 0. A purchase that did not go
    // through would show here as gold left over.
    EXPECT_EQ(gold(), 200000 - 8000 - 85000 - 65000 - 39000 - 3000);
    EXPECT_EQ(SharedConnection::loneWriteCount(), before);
}

TEST_F(ShopMenu, TheLockedAdsHiddenLineCannotBeBoughtAndShowsItsLockedPicture) {
    db.exec(seedGold(100000));
    openShop();
    // There is more than enough gold for the 39000, so the refusal comes from the lock. buy()
    // would not do, since it expects the confirmation dialog.
    shop().tapService(9, 1);
    frames(1);
    EXPECT_EQ(dialogOnScreen(), static_cast<int>(Alert::CANT_PURCHASE));
    EXPECT_EQ(bought(), 0);

    shop().dispServiceDetail(9, 1);
    EXPECT_TRUE(shown("objServiceDetailDialog"));
    EXPECT_EQ(node("imgServiceDetail").image->sprite.name, "Images/ServiceDetail/Service9_1_0");
    shop().closeServiceDetail();
    EXPECT_FALSE(shown("objServiceDetailDialog"));
}

TEST_F(ShopMenu, CompletingServiceLinesIsReportedToAnalytics) {
    db.exec(seedGold(50000));
    openShop();
    buy(6, 1);
    buy(1, 1);
    buy(8, 1);

    std::ifstream in(db.dataDir() / "analytics.jsonl");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string lines((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(lines.find("\"COMP_SERVICE_RANK_1\""), std::string::npos);
    EXPECT_NE(lines.find("\"COMP_SERVICE_RANK_2\""), std::string::npos);
    // The closing quote is part of the search text, so a longer rank number could not match by its
    // first digit.
    EXPECT_EQ(lines.find("\"COMP_SERVICE_RANK_3\""), std::string::npos);
}

// The campaign's shop held to the real one over every shipped line and
// level, in both of the campaign's buying orders: each level it buys next is
// the one the shop's button offers on that line at that moment, sold for the
// same gold, and after each purchase a new play starts as the game starts
// it. Lines are taken from the shipped data, whatever their type.
class CampaignShop : public ShopMenu, public ::testing::WithParamInterface<bool> {};

TEST_P(CampaignShop, BuysWhatTheShopSellsForItsPriceAndGetsWhatItGives) {
    std::string problem;
    const auto data = sim::readEconomyData(LUMORA_TEST_PACKAGED_DB, problem);
    ASSERT_TRUE(data) << problem;
    // With no levels the loop below would never run, and the test would pass without comparing
    // anything.
    ASSERT_FALSE(data->shop.empty());
    long long total = 0;
    std::set<int> lines;
    std::set<int> types;
    for (const sim::ShopLevel& level : data->shop) {
        // The sum pays for every level in either order, so no purchase can fail for lack of gold
        // and the balance has to end at exactly 0.
        total += level.price;
        lines.insert(level.line);
        types.insert(level.type);
    }
    db.exec(seedGold(static_cast<int>(total)));
    openShop();
    // The defaults come from the shipped template, not from the game row that this test has
    // seeded, and serve below as the base values for a new play.
    const DGameEntity shipped =
        DGameAccess()
            .selectData(DGameAccess::D_GAME_SELECT_BY_KEY, DGameAccess::shippedTemplate())
            .at(0);
    const bool recommended = GetParam();
    sim::ShopState campaign(data->shop);
    std::size_t bought = 0;
    // A null pointer ends the loop once the campaign has nothing left to buy. The level is read
    // again after campaign.buy, so buying must not invalidate it.
    while (const sim::ShopLevel* next =
               recommended ? campaign.recommendedNext() : campaign.cheapestNext()) {
        SCOPED_TRACE("line " + std::to_string(next->line) + " level " +
                     std::to_string(next->level));
        // The shop's buttons, one a line, from the list the shop builds them from.
        const auto offered =
            MServiceAccess().selectData(MServiceAccess::M_SERVICE_SELECT_BY_SERVICE_NO_GROUP);
        const auto button =
            std::find_if(offered.begin(), offered.end(),
                         [&](const MServiceEntity& row) { return row.ServiceNo == next->line; });
        // The search gives end() for a line without a button, which must not be dereferenced
        // below.
        ASSERT_NE(button, offered.end());
        EXPECT_EQ(button->ServiceSubNo, next->level);
        EXPECT_EQ(button->ServicePrice, next->price);
        const long long before = gold();
        // Buttons are numbered from 1 in the order of the offered list, so the row at index 0
        // belongs to btnServicePrfb1.
        node("btnServicePrfb" + std::to_string(button - offered.begin() + 1))
            .getComponent<engine::Button>()
            ->onClick();
        // A line that is still locked brings up another alert, so this also holds the campaign to
        // the shop's unlocking order.
        ASSERT_EQ(dialogOnScreen(), static_cast<int>(Alert::SHOP_KAKUNIN))
            << "the shop does not sell it yet";
        node("btnDialogB2").getComponent<engine::Button>()->onClick();
        frames(2);
        // The campaign follows only after the shop has sold the level, so both stand at the same
        // purchase when they are compared below.
        campaign.buy(*next);
        ++bought;
        ASSERT_EQ(before - gold(), next->price);

        // A new play, as the game starts it from the file.
        GlobalData global;
        // Fresh data objects on every turn keep values from the running title scene, or from the
        // turn before, out of the comparison.
        LocalData local;
        MainDataController game(local, global);
        const sim::PlayStart start = campaign.playStart(*data);
        EXPECT_EQ(game.getStartMedal(shipped.DefaultMedal), start.startMedals);
        EXPECT_EQ(game.getStartRemainingGameCount(shipped.RemainingGameCount), start.games);
        EXPECT_EQ(db.scalar("SELECT SetteiLevel FROM D_Setting WHERE Idx = 1"), start.setteiLevel);
        EXPECT_EQ(game.getChangeRate(), start.changeRate);
        EXPECT_EQ(game.setteiDrawWidths(start.setteiLevel, true),
                  MainDataController::setteiGuaranteeWidths(start.videoGuarantee));
        // Lines complete, and the missions of completing the setting-level
        // and the exchange-rate lines.
        int complete = 0;
        for (const int type : types) {
            // The campaign is asked by type while the shop counts by line number, so the two
            // totals agree only as long as each type belongs to one line.
            complete += campaign.lineComplete(static_cast<sim::ShopState::Service>(type)) ? 1 : 0;
        }
        EXPECT_EQ(ShopMenuManager::countCompletedLines(
                      MServiceAccess().selectData(MServiceAccess::M_SERVICE_SELECT_ALL)),
                  complete);
        EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM M_Achievement "
                            "WHERE AchievementType = 14 AND CompleteFlg = 1"),
                  (campaign.lineComplete(sim::ShopState::Service::SETTEI_LEVEL) ? 1 : 0) +
                      (campaign.lineComplete(sim::ShopState::Service::CHANGE_RATE) ? 1 : 0));
    }
    // Shows that the loop ran through every level and did not stop early with both sides merely
    // agreeing so far.
    EXPECT_EQ(bought, data->shop.size());
    EXPECT_TRUE(campaign.allBought());
    EXPECT_EQ(ShopMenuManager::countCompletedLines(
                  MServiceAccess().selectData(MServiceAccess::M_SERVICE_SELECT_ALL)),
              static_cast<int>(lines.size()));
    EXPECT_EQ(gold(), 0);
}

// Bool() runs the test with false and true. The function turns each value into a readable test
// name, which may not contain spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(BothOrders, CampaignShop, ::testing::Bool(), [](const auto& param) {
    return std::string(param.param ? "Recommended" : "CheapestFirst");
});

}  // namespace
}  // namespace lumora::game
