// The missions menu: rewards by rank, the names the reward dialog lists, the
// completed share, and a collection that pays each reward exactly once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TitleSceneFixture.h"
#include "dbaccess/access/MAlertAccess.h"
#include "engine/Button.h"
#include "global/GlobalData.h"
#include "title/AchievementMenuManager.h"
#include "title/MenuController.h"

namespace lumora::game {
namespace {

using Alert = MAlertAccess::ALERT_TYPE_ENUM;
using testing::seedGold;

MAchievementEntity mission(int no, int rank, int completeFlg, int receivedReward) {
    MAchievementEntity row;
    row.AchievementNo = no;
    row.AchievementRank = rank;
    row.CompleteFlg = completeFlg;
    row.ReceivedReward = receivedReward;
    return row;
}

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
    EXPECT_EQ(waiting.sum, 12000);
    EXPECT_EQ(waiting.achievementNos, (std::vector<int>{1, 2, 6}));
}

TEST(MissionRules, TheDialogListsThreeNamesThenOneEtcLine) {
    std::string list;
    int counter = 0;
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        AchievementMenuManager::appendClearMission(list, counter, name);
    }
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
    EXPECT_EQ(numbers, (std::vector<int>{1, 44, 2, 3, 6, 45, 7, 46}));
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
    openMissions();

    EXPECT_EQ(missions().strClearMission(),
              "初めてのプレイ<br>プレイ回数10回<br>プレイ回数30回<br>　　　　　etc<br>");
    EXPECT_EQ(text("txtCompPercentage"), "達成率：1%");
}

TEST_F(MissionMenu, ThePlayCountMissionsAreListedFromTwoPlaysUp) {
    startTitle();
    openMissions();

    std::vector<std::string> names;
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
    missions().receiveReward();
    frames(2);

    EXPECT_EQ(gold(), 700);
    EXPECT_EQ(received(), 0);
    EXPECT_EQ(dialogOnScreen(), 0);
}

TEST_F(MissionMenu, AFailedWriteKeepsTheRewardsWaitingAndSaysNoWithASound) {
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
