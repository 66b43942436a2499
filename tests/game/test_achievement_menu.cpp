// The missions menu: rewards by rank, the names the reward dialog lists, the
// completed share, and a collection that pays each reward exactly once.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "TitleSceneFixture.h"
#include "dbaccess/access/MAchievementAccess.h"
#include "dbaccess/access/MAlertAccess.h"
#include "dbaccess/entity/PlayerRecords.h"
#include "engine/Button.h"
#include "global/GlobalData.h"
#include "title/AchievementMenuManager.h"
#include "title/MenuController.h"

namespace lumora::game {
namespace {

using Alert = MAlertAccess::ALERT_TYPE_ENUM;
using testing::seedGold;

// Checks missions on two levels. The MissionRules tests call static functions of
// AchievementMenuManager on rows built by the helpers, so they need neither database nor scene.
// The MissionMenu tests seed the tables, start the title scene, open the missions page and then
// read labels, sprites, sounds and stored values. The seeding has to come before startTitle and
// openMissions, so that the page is built from the seeded rows. CompleteFlg and ReceivedReward
// together mark a reward as waiting (1 and 0) or collected (1 and 1).
MAchievementEntity mission(int no, int rank, int completeFlg, int receivedReward) {
    MAchievementEntity row;
    row.AchievementNo = no;
    row.AchievementRank = rank;
    row.CompleteFlg = completeFlg;
    row.ReceivedReward = receivedReward;
    return row;
}

// Ranks 1 to 5 pay 1000 per step, rank 6 breaks the pattern, and a rank outside 1 to 6 pays 0.
TEST(MissionRules, RewardByRank) {
    const std::pair<int, int> cases[] = {{0, 0},    {1, 1000}, {2, 2000},  {3, 3000},
                                         {4, 4000}, {5, 5000}, {6, 10000}, {7, 0}};
    for (const auto& [rank, gold] : cases) {
        EXPECT_EQ(AchievementMenuManager::getRewardPrice(rank), gold) << rank;
    }
}

TEST(MissionRules, OnlyCompletedMissionsWithTheirRewardWaitingArePaid) {
    const auto waiting = AchievementMenuManager::collectWaitingRewards({
        mission(1, 2, 1, 0), mission(2, 6, 1, 0), mission(3, 5, 1, 1),  // collected already
        mission(4, 4, 0, 0),                                            // not completed
        mission(5, 3, 2, 0),  // not a completion the list knows
        mission(6, 9, 1, 0),  // a rank without a reward
    });
    // Missions 1 and 2 pay 2000 + 10000. Mission 6 adds 0 because rank 9 has no price, yet its
    // number is still returned, so the sum and not the list tells whether there is anything to
    // pay.
    EXPECT_EQ(waiting.sum, 12000);
    EXPECT_EQ(waiting.achievementNos, (std::vector<int>{1, 2, 6}));
}

TEST(MissionRules, TheDialogListsThreeNamesThenOneEtcLine) {
    std::string list;
    int counter = 0;
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        AchievementMenuManager::appendClearMission(list, counter, name);
    }
    // The counter belongs to the caller and rises for every name, even one that is not written.
    // The fourth name turns into the etc line and the fifth leaves the text alone, while the
    // counter goes on to 5.
    EXPECT_EQ(list, "A<br>B<br>C<br>　　　　　etc<br>");
    EXPECT_EQ(counter, 5);
}

TEST(MissionRules, CompletedShareIsTruncatedAndCountsAnyCompletion) {
    std::vector<MAchievementEntity> ten(10, mission(1, 1, 0, 0));
    for (int i = 0; i < 4; ++i) {
        ten[static_cast<std::size_t>(i)].CompleteFlg = 1;
    }
    EXPECT_EQ(AchievementMenuManager::compPercentage(ten), 40);
    EXPECT_EQ(AchievementMenuManager::compPercentage(
                  {mission(1, 1, 1, 0), mission(2, 1, 0, 0), mission(3, 1, 0, 0)}),
              33);
    // A CompleteFlg of 2 counts as completed here, although collectWaitingRewards passes over such
    // a row. An empty list gives 0 and must not lead to a division by its size.
    EXPECT_EQ(AchievementMenuManager::compPercentage({mission(1, 1, 2, 0)}), 100);
    EXPECT_EQ(AchievementMenuManager::compPercentage({}), 0);
}

MAchievementEntity ofType(int no, int type, int value) {
    MAchievementEntity row = mission(no, 1, 0, 0);
    row.AchievementType = type;
    row.AchievementValue = value;
    return row;
}

TEST(MissionRules, EachTypeIsListedTogetherInAscendingValue) {
    // Numbers 44 and 45 came with a later release; 7 and 46 share a value.
    const std::vector<MAchievementEntity> listed = AchievementMenuManager::listOrder(
        {ofType(1, 1, 1), ofType(2, 1, 10), ofType(6, 3, 1), ofType(7, 3, 10), ofType(44, 1, 2),
         ofType(45, 3, 5), ofType(46, 3, 10), ofType(3, 4, 1000)});
    std::vector<int> numbers;
    for (const MAchievementEntity& row : listed) {
        numbers.push_back(row.AchievementNo);
    }
    // Type 1 gives 1, 44, 2 (values 1, 2, 10), type 4 gives 3, and type 3 gives 6, 45, 7, 46
    // (values 1, 5, 10, 10). The groups therefore follow their lowest mission number, 1, 3 and 6,
    // not the type value or the order of the input. On the shared value 10 the lower number 7
    // stays first.
    EXPECT_EQ(numbers, (std::vector<int>{1, 44, 2, 3, 6, 45, 7, 46}));
}

TEST(MissionRules, AnOpenMissionShowsItsTypesLifetimeFigureInItsUnit) {
    using Type = MAchievementAccess::ACHIEVE_TYPE;
    DHistoryEntity history;
    // Each figure has a different value, so a mission that reads the wrong column shows a wrong
    // number instead of passing by chance.
    history.PlayGameCount = 2;
    history.TotalGameCount = 1234;
    history.MaxNoBonusGameCount = 612;
    history.TotalBigBonus = 3;
    history.TotalRegBonus = 4;
    history.MaxComboCount = 5;
    history.MaxGetMedal = 777;  // a best medal difference: no mission reads it
    history.TotalGetMedalCount = 4321;
    history.ViewAdMovieCount = 1;
    struct Case {
        Type type;
        int goal;
        const char* shown;
    };
    const Case cases[] = {
        {Type::GAME_START, 10, "2/10回"},
        {Type::BONUS_TOTAL_COUNT, 10, "7/10回"},  // BIG and REG together
        {Type::GAME_COUNT_GRAND_TOTAL, 5000, "1234/5000G"},
        {Type::GET_MEDAL_GRAND_TOTAL, 10000, "4321/10000枚"},
        {Type::HAMARI, 800, "612/800G"},
        {Type::BONUS_COMBO, 4, "4/4回"},  // an exact count overtaken stops at the goal
        {Type::VIEW_AD_MOVIE, 5, "1/5回"},
        // Figures no lifetime row keeps show nothing rather than a guess.
        {Type::GET_MEDAL_IN_GAME, 1000, ""},
        {Type::SPECIAL_PEKA_1G, 1, ""},
        {Type::SERVICE_LEVEL_MAX, 1, ""},
    };
    for (const Case& c : cases) {
        MAchievementEntity open = ofType(1, static_cast<int>(c.type), c.goal);
        EXPECT_EQ(AchievementMenuManager::progressText(open, history), c.shown)
            << static_cast<int>(c.type);
        open.CompleteFlg = 1;
        EXPECT_EQ(AchievementMenuManager::progressText(open, history), "")
            << static_cast<int>(c.type);
    }
}

// An open mission and a waiting one both show their price. The text is empty once ReceivedReward
// is set, or when the rank's price is 0.
TEST(MissionRules, TheRewardIsShownUntilCollected) {
    EXPECT_EQ(AchievementMenuManager::rewardText(mission(1, 1, 0, 0)), "+1000G");
    EXPECT_EQ(AchievementMenuManager::rewardText(mission(1, 6, 0, 0)), "+10000G");
    EXPECT_EQ(AchievementMenuManager::rewardText(mission(1, 3, 1, 0)), "+3000G");  // waiting
    EXPECT_EQ(AchievementMenuManager::rewardText(mission(1, 3, 1, 1)), "");        // collected
    EXPECT_EQ(AchievementMenuManager::rewardText(mission(1, 9, 0, 0)), "");        // pays nothing
}

class MissionMenu : public testing::TitleSceneFixture {
  protected:
    AchievementMenuManager& missions() {
        return component<AchievementMenuManager>("objMenuMission");
    }
    void openMissions() {
        component<MenuController>("pnlMenu").showMenu(MenuController::TITLE_MENU::MISSION);
        frames(1);
    }
    // Gold and collected rewards are read from the database, so the tests judge what was written
    // and not what the page displays.
    long long gold() { return db.scalar("SELECT CurrentGold FROM D_Game WHERE Idx = 1"); }
    long long received() {
        return db.scalar("SELECT COUNT(*) FROM M_Achievement WHERE ReceivedReward = 1");
    }
};

TEST_F(MissionMenu, OneTapCollectsEveryWaitingRewardOnce) {
    // Rank 1, rank 2 and rank 6 waiting; the first play collected already.
    db.exec(seedGold(500) +
            "UPDATE M_Achievement SET CompleteFlg = 1, ReceivedReward = 1 WHERE AchievementNo = 1;"
            "UPDATE M_Achievement SET CompleteFlg = 1 WHERE AchievementNo IN (6, 25, 36);");
    startTitle();
    openMissions();
    ASSERT_TRUE(shown("btnReceiveReward"));

    missions().receiveReward();
    frames(1);
    // The second call comes one frame later, as a double tap would, and must find nothing waiting.
    // Paying again would leave 26500 gold instead of 13500.
    missions().receiveReward();
    frames(30);

    EXPECT_EQ(gold(), 500 + 1000 + 2000 + 10000);
    EXPECT_EQ(received(), 4);
    EXPECT_EQ(dialogOnScreen(), static_cast<int>(Alert::GET_MISSION_REWARD));
    EXPECT_EQ(text("txtDialog"),
              "ミッション報酬を受け取りました！<br><br>初めてのボーナス<br>累計獲得1万枚<br>"
              "10連チャン<br>"
              "<br>合計13000ゴールドを獲得！");
    EXPECT_TRUE(played("se_cash"));
    EXPECT_FALSE(shown("btnReceiveReward"));
}

TEST_F(MissionMenu, OpeningTwiceListsEachWaitingNameOnce) {
    db.exec(seedGold(0) + "UPDATE M_Achievement SET CompleteFlg = 1 WHERE AchievementNo <= 5;");
    startTitle();
    openMissions();
    // The second opening has to build the name list from empty again, or the names of the first
    // opening would still be in it.
    openMissions();

    EXPECT_EQ(missions().strClearMission(),
              "初めてのプレイ<br>プレイ回数10回<br>プレイ回数30回<br>　　　　　etc<br>");
    // Five completed missions shown as 1 percent mean, with truncation, a table of 251 to 500
    // missions, so this label also depends on the number of seeded rows.
    EXPECT_EQ(text("txtCompPercentage"), "達成率：1%");
}

TEST_F(MissionMenu, ThePlayCountMissionsAreListedFromTwoPlaysUp) {
    startTitle();
    openMissions();

    std::vector<std::string> names;
    // The number in a node's name is its place in the sorted list, counted from 1, and not its
    // AchievementNo: place 10 is the mission for 10 plays and place 11 the one for 30.
    for (int i = 1; i <= 14; ++i) {
        names.push_back(
            node("imgAchievement_prfb" + std::to_string(i)).find("TxtAchievementNm")->label->text);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"初めてのプレイ", "プレイ回数2回", "プレイ回数3回",
                                               "プレイ回数4回", "プレイ回数5回", "プレイ回数6回",
                                               "プレイ回数7回", "プレイ回数8回", "プレイ回数9回",
                                               "プレイ回数10回", "プレイ回数30回", "プレイ回数50回",
                                               "プレイ回数100回", "プレイ回数105回"}));
}

