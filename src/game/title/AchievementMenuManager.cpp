/*
 * Lists the missions with their stars, progress and rewards, and pays out the rewards still
 * waiting. One pass over the list does two jobs: it fills the items, and it notes whether a reward
 * waits and which names belong to it. That is why showThis clears those notes before the pass and
 * sets the button after it. Collecting reads the missions again, writes gold and flags in one
 * transaction, then rebuilds the list and starts the alert with the names noted earlier.
 */
#include "title/AchievementMenuManager.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "base/Log.h"
#include "dbaccess/WriteTransaction.h"
#include "dbaccess/access/DGameAccess.h"
#include "dbaccess/access/DHistoryAccess.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "global/GlobalData.h"
#include "services/AudioManager.h"
#include "title/TitleSceneManager.h"
#include "util/MissionProgress.h"
#include "util/MissionReward.h"

namespace lumora::game {
namespace {

constexpr int kLanguage = static_cast<int>(GlobalData::LANGUAGE::JP);
constexpr int kRankStars = 6;
constexpr int kNamesListed = 3;
constexpr double kButtonHideDelay = 0.25;
constexpr engine::Color kFaintStar{0.0f, 0.0f, 0.0f, 0.125f};
constexpr engine::Color kCompletedName{0.125f, 0.125f, 0.125f, 1.0f};
constexpr engine::Color kOpenName{0.125f, 0.125f, 0.125f, 0.5f};

// A missing child gives an empty reference, so the code using these references tests get() before
// touching the node.
engine::NodeRef childRef(engine::Node& panel, const char* name) {
    engine::Node* node = panel.find(name);
    return node ? node->ref() : engine::NodeRef{};
}

}  // namespace

void AchievementMenuManager::awake() {
    if (engine::Node* manager = scene().find("ObjTitleManager")) {
        objTitleMngr = manager->ref();
        _titleSceneMngr = manager->getComponent<TitleSceneManager>();
    }
    if (engine::Node* frame = scene().find("pnlMenu")) {
        pnlMenu = frame->ref();
    }
    engine::Node& panel = node();
    scrlView = childRef(panel, "scrlView");
    scrlViewContent = childRef(panel, "scrlViewContent");
    txtCompPercentage = childRef(panel, "txtCompPercentage");
    btnReceiveReward = childRef(panel, "btnReceiveReward");
    if (engine::Node* button = btnReceiveReward.get()) {
        button->makeButton().onClick = [this] { receiveReward(); };
    }
}

void AchievementMenuManager::showThis() {
    engine::Node& panel = node();
    panel.position = {};
    // Each opening starts at the top of the list; a collection keeps the place.
    if (engine::Node* view = scrlView.get()) {
        if (auto* scroll = view->getComponent<engine::ScrollView>()) {
            scroll->setOffset(0.0f);
        }
    }
    // Both are filled again by setAchievement. Left as they were, the names of an earlier opening
    // would appear a second time in the alert text.
    _receiveReward = false;
    _strClearMission.clear();
    setAchievement();
    dispCompPercentage();
    // Has to follow setAchievement, which decides _receiveReward.
    dispReceiveRewardButton();
    panel.setActive(true);
}

int AchievementMenuManager::getRewardPrice(int achievementRank) {
    return missionRewardGold(achievementRank);
}

AchievementMenuManager::WaitingRewards AchievementMenuManager::collectWaitingRewards(
    const std::vector<MAchievementEntity>& missions) {
    WaitingRewards waiting;
    for (const MAchievementEntity& mission : missions) {
        // A completed mission whose rank pays nothing is still listed here; it adds 0 to the sum
        // and is marked as received along with the others.
        if (mission.ReceivedReward == 0 && mission.CompleteFlg == 1) {
            waiting.sum += getRewardPrice(mission.AchievementRank);
            waiting.achievementNos.push_back(mission.AchievementNo);
        }
    }
    return waiting;
}

// The counter goes on rising past the limit, so ETC_LINE is added exactly once. Five names give
// three lines, then ETC_LINE for the fourth and nothing for the fifth.
void AchievementMenuManager::appendClearMission(std::string& list, int& counter,
                                                const std::string& name) {
    if (counter < kNamesListed) {
        list += name + "<br>";
    } else if (counter == kNamesListed) {
        list += ETC_LINE;
    }
    ++counter;
}

int AchievementMenuManager::compPercentage(const std::vector<MAchievementEntity>& missions) {
    // Without this test an empty list would divide zero by zero, and converting that result to int
    // is undefined.
    if (missions.empty()) {
        return 0;
    }
    int completed = 0;
    for (const MAchievementEntity& mission : missions) {
        completed += mission.CompleteFlg != 0 ? 1 : 0;
    }
    // Single precision, truncated: one of three shows 33.
    const float share =
        static_cast<float>(completed) / static_cast<float>(missions.size()) * 100.0f;
    return static_cast<int>(share);
}

// Blank for a completed mission and for a type that missionProgress has no figure for.
std::string AchievementMenuManager::progressText(const MAchievementEntity& mission,
                                                 const DHistoryEntity& history) {
    if (mission.CompleteFlg != 0) {
        return "";
    }
    const auto progress = missionProgress(
        static_cast<MAchievementAccess::ACHIEVE_TYPE>(mission.AchievementType), history);
    return progress ? missionProgressText(*progress, mission.AchievementValue) : "";
}

std::string AchievementMenuManager::rewardText(const MAchievementEntity& mission) {
    const int gold = getRewardPrice(mission.AchievementRank);
    if (mission.ReceivedReward != 0 || gold <= 0) {
        return "";
    }
    return "+" + std::to_string(gold) + "G";
}

// Keeps missions of one type together and orders the types by their lowest mission number. If type
// 2 holds missions 1 and 5 and type 1 holds mission 3, type 2 comes first and mission 3 comes
// last.
std::vector<MAchievementEntity> AchievementMenuManager::listOrder(
    std::vector<MAchievementEntity> missions) {
    std::map<int, int> firstOfType;
    for (const MAchievementEntity& mission : missions) {
        const auto [at, added] =
            firstOfType.emplace(mission.AchievementType, mission.AchievementNo);
        if (!added) {
            at->second = std::min(at->second, mission.AchievementNo);
        }
    }
    const auto key = [&](const MAchievementEntity& mission) {
        // Within a type the target value decides, then the number, so missions with equal values
        // still have a fixed order although std::sort is not stable.
        return std::tuple(firstOfType.at(mission.AchievementType), mission.AchievementValue,
                          mission.AchievementNo);
    };
    std::sort(
        missions.begin(), missions.end(),
        [&](const MAchievementEntity& a, const MAchievementEntity& b) { return key(a) < key(b); });
    return missions;
}

void AchievementMenuManager::setAchievement() {
    engine::Node* content = scrlViewContent.get();
    if (!content || !imgAchievement_prfb) {
        return;
    }
    for (std::size_t i = 0; i < content->childCount(); ++i) {
        content->child(i).destroy();
    }
    const auto missions =
        listOrder(_mAchievementAccs.selectData(MAchievementAccess::M_ACHIEVEMENT_SELECT_ALL));
    // The lifetime figures the open missions' progress is read from.
    const auto histories = DHistoryAccess().selectData(DHistoryAccess::D_HISTORY_SELECT_BY_KEY,
                                                       DHistoryAccess::lifetime());
    // Without a lifetime row the progress texts are worked out from a default history entity.
    _history = histories.empty() ? DHistoryEntity{} : histories.front();
    const float height = static_cast<float>(missions.size()) * achievementPitch;
    content->size.y = height;
    // Shared by all items of this pass, since the limit on listed names applies to the whole list
    // and not to one item.
    int counter = 0;
    for (std::size_t i = 0; i < missions.size(); ++i) {
        engine::Node& item = scene().adopt(imgAchievement_prfb(), *content);
        item.setName(item.name() + std::to_string(i + 1));
        item.scale = {1.0f, 1.0f};
        // Positions are measured from the middle of the content, each item centred in its own
        // slot. With four missions and a pitch of 100 the height is 400, the first item sits at
        // 200 - 50 = 150 and the last at 200 - 350 = -150.
        item.position = {0.0f, height * 0.5f - achievementPitch * (static_cast<float>(i) + 0.5f)};
        setAchievementItem(item, missions[i], counter);
    }
}

void AchievementMenuManager::setAchievementItem(engine::Node& item,
                                                const MAchievementEntity& mission, int& counter) {
    for (int k = 1; k <= kRankStars; ++k) {
        if (engine::Node* star = item.find("ImgRankStar" + std::to_string(k))) {
            // Rank 4 turns stars 1 to 4 white and leaves 5 and 6 faint.
            star->color = mission.AchievementRank >= k ? engine::colors::white : kFaintStar;
        }
    }
    engine::Node* label = item.find("TxtAchievementNm");
    engine::Node* mark = item.find("ImgAchievementComp");
    if (engine::Node* progress = item.find("TxtAchievementProgress")) {
        progress->setText(progressText(mission, _history));
    }
    if (engine::Node* reward = item.find("TxtAchievementReward")) {
        reward->setText(rewardText(mission));
    }
    const auto names = _mAchievementNmAccs.selectData(
        MAchievementNmAccess::M_ACHIEVEMENT_NM_SELECT_BY_KEY, kLanguage, mission.AchievementNo);
    // Without a name row the label keeps the text it came with. The mission can still turn the
    // reward button on below, but adds no line to the alert text.
    if (names.empty()) {
        log::debug("AchievementNmからデータ取得に失敗しました");
    } else if (label) {
        label->setText(names.front().AchievementNm.value_or(""));
    }
    if (mission.CompleteFlg == 1) {
        if (label && label->label) {
            label->label->color = kCompletedName;
        }
        if (mark) {
            mark->setSprite(sprtAchieveComp);
        }
        // Tests the same two flags as collectWaitingRewards, so the names gathered here belong to
        // the missions that a tap on the button will pay.
        if (mission.ReceivedReward == 0) {
            _receiveReward = true;
            if (!names.empty()) {
                appendClearMission(_strClearMission, counter,
                                   names.front().AchievementNm.value_or(""));
            }
        }
    } else if (mission.CompleteFlg == 0) {
        if (label && label->label) {
            label->label->color = kOpenName;
        }
        if (mark) {
            mark->setSprite(sprtAchieveNotComp);
        }
    }
}

void AchievementMenuManager::dispCompPercentage() {
    const auto missions =
        _mAchievementAccs.selectData(MAchievementAccess::M_ACHIEVEMENT_SELECT_ALL);
    if (engine::Node* label = txtCompPercentage.get()) {
        label->setText("達成率：" + std::to_string(compPercentage(missions)) + "%");
    }
}

void AchievementMenuManager::dispReceiveRewardButton() {
    if (engine::Node* button = btnReceiveReward.get()) {
        button->setActive(_receiveReward);
    }
}

void AchievementMenuManager::receiveReward() {
    // Read afresh: a second tap finds nothing waiting and collects nothing.
    const WaitingRewards waiting = collectWaitingRewards(
        _mAchievementAccs.selectData(MAchievementAccess::M_ACHIEVEMENT_SELECT_ALL));
    // Also ends here when the waiting missions are worth no gold in total; their flags then stay
    // unset.
    if (waiting.sum <= 0) {
        return;
    }
    DGameAccess game;
    const auto rows = game.selectData(DGameAccess::D_GAME_SELECT_BY_KEY, DGameAccess::standing());
    // Leaves before anything is written, so the rewards are still waiting for a later tap.
    if (rows.empty()) {
        log::debug("DGameのデータ取得に失敗しました");
        return;
    }
    // The gold and every reward flag are written together, so a failure
    // half-way can never pay a reward twice or mark one paid without gold.
    WriteTransaction transaction;
    // Writes the new total, not a difference: 300 waiting on top of 1200 stores 1500.
    game.updateData(DGameAccess::CURRENT_GOLD, DGameAccess::standing(),
                    waiting.sum + rows.front().CurrentGold);
    for (const int achievementNo : waiting.achievementNos) {
        _mAchievementAccs.updateData(MAchievementAccess::RECEIVED_REWARD, achievementNo, 1);
    }
    // On failure the list, the names and the button stay as they were, so the player can tap
    // again.
    if (!transaction.commit()) {
        log::debug("ミッション報酬の受け取りに失敗しました");
        _services.audio.PlaySE("se_ng", 0.0f);
        return;
    }
    // Runs after the commit so that it reads the new flags. Missions just paid no longer add
    // names, which leaves _strClearMission with the names gathered at the opening for the alert
    // text below.
    setAchievement();
    _services.global.setReplacementText(_strClearMission, std::to_string(waiting.sum), "");
    if (_titleSceneMngr) {
        _titleSceneMngr->startAlertEvent(MAlertAccess::ALERT_TYPE_ENUM::GET_MISSION_REWARD);
    }
    after(kButtonHideDelay, [this] {
        // setAchievement can raise this flag but never lowers it, so it is cleared here before the
        // button is refreshed. For the 0.25 s until then the button can still be tapped.
        _receiveReward = false;
        dispReceiveRewardButton();
    });
}

// Hides the menu frame found in awake; this panel's own active flag is not changed.
void AchievementMenuManager::closeThis() {
    if (engine::Node* frame = pnlMenu.get()) {
        frame->setActive(false);
    }
}

}  // namespace lumora::game
