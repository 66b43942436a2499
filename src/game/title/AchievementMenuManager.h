#pragma once

#include <string>
#include <vector>

#include "dbaccess/access/MAchievementAccess.h"
#include "dbaccess/access/MAchievementNmAccess.h"
#include "dbaccess/entity/MasterRecords.h"
#include "dbaccess/entity/PlayerRecords.h"
#include "engine/Component.h"
#include "engine/NodeRef.h"
#include "engine/Sprite.h"
#include "engine/Templates.h"
#include "services/Services.h"

namespace lumora::game {

class TitleSceneManager;

// The missions panel of the title's menu frame: every mission with its name,
// rank stars and completion mark, the share completed, and one tap that
// collects the gold of every completed mission still waiting, written
// together with the reward flags.
class AchievementMenuManager : public engine::Component {
  public:
    explicit AchievementMenuManager(Services& services) : _services(services) {}

    // The rewards a tap collects.
    struct WaitingRewards {
        int sum = 0;
        std::vector<int> achievementNos;
    };

    void awake() override;

    void showThis();
    void receiveReward();
    void closeThis();

    // Gold for a rank: 1000 to 5000 for ranks 1 to 5, 10000 for 6, else 0.
    static int getRewardPrice(int achievementRank);
    // Completed missions whose reward is not taken yet, and their sum.
    static WaitingRewards collectWaitingRewards(const std::vector<MAchievementEntity>& missions);
    // Adds a waiting mission's name to the reward dialog's list: three names,
    // each with a line break, then one "etc" line. `counter` counts the calls.
    static void appendClearMission(std::string& list, int& counter, const std::string& name);
    // Completed share in whole percent, truncated; 0 without missions.
    static int compPercentage(const std::vector<MAchievementEntity>& missions);
    // The list's order: each type's missions together, in ascending value,
    // the types in the order of their first mission. Missions added in a
    // later release are numbered after the old ones yet sit among them.
    static std::vector<MAchievementEntity> listOrder(std::vector<MAchievementEntity> missions);

    // An open mission's progress ("2/10回") from the lifetime figures; empty
    // for a completed one and for a type whose figure is not kept.
    static std::string progressText(const MAchievementEntity& mission,
                                    const DHistoryEntity& history);
    // The pay of a mission whose reward is still to come ("+1000G"); empty
    // once collected.
    static std::string rewardText(const MAchievementEntity& mission);

    static constexpr const char* ETC_LINE = "　　　　　etc<br>";

    engine::NodeRef objTitleMngr;
    engine::NodeRef pnlMenu;
    engine::NodeRef scrlView;
    engine::NodeRef scrlViewContent;
    engine::NodeRef txtCompPercentage;
    engine::NodeRef btnReceiveReward;
    // Set with the layout: the item template, the two marks, the item pitch.
    engine::TemplateFactory imgAchievement_prfb;
    engine::Sprite sprtAchieveNotComp;
    engine::Sprite sprtAchieveComp;
    float achievementPitch = 96.0f;

    const std::string& strClearMission() const { return _strClearMission; }

  private:
    void setAchievement();
    void setAchievementItem(engine::Node& item, const MAchievementEntity& mission, int& counter);
    void dispCompPercentage();
    void dispReceiveRewardButton();

    Services& _services;
    TitleSceneManager* _titleSceneMngr = nullptr;
    MAchievementAccess _mAchievementAccs;
    MAchievementNmAccess _mAchievementNmAccs;
    bool _receiveReward = false;
    std::string _strClearMission;
    DHistoryEntity _history;
};

}  // namespace lumora::game