TEST_F(MissionMenu, EachOpenMissionShowsItsProgressAndPay) {
    db.exec(seedGold(0) +
            "UPDATE M_Achievement SET CompleteFlg = 1, ReceivedReward = 1 WHERE AchievementNo = 1;"
            "UPDATE D_History SET PlayGameCount = 2, TotalGameCount = 1234 WHERE Idx = 1;");
    startTitle();
    openMissions();

    std::map<std::string, std::pair<std::string, std::string>> shownByName;
    engine::Node& content = *node("objMenuMission").find("scrlViewContent");
    for (std::size_t i = 0; i < content.childCount(); ++i) {
        engine::Node& item = content.child(i);
        const engine::Node* name = item.find("TxtAchievementNm");
        const engine::Node* progress = item.find("TxtAchievementProgress");
        const engine::Node* reward = item.find("TxtAchievementReward");
        // Stops before the labels are dereferenced below when an item lacks one of its three
        // texts.
        ASSERT_TRUE(name && progress && reward) << item.name();
        shownByName[name->label->text] = {progress->label->text, reward->label->text};
    }
    using Shown = std::pair<std::string, std::string>;
    EXPECT_EQ(shownByName["初めてのプレイ"], Shown("", ""));
    EXPECT_EQ(shownByName["プレイ回数10回"], Shown("2/10回", "+2000G"));
    EXPECT_EQ(shownByName["累計5000ゲーム達成"], Shown("1234/5000G", "+1000G"));
    EXPECT_EQ(shownByName["累計獲得1万枚"], Shown("0/10000枚", "+2000G"));
}

TEST_F(MissionMenu, CollectedRewardsDoNotShowTheButton) {
    db.exec(
        seedGold(0) +
        "UPDATE M_Achievement SET CompleteFlg = 1, ReceivedReward = 1 WHERE AchievementNo = 1;");
    startTitle();
    openMissions();

    EXPECT_FALSE(shown("btnReceiveReward"));
    EXPECT_EQ(node("imgAchievement_prfb1").find("ImgAchievementComp")->image->sprite.name,
              "Images/UI/MissionComp");
    EXPECT_EQ(node("imgAchievement_prfb2").find("ImgAchievementComp")->image->sprite.name,
              "Images/UI/MissionNotComp");
    // Rank 3 (30 plays, eleventh in the list) shows three white stars and
    // three faint ones.
    engine::Node& third = node("imgAchievement_prfb11");
    EXPECT_EQ(third.find("ImgRankStar3")->color, engine::colors::white);
    EXPECT_EQ(third.find("ImgRankStar4")->color.a, 0.125f);
}

TEST_F(MissionMenu, RewardsOfUnknownRanksWriteNothing) {
    db.exec(seedGold(700) +
            "UPDATE M_Achievement SET CompleteFlg = 1, AchievementRank = 9 "
            "WHERE AchievementNo = 6;");
    startTitle();
    openMissions();
    // By its flags the mission is waiting, but rank 9 makes the sum 0. The call must then leave
    // ReceivedReward alone and open no dialog, even though collectWaitingRewards lists the number.
    missions().receiveReward();
    frames(2);

    EXPECT_EQ(gold(), 700);
    EXPECT_EQ(received(), 0);
    EXPECT_EQ(dialogOnScreen(), 0);
}

TEST_F(MissionMenu, AFailedWriteKeepsTheRewardsWaitingAndSaysNoWithASound) {
    // The trigger refuses only mission 36, so the write for mission 6 would succeed on its own.
    // Gold and both flags must still be unchanged, which needs them to be written as one unit that
    // is undone as a whole. The seed sets CompleteFlg, a column the trigger does not watch.
    db.exec(seedGold(700) +
            "UPDATE M_Achievement SET CompleteFlg = 1 WHERE AchievementNo IN (6, 36);"
            "CREATE TRIGGER refuse BEFORE UPDATE OF ReceivedReward ON M_Achievement "
            "WHEN NEW.AchievementNo = 36 BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END;");
    startTitle();
    openMissions();
    missions().receiveReward();
    frames(30);

    EXPECT_EQ(gold(), 700);
    EXPECT_EQ(received(), 0);
    EXPECT_TRUE(played("se_ng"));
    EXPECT_EQ(dialogOnScreen(), 0);
    EXPECT_TRUE(shown("btnReceiveReward"));
}

}  // namespace
}  // namespace lumora::game
